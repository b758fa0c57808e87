/*
 * Pins down the catalogue of block kinds, a table indexed by codes 17 to 143, and the cell names,
 * which also cover the arrow and connection codes below 17. Properties that split the kinds into
 * sets are checked for every code, so a kind missing from a set fails just as one wrongly added
 * does. Help contexts, bank groups and payload sizes are checked on chosen codes. A change to a
 * row of the catalogue therefore usually needs a matching change in the sets or case lists here.
 */
#include "core/blocks/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/blocks/arbitrary_signal_block.h"
#include "core/blocks/block.h"
#include "core/blocks/transfer_function_block.h"

namespace zarvex {
namespace {

// Both ends are included: Range(33, 37) holds five codes.
std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int c = first; c <= last; ++c)
    s.insert(c);
  return s;
}

// Codes that occur in more than one part are kept once, so ranges and single codes may be mixed
// freely.
std::set<int> Union(std::initializer_list<std::set<int>> parts) {
  std::set<int> s;
  for (const auto& p : parts)
    s.insert(p.begin(), p.end());
  return s;
}

// The refused codes include both neighbours of the valid range, 16 and 144. KindOf and CreateBlock
// must throw for them rather than return a default row or a null block.
TEST(CatalogueTest, EveryKindCodeHasItsRowAndNoOtherCodeHasOne) {
  for (int code = 17; code <= 143; ++code) {
    // Fatal on failure, since KindOf on the next line throws for a code without a row.
    ASSERT_TRUE(IsKindCode(code)) << code;
    EXPECT_EQ(KindOf(code).code, code);
  }
  for (const int code : {-1, 0, 1, 16, 144, 255, 256}) {
    EXPECT_FALSE(IsKindCode(code)) << code;
    EXPECT_THROW(KindOf(code), std::out_of_range) << code;
    EXPECT_THROW(CreateBlock(code), std::out_of_range) << code;
  }
}

TEST(CatalogueTest, InputsFollowTheCatalogue) {
  const std::set<int> none = Range(33, 37);
  const std::set<int> three = Union({Range(17, 21),
                                     Range(50, 53),
                                     {61, 62, 64},
                                     Range(66, 73),
                                     {79, 82, 83, 84},
                                     Range(92, 96),
                                     {100, 101, 125, 126, 127, 128},
                                     Range(130, 135)});
  for (int code = 17; code <= 143; ++code) {
    // One input is the usual case and the sets name the exceptions. Code 136, with seven inputs,
    // is the only kind outside the 0, 1 and 3 pattern.
    int expected = 1;
    if (none.count(code) != 0) expected = 0;
    if (three.count(code) != 0) expected = 3;
    if (code == 136) expected = 7;
    EXPECT_EQ(KindOf(code).inputs, expected) << code;
  }
}

TEST(CatalogueTest, RunModeAndTransferFunctionSetsAreExactlyTheListedCodes) {
  // From 91 up every kind needs the constant step; below that the codes are scattered and have to
  // be listed one by one.
  const std::set<int> constantStepOnly =
      Union({{29, 31, 34, 36, 39, 41, 44, 45, 48, 64, 71, 72, 73, 76, 77, 80, 84}, Range(91, 143)});
  const std::set<int> algebraic = Union({Range(17, 21), {30, 32}, Range(38, 45), {47, 48, 76}});
  const std::set<int> dynamic = Union({Range(22, 29), {31, 46}, Range(49, 55), {64, 91, 92, 93}});
  // This set cannot be derived from the loop sets. Codes 38 to 45 are algebraic without a
  // polynomial transfer function, while 138 to 143 have one and belong to no loop set.
  const std::set<int> polynomial = Union(
      {Range(17, 20), Range(22, 37), {46}, Range(49, 59), {64}, Range(91, 93), Range(138, 143)});
  for (int code = 17; code <= 143; ++code) {
    const KindInfo& kind = KindOf(code);
    EXPECT_EQ(kind.constantStepOnly, constantStepOnly.count(code) != 0) << code;
    // The algebraic and dynamic sets share no code, so the order of the two tests does not affect
    // the result. A code in neither must be kNone.
    const LoopSet expectedLoop = algebraic.count(code) != 0 ? LoopSet::kAlgebraic
                                 : dynamic.count(code) != 0 ? LoopSet::kDynamic
                                                            : LoopSet::kNone;
    EXPECT_EQ(kind.loopSet, expectedLoop) << code;
    EXPECT_EQ(kind.polynomialTransfer, polynomial.count(code) != 0) << code;
  }
}

