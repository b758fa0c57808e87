/*
 * Pins down how a transfer function block stores its two polynomials and moves them to and from
 * the scheme payload, the degree dialog and the parameter table. Two orders meet here: coefficient
 * arrays and payload run from the lowest power up, while the names a0, a1, b0 count from the
 * highest power down. Each polynomial also has a list of initial values, one longer than its
 * degree, which has to follow every change of degree.
 */
#include "core/blocks/transfer_function_block.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/blocks/payload.h"

namespace zarvex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The factory returns a base pointer, so ownership moves by hand: release() gives it up just
// before the derived pointer takes it. Without that step both pointers would delete the same
// block.
std::unique_ptr<TransferFunctionBlock> Make(int code = 28) {
  std::unique_ptr<Block> block = CreateBlock(code);
  auto* tf = dynamic_cast<TransferFunctionBlock*>(block.get());
  EXPECT_NE(tf, nullptr);
  block.release();
  return std::unique_ptr<TransferFunctionBlock>(tf);
}

std::vector<double> Coefs(const Polynom& p) {
  std::vector<double> out;
  for (const Real6 c : p.coef)
    out.push_back(c.Value());
  return out;
}

// The payload is one byte for each degree, then six bytes per coefficient, numerator first: 2 + 6
// * (m + 1 + n + 1) bytes, which is 14 for a new block.
Bytes Save(const Block& block) {
  Bytes out;
  PayloadWriter writer(out);
  block.SaveParameters(writer);
  return out;
}

TEST(TransferFunctionBlockTest, NewBlockIsOneOverOne) {
  for (const int code : {28, 46}) {
    const auto block = Make(code);
    EXPECT_EQ(block->TypeCode(), code);
    EXPECT_EQ(block->EnteredNumerator().degree, 0);
    EXPECT_EQ(Coefs(block->EnteredNumerator()), (std::vector<double>{1.0}));
    EXPECT_EQ(Coefs(block->EnteredDenominator()), (std::vector<double>{1.0}));
    EXPECT_EQ(block->InputInitialValues().size(), 1U);
    EXPECT_EQ(block->InputInitialValues()[0].Value(), 0.0);
    EXPECT_EQ(block->OutputInitialValues()[0].Value(), 0.0);
    EXPECT_EQ(Save(*block), (Bytes{0, 0, 0x81, 0, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0}));
  }
}

TEST(TransferFunctionBlockTest, PayloadBytesOfASmallPolynomial) {
  // (2 + 3 p) / 1.
  const auto block = Make(46);
  block->SetPolynomials(MakePolynom({2.0L, 3.0L}), MakePolynom({1.0L}));
  EXPECT_EQ(Save(*block), (Bytes{0x01, 0x00,                    // m = 1, n = 0
                                 0x82, 0,    0, 0, 0, 0x00,     // 2
                                 0x82, 0,    0, 0, 0, 0x40,     // 3
                                 0x81, 0,    0, 0, 0, 0x00}));  // 1
}

TEST(TransferFunctionBlockTest, LoadBuildsPolynomialsLowestPowerFirst) {
  // 1 / (0.5 - p + 2 p^2).
  const Bytes bytes = {0x00, 0x02,                  //
                       0x81, 0,    0, 0, 0, 0x00,   // numerator 1
                       0x80, 0,    0, 0, 0, 0x00,   // 0.5
                       0x81, 0,    0, 0, 0, 0x80,   // -1
                       0x82, 0,    0, 0, 0, 0x00};  // 2
  const auto block = Make();
  PayloadReader reader(bytes);
  block->LoadParameters(reader);
  // Two degree bytes and four coefficients make 26 bytes; a load that stopped short would leave
  // the next block's data misaligned.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(Coefs(block->EnteredNumerator()), (std::vector<double>{1.0}));
  EXPECT_EQ(block->EnteredDenominator().degree, 2);
  EXPECT_EQ(Coefs(block->EnteredDenominator()), (std::vector<double>{0.5, -1.0, 2.0}));
  Polynom p;
  block->Denominator(p);
  EXPECT_EQ(Coefs(p), (std::vector<double>{0.5, -1.0, 2.0}));
  // p still holds the three denominator coefficients, so this also proves that the call replaces
  // the old contents instead of overwriting just the first one.
  block->Numerator(p);
  EXPECT_EQ(Coefs(p), (std::vector<double>{1.0}));
}

TEST(TransferFunctionBlockTest, RoundTripKeepsCoefficientsAndClearsInitialValues) {
  const auto original = Make();
  original->SetPolynomials(MakePolynom({0.25L, -4.0L, 7.0L}),
                           MakePolynom({1.0L, 3.5L, 0.0L, 9.0L}));
  original->SetInitialValues({1.0L, 2.0L, 3.0L}, {4.0L, 5.0L, 6.0L, 7.0L});
  const Bytes bytes = Save(*original);
  // Degrees 2 and 3 give 3 + 4 = 7 coefficients. The initial values add no bytes, which is why the
  // loaded block starts with zeros in lists of the right length.
  ASSERT_EQ(bytes.size(), 2U + 6U * 7U);

  const auto loaded = Make();
  PayloadReader reader(bytes);
  loaded->LoadParameters(reader);
  EXPECT_EQ(Coefs(loaded->EnteredNumerator()), Coefs(original->EnteredNumerator()));
  EXPECT_EQ(Coefs(loaded->EnteredDenominator()), Coefs(original->EnteredDenominator()));
  EXPECT_EQ(loaded->InputInitialValues().size(), 3U);
  EXPECT_EQ(loaded->OutputInitialValues().size(), 4U);
  for (const Real6 v : loaded->InputInitialValues())
    EXPECT_EQ(v.Value(), 0.0);
  for (const Real6 v : loaded->OutputInitialValues())
    EXPECT_EQ(v.Value(), 0.0);
}

