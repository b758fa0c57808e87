/*
 * Checks the state of a freshly created block against the catalogue in two ways: a few kinds
 * against rows written out by hand, and all codes from 17 to 143 against their own KindInfo. The
 * hand-written rows catch a wrong table entry, which the second comparison cannot see because both
 * of its sides come from the table. The remaining tests cover the return to defaults after edits
 * and the transfer function of blocks that are a constant 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/catalogue.h"

namespace zarvex {
namespace {

// The value is written as a decimal and rounded to Real6 only when compared.
struct ExpectedParameter {
  std::string name;
  long double value;
  bool named;
};

// Parameter order and payload order are separate facts. Kind 26 has a, b, k but saves k, a, b;
// kind 81 saves A and T without NU; kind 89 has a parameter and saves none.
struct ExpectedKind {
  int code;
  std::string nameRu;
  int inputs;
  std::vector<ExpectedParameter> parameters;
  std::vector<std::string> savedInOrder;  // names (labels) in payload order
};

// Hand-picked rows of the catalogue, written from its text.
const std::vector<ExpectedKind>& ChosenKinds() {
  static const std::vector<ExpectedKind> kinds = {
      {22,
       "Апериодическое звено",
       1,
       {{"K", 1, true}, {"T", 1, true}, {"Nu", 0, true}},
       {"K", "T", "Nu"}},
      {26,
       "Колебательное звено",
       1,
       {{"a", 1, true}, {"b", 1, true}, {"k", 1, true}},
       {"k", "a", "b"}},
      {35, "Случайное воздействие", 0, {{"R", 1.525902e-05L, false}, {"", 1, false}}, {"R"}},
      {37, "Линейно изменяющееся воздействие", 0, {{"K", 1, false}, {"H.y.", 0, false}}, {"K"}},
      {68,
       "Ограничение и нечувствительность",
       3,
       {{"a", 1, true},
        {"b", 0.5L, true},
        {"c", 1, true},
        {"d", -1, true},
        {"e", -0.5L, true},
        {"f", -1, true}},
       {"a", "b", "c", "d", "e", "f"}},
      {72,
       "Реле с гистерезисом и зоной нечувств.",
       3,
       {{"a", 1, true},
        {"b", 0.3L, true},
        {"c", 0.5L, true},
        {"d", -1, true},
        {"e", -0.5L, true},
        {"f", -0.3L, true}},
       {"a", "b", "c", "d", "e", "f"}},
      {81, "Коммутатор", 1, {{"T", 0, true}, {"A", 1, true}, {"NU", 1, true}}, {"A", "T"}},
      {89, "Экспоненциальная функция", 1, {{"k", 1, true}}, {}},
      {102,
       "Цифровой регулятор",
       1,
       {{"k_p-reg", 1, true}, {"k_i-reg", 0, true}, {"k_d-reg", 0, true}},
       {"k_p-reg", "k_i-reg", "k_d-reg"}},
      {118, "Генератор произвольного сигнала", 1, {{"n", 0, false}}, {}},
      {137,
       "Счетчик с произвольным коэффициентом счета",
       1,
       {{"K", 2, true}, {"A", 1, true}},
       {"K", "A"}},
      {143,
       "Заграждающий фильтр ",
       1,
       {{"W1", 0.1L, true}, {"W2", 1, true}, {"k", 1, true}},
       {"k", "W1", "W2"}},
  };
  return kinds;
}

TEST(BlockDefaultsTest, ChosenKindsHaveTheCatalogueDefaults) {
  for (const ExpectedKind& e : ChosenKinds()) {
    SCOPED_TRACE(e.code);
    const KindInfo& kind = KindOf(e.code);
    EXPECT_EQ(kind.nameRu, e.nameRu);
    EXPECT_EQ(kind.inputs, e.inputs);
    const auto block = CreateBlock(e.code);
    // Stops the test on a wrong count, because the loop below indexes the block's parameters by
    // the expected list.
    ASSERT_EQ(block->ParameterCount(), e.parameters.size());
    for (std::size_t i = 0; i < e.parameters.size(); ++i) {
      const ParameterRecord& p = block->Parameter(i);
      EXPECT_EQ(p.name, e.parameters[i].name) << i;
      EXPECT_EQ(p.named, e.parameters[i].named) << i;
      // A default such as 0.3 has no exact binary form, so the expected number takes the same
      // rounding to Real6 as the stored one before the two are compared.
      EXPECT_EQ(p.value.Value(), Real6(e.parameters[i].value).Value()) << i;
      EXPECT_EQ(p.varied, 0) << i;
    }
    std::vector<std::string> saved;
    // The table saves by parameter index; turning indices into names makes the order readable. For
    // kind 26 the indices 2, 0, 1 become k, a, b.
    for (const std::uint8_t index : kind.saved)
      saved.push_back(block->Parameter(index).name);
    EXPECT_EQ(saved, e.savedInOrder);
  }
}

TEST(BlockDefaultsTest, EveryKindIsCreatedWithItsRowDefaultsAndZeroOutput) {
  for (int code = 17; code <= 143; ++code) {
    SCOPED_TRACE(code);
    const auto block = CreateBlock(code);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->TypeCode(), code);
    // Compares addresses: a block must refer to the catalogue row itself, not to a copy of it.
    EXPECT_EQ(&block->Kind(), &KindOf(code));
    EXPECT_EQ(block->output.Value(), 0.0);
    const KindInfo& kind = KindOf(code);
    ASSERT_EQ(block->ParameterCount(), kind.parameters.size());
    for (std::size_t i = 0; i < kind.parameters.size(); ++i) {
      EXPECT_EQ(block->Parameter(i).value.Value(), Real6(kind.parameters[i].defaultValue).Value());
      EXPECT_EQ(block->Parameter(i).name, kind.parameters[i].name);
      EXPECT_EQ(block->Parameter(i).varied, 0);
    }
  }
}

// Edits a value, a varied mark and a name, since SetDefaults has to restore all three and not just
// the numbers.
TEST(BlockDefaultsTest, SetDefaultsUndoesEdits) {
  const auto block = CreateBlock(26);
  block->Parameter(0).value = 7.0L;
  block->Parameter(2).varied = 1;
  block->Parameter(2).name = "k5";
  block->SetDefaults();
  EXPECT_EQ(block->Parameter(0).value.Value(), 1.0);
  EXPECT_EQ(block->Parameter(2).varied, 0);
  EXPECT_EQ(block->Parameter(2).name, "k");
}

TEST(BlockDefaultsTest, BaseTransferFunctionIsTheConstantOne) {
  for (const int code : {17, 65, 102}) {
    const auto block = CreateBlock(code);
    // Starts from 4 + 5p so that a call which left the polynomial untouched, or kept its degree 1,
    // would be noticed. It is filled again before Denominator because Numerator has already
    // overwritten it.
    Polynom p = MakePolynom({4.0L, 5.0L});
    block->Numerator(p);
    EXPECT_EQ(p.degree, 0) << code;
    EXPECT_EQ(PolyCoef(p, 0), 1.0L) << code;
    p = MakePolynom({4.0L, 5.0L});
    block->Denominator(p);
    EXPECT_EQ(p.degree, 0) << code;
    EXPECT_EQ(PolyCoef(p, 0), 1.0L) << code;
  }
}

}  // namespace
}  // namespace zarvex