// Repeats single codes from the full sets above where neighbours differ or the reason is worth
// stating: 34 and 36 need the constant step although 33, 35 and 37 around them do not.
TEST(CatalogueTest, SetMembershipOfChosenKinds) {
  // The sources: only 33, 35, 37 and 40 may run with a variable step.
  for (const int code : {33, 35, 37, 40})
    EXPECT_FALSE(KindOf(code).constantStepOnly) << code;
  for (const int code : {34, 36, 103, 118, 122})
    EXPECT_TRUE(KindOf(code).constantStepOnly) << code;
  // The multiplication block is algebraic but has no polynomial transfer function.
  EXPECT_EQ(KindOf(21).loopSet, LoopSet::kAlgebraic);
  EXPECT_FALSE(KindOf(21).polynomialTransfer);
  // The digital regulator is in no loop set; its law counts samples, not time, so it runs
  // with the constant step only.
  EXPECT_TRUE(KindOf(102).constantStepOnly);
  EXPECT_EQ(KindOf(102).loopSet, LoopSet::kNone);
  EXPECT_FALSE(KindOf(102).polynomialTransfer);
  // Selectors 3..6 are on transfer-function paths but are not contracted.
  EXPECT_EQ(KindOf(56).loopSet, LoopSet::kNone);
  EXPECT_TRUE(KindOf(56).polynomialTransfer);
}