TEST(TransferFunctionBlockTest, DegreesPromisingMoreThanTheDataAreAFileError) {
  struct Case {
    Bytes bytes;
    std::size_t limit;
  };
  // Degrees 5 and 5 would need 2 + 6 * 12 = 74 bytes where 20 exist. In the last case the limit of
  // 8 covers the degrees and the whole numerator, so a load that stored values while reading would
  // already have changed the block before it failed.
  const Case cases[] = {
      {{}, 0},
      {{0x01}, 1},
      // m = 5, n = 5 but only three coefficients follow.
      {{5, 5, 0x81, 0, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0}, 20},
      // Enough bytes in the buffer, but the next block's payload starts after 8 of them.
      {{0, 0, 0x81, 0, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0}, 8},
  };
  for (const Case& c : cases) {
    const auto block = Make();
    // Values other than the initial 1 / 1, so that a reset to the defaults is noticed as well as a
    // partial load.
    block->SetPolynomials(MakePolynom({2.0L}), MakePolynom({3.0L}));
    PayloadReader reader(c.bytes);
    reader.SetLimit(c.limit);
    EXPECT_THROW(block->LoadParameters(reader), SchemeFileError) << c.bytes.size();
    EXPECT_EQ(Coefs(block->EnteredNumerator()), (std::vector<double>{2.0}));
    EXPECT_EQ(Coefs(block->EnteredDenominator()), (std::vector<double>{3.0}));
  }
}

TEST(TransferFunctionBlockTest, DegreeDialogKeepsTheLeadingCoefficients) {
  const auto block = Make();
  block->SetPolynomials(MakePolynom({2.0L, 3.0L}), MakePolynom({5.0L}));  // a0 = 3, a1 = 2
  // Growing the numerator from degree 1 to 2 moves 3 from index 1 to 2 and 2 from index 0 to 1,
  // leaving index 0 for the new coefficient.
  block->SetDegrees(2, 1);
  // a0 = 3 and a1 = 2 stay, the new a2 (constant term) is 1; b0 = 5 stays, b1 = 1.
  EXPECT_EQ(Coefs(block->EnteredNumerator()), (std::vector<double>{1.0, 2.0, 3.0}));
  EXPECT_EQ(Coefs(block->EnteredDenominator()), (std::vector<double>{1.0, 5.0}));
  EXPECT_EQ(block->InputInitialValues().size(), 3U);
  EXPECT_EQ(block->OutputInitialValues().size(), 2U);
  block->SetDegrees(0, 1);
  EXPECT_EQ(Coefs(block->EnteredNumerator()), (std::vector<double>{3.0}));
  EXPECT_THROW(block->SetDegrees(256, 0), std::invalid_argument);
  EXPECT_THROW(block->SetDegrees(0, -1), std::invalid_argument);
}

TEST(TransferFunctionBlockTest, SetPolynomialsRejectsWhatThePayloadCannotHold) {
  const auto block = Make();
  Polynom tooLong;
  // The array length agrees with the degree here, so the degree is the one thing wrong: 255 is the
  // largest that fits its payload byte.
  tooLong.degree = 256;
  tooLong.coef.assign(257, Real6(1.0L));
  EXPECT_THROW(block->SetPolynomials(tooLong, MakePolynom({1.0L})), std::invalid_argument);
  Polynom noArray;
  noArray.degree = 1;
  EXPECT_THROW(block->SetPolynomials(MakePolynom({1.0L}), noArray), std::invalid_argument);
  // The block still has degree 0 on both sides and so takes one initial value each; two for the
  // input do not match.
  EXPECT_THROW(block->SetInitialValues({0.0L, 0.0L}, {0.0L}), std::invalid_argument);
}

TEST(TransferFunctionBlockTest, ListsCoefficientsInDialogOrder) {
  const auto block = Make();
  block->SetPolynomials(MakePolynom({2.0L, 3.0L}), MakePolynom({5.0L}));
  ParameterTable table;
  table.OpenBlockRow(4, "Произвольное звено");
  block->ListParameters(table);
  const auto& rows = table.Rows();
  ASSERT_EQ(rows.size(), 3U);
  // The block number stands in the first of its rows; the rows after it carry 0.
  EXPECT_EQ(rows[0].blockNumber, 4);
  EXPECT_EQ(rows[0].parameterName, "a0");
  EXPECT_EQ(rows[0].value, "3");
  EXPECT_EQ(rows[1].blockNumber, 0);
  EXPECT_EQ(rows[1].parameterName, "a1");
  EXPECT_EQ(rows[1].value, "2");
  EXPECT_EQ(rows[2].parameterName, "b0");
  EXPECT_EQ(rows[2].value, "5");
}

}  // namespace
}  // namespace zarvex