// Kinds may share a context, as 17 and 21 do. Two of the codes with -1, 40 and 61, also have empty
// names in the CellNames test.
TEST(CatalogueTest, HelpContexts) {
  struct Case {
    int code;
    int context;
  };
  const Case cases[] = {{17, 2},    {21, 2},    {22, 22},  {23, 20},   {28, 36},
                        {46, 86},   {54, 246},  {59, 246}, {110, 156}, {117, 156},
                        {118, 178}, {143, 142}, {40, -1},  {42, -1},   {61, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(KindOf(c.code).helpContext, c.context) << c.code;
}

// Takes codes at both sides of each change of group, so a boundary moved by one code shows up.
// Groups are not contiguous: group 2 appears at 22, 49, 64, 82 and 85. Codes inside a range are
// not checked.
TEST(CatalogueTest, BankGroupsAtTheEdgesOfTheirRanges) {
  struct Case {
    int code;
    int group;
  };
  const Case cases[] = {{22, 2},   {32, 2},  {33, 12}, {37, 12}, {38, 9},  {45, 9},  {46, 5},
                        {48, 5},   {49, 2},  {53, 2},  {54, 7},  {59, 7},  {60, 8},  {63, 8},
                        {64, 2},   {65, 9},  {72, 9},  {73, 1},  {77, 1},  {78, 4},  {79, 9},
                        {81, 9},   {82, 2},  {83, 2},  {84, 3},  {85, 2},  {90, 2},  {91, 5},
                        {97, 5},   {98, 9},  {99, 9},  {100, 3}, {101, 3}, {102, 1}, {103, 12},
                        {122, 12}, {123, 3}, {126, 3}, {127, 5}, {137, 5}, {138, 9}, {143, 9}};
  for (const Case& c : cases)
    EXPECT_EQ(KindOf(c.code).bankGroup, c.group) << c.code;
}

// For kValues the smallest size is six bytes for each saved parameter: kind 26 saves three, giving
// 18, and kind 89 saves none, giving 0. A transfer function needs two degree bytes and two
// coefficients, 14 in all; the arbitrary signal needs a0 and the order, 12.
TEST(CatalogueTest, PayloadKindsAndTheirSmallestSize) {
  struct Case {
    int code;
    PayloadKind payload;
    std::size_t minimum;
  };
  const Case cases[] = {
      {22, PayloadKind::kValues, 18},
      {26, PayloadKind::kValues, 18},
      {35, PayloadKind::kValues, 6},
      {45, PayloadKind::kValues, 12},
      {68, PayloadKind::kValues, 36},
      {89, PayloadKind::kValues, 0},
      {17, PayloadKind::kValues, 0},
      {29, PayloadKind::kValues, 0},
      {28, PayloadKind::kTransferFunction, 14},
      {46, PayloadKind::kTransferFunction, 14},
      {118, PayloadKind::kArbitrarySignal, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOf(c.code).payload, c.payload) << c.code;
    EXPECT_EQ(MinimumPayloadSize(KindOf(c.code)), c.minimum) << c.code;
  }
}

TEST(CatalogueTest, EveryKindHasAFactoryAndTheVariablePayloadKindsTheirOwnClass) {
  for (int code = 17; code <= 143; ++code) {
    EXPECT_NE(KindOf(code).factory, nullptr) << code;
    // Applied to an object of a polymorphic class, typeid gives its real class, so this fails for
    // a factory that makes a plain Block. The temporary block may die afterwards, because type
    // information lives as long as the program.
    EXPECT_NE(typeid(*CreateBlock(code)), typeid(Block)) << code;
  }
  for (const int code : {28, 46})
    EXPECT_NE(dynamic_cast<TransferFunctionBlock*>(CreateBlock(code).get()), nullptr) << code;
  // The cast result is only compared with null and never used after the temporary block is gone.
  EXPECT_NE(dynamic_cast<ArbitrarySignalBlock*>(CreateBlock(118).get()), nullptr);
}

TEST(CatalogueTest, SpecialBehavioursBelongToTheirKindsOnly) {
  for (int code = 17; code <= 143; ++code) {
    // Each flag is compared for every code, which also proves that no other kind has it.
    const KindInfo& kind = KindOf(code);
    // One-input kinds from the aperiodic link to the second selector take one connection only.
    EXPECT_EQ(kind.oneConnectionOnly, kind.inputs == 1 && code >= 22 && code <= 55) << code;
    EXPECT_EQ(kind.oneInputOneOutput, code == 63) << code;
    EXPECT_EQ(kind.runsAnalysis, code == 60) << code;
    EXPECT_EQ(kind.correctsOnSpace, code == 46) << code;
    // Selectors are numbered from 1, so code 54 gives 1 and code 59 gives 6; 0 means the kind is
    // not a selector.
    EXPECT_EQ(kind.selector, code >= 54 && code <= 59 ? code - 53 : 0) << code;
  }
}

// Ties the enumerators to the numeric codes. The overloads taking a BlockKind must lead to the
// same table row, hence the comparison of addresses, and to a block of the same kind.
TEST(CatalogueTest, NamedKindsAreTheirCodes) {
  struct Case {
    BlockKind kind;
    int code;
  };
  const Case cases[] = {{BlockKind::kSummation, 17},
                        {BlockKind::kAperiodicLink, 22},
                        {BlockKind::kStepInput, 33},
                        {BlockKind::kCorrectionLink, 46},
                        {BlockKind::kAdditionalInput1, 54},
                        {BlockKind::kAdditionalInput6, 59},
                        {BlockKind::kFrequencyCharacteristics, 60},
                        {BlockKind::kPhasePlane, 63},
                        {BlockKind::kArbitrarySignal, 118},
                        {BlockKind::kBandStopFilter, 143}};
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf(c.kind), c.code);
    EXPECT_EQ(&KindOf(c.kind), &KindOf(c.code)) << c.code;
    EXPECT_TRUE(KindOf(c.code).Is(c.kind)) << c.code;
    EXPECT_TRUE(CreateBlock(c.kind)->Is(c.kind)) << c.code;
  }
}

// Unlike KindOf, the name functions accept codes outside the catalogue: 0, 144 and 255 give an
// empty string, not an exception. Codes 5 and 15 share one name, 16 has none, and the trailing
// space in the Russian name of 143 is part of the expected text.
TEST(CatalogueTest, CellNames) {
  struct Case {
    int code;
    std::string ru;
    std::string ro;
  };
  const Case cases[] = {
      {1, "Стрелка вправо", "Sageata dreapta"},
      {2, "Стрелка влево", "Sageata stinga"},
      // The up and down arrows begin with a Latin C in the name table.
      {3, "C\u0442\u0440\u0435\u043b\u043a\u0430 \u0432\u0432\u0435\u0440\u0445", "Sageata sus"},
      {4, "C\u0442\u0440\u0435\u043b\u043a\u0430 \u0432\u043d\u0438\u0437", "Sageata jos"},
      {5, "Элемент соединения", "Element de legatura"},
      {15, "Элемент соединения", "Element de legatura"},
      {16, "", ""},
      {17, "Блок суммирования", "Blocul sumarii"},
      {18, "Блок вычитания", "Blocul scadere"},
      {20, "Блок вычитания", "Blocul scadere"},
      {21, "Блок перемножения", "Blocul inmultire"},
      {22, "Апериодическое звено", "Element aperiodic (de ordinul intai)"},
      {40, "", ""},
      {61, "", ""},
      {72, "Реле с гистерезисом и зоной нечувств.", "Releu cu histerezis si zona moarta"},
      {136, "Селектор-мультиплексор (4 канала на 1) со стробированием",
       "Multiplexor 4 la 1 cu validare"},
      {143, "Заграждающий фильтр ", "Filtru opreste-banda"},
      {0, "", ""},
      {144, "", ""},
      {255, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellNameRu(c.code), c.ru) << c.code;
    EXPECT_EQ(CellNameRo(c.code), c.ro) << c.code;
  }
  // Romanian labels never go blank where Russian ones show a name, and the other way round.
  for (int code = kFirstKindCode; code <= kLastKindCode; ++code)
    EXPECT_EQ(CellNameRu(code).empty(), CellNameRo(code).empty()) << code;
}

// Covers the third language and the CellName overload that picks a column by NameLanguage; for
// Russian and Romanian that overload must agree with the separate functions.
TEST(CatalogueTest, EnglishNamesAreAColumnOfTheirOwn) {
  struct Case {
    int code;
    std::string en;
  };
  const Case cases[] = {
      {1, "Right arrow"},
      {4, "Down arrow"},
      {5, "Connection element"},
      {16, ""},
      {17, "Summation block"},
      {22, "Aperiodic link"},
      {40, ""},
      {61, ""},
      {143, "Band-stop filter"},
      {0, ""},
      {144, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellNameEn(c.code), c.en) << c.code;
    EXPECT_EQ(CellName(c.code, NameLanguage::kEnglish), c.en) << c.code;
  }
  EXPECT_EQ(CellName(22, NameLanguage::kRussian), CellNameRu(22));
  EXPECT_EQ(CellName(22, NameLanguage::kRomanian), CellNameRo(22));
  // An English name wherever a Russian one is, and in Latin letters only.
  for (int code = 1; code <= kLastKindCode; ++code) {
    const std::string_view en = CellNameEn(code);
    // Starts from code 1, so arrows and connection elements are held to this as well as the kinds.
    EXPECT_EQ(en.empty(), CellNameRu(code).empty()) << code;
    for (const char ch : en)
      EXPECT_GE(static_cast<unsigned char>(ch), 0x20U) << code;
    // The names are checked byte by byte. A Cyrillic letter in UTF-8 starts with a byte such as
    // 0xD0, which is 208 as an unsigned char and so fails the bound of 0x80, even if the letter
    // looks like a Latin one.
    for (const char ch : en)
      EXPECT_LT(static_cast<unsigned char>(ch), 0x80U) << code;
  }
}

}  // namespace
}  // namespace zarvex
