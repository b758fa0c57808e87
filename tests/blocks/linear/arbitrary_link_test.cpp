#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "core/blocks/linear/discrete_form.h"
#include "core/blocks/transfer_function_block.h"
#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

TransferFunctionBlock& MakeArbitrary(BlockHarness& bench, const std::vector<long double>& num,
                                     const std::vector<long double>& den, int code = 28) {
  auto& block = dynamic_cast<TransferFunctionBlock&>(bench.Make(code));
  block.SetPolynomials(MakePolynom(num), MakePolynom(den));
  return block;
}

TEST(LinearArbitraryLinkTest, BackwardDifferenceCoefficientsByHand) {
  // 1 + 2 p + 3 p^2 with p = (1 - z^-1) / 0.5 = 2 - 2 z^-1:
  // 1 + (4 - 4 z^-1) + 3 (4 - 8 z^-1 + 4 z^-2) = 17 - 28 z^-1 + 12 z^-2.
  EXPECT_EQ(BackwardDifferenceCoefficients(MakePolynom({1.0L, 2.0L, 3.0L}), 0.5L),
            (std::vector<long double>{17.0L, -28.0L, 12.0L}));
  // p^3 with D = 1: (1 - z^-1)^3.
  EXPECT_EQ(BackwardDifferenceCoefficients(MakePolynom({0.0L, 0.0L, 0.0L, 1.0L}), 1.0L),
            (std::vector<long double>{1.0L, -3.0L, 3.0L, -1.0L}));
  EXPECT_EQ(BackwardDifferenceCoefficients(MakePolynom({5.0L}), 0.01L),
            (std::vector<long double>{5.0L}));
}

// The arbitrary link entered as a typical link's polynomials runs the same law as that link.
struct Twin {
  int code;
  std::vector<long double> parameters;
  std::vector<long double> numerator;
  std::vector<long double> denominator;
};

void PrintTo(const Twin& c, std::ostream* os) {
  *os << "code " << c.code;
}

class LinearArbitraryLinkTwin : public ::testing::TestWithParam<Twin> {};

TEST_P(LinearArbitraryLinkTwin, AgreesWithTheTypicalLink) {
  const Twin& c = GetParam();
  auto input = [](long double t) { return std::sin(3.0L * t) + (t > 0.5L ? 1.0L : 0.0L); };
  BlockHarness typical;
  Block& link = typical.Make(c.code);
  for (std::size_t i = 0; i < c.parameters.size(); ++i)
    link.Parameter(i).value = c.parameters[i];
  typical.Prepare(0.01L, 300);
  const std::vector<long double> expected = typical.Run(0, 300, {input});
  for (const int code : {28, 46}) {
    BlockHarness arbitrary;
    MakeArbitrary(arbitrary, c.numerator, c.denominator, code);
    arbitrary.Prepare(0.01L, 300);
    const std::vector<long double> actual = arbitrary.Run(0, 300, {input});
    for (std::size_t i = 0; i < actual.size(); ++i) {
      ASSERT_NEAR(actual[i], expected[i], 1e-9L * (1.0L + std::fabs(expected[i])))
          << "code " << code << ", step " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Links, LinearArbitraryLinkTwin,
                         ::testing::Values(
                             // k / (T s + 1) with k = 2, T = 0.3.
                             Twin{22, {2.0L, 0.3L, 0.0L}, {2.0L}, {1.0L, 0.3L}},
                             // k / (1 + b p + a p^2) with a = 0.5, b = 0.4, k = 1.5.
                             Twin{26, {0.5L, 0.4L, 1.5L}, {1.5L}, {1.0L, 0.4L, 0.5L}},
                             // K p / (1 + T p): the differentiators start from a previous input of
                             // 0, as does the link's input history.
                             Twin{23, {2.0L, 0.3L, 0.0L}, {0.0L, 2.0L}, {1.0L, 0.3L}},
                             Twin{24, {0.8L, 0.3L, 0.0L}, {1.0L, 0.8L}, {1.0L, 0.3L}},
                             Twin{25, {0.8L, 0.0L}, {1.0L, 0.8L}, {0.0L, 1.0L}},
                             Twin{27, {1.5L, 0.0L}, {1.5L}, {0.0L, 1.0L}}));

TEST(LinearArbitraryLinkTest, AperiodicStepResponseReachesItsTimeConstantValue) {
  BlockHarness bench;
  MakeArbitrary(bench, {1.0L}, {1.0L, 1.0L});
  bench.Prepare(0.01L, 100);
  const std::vector<long double> y = bench.Run(0, 100, {UnitStep});
  EXPECT_NEAR(y.back(), 1.0L - std::exp(-1.0L), 0.01L);
}

TEST(LinearArbitraryLinkTest, InitialValuesStartTheHistories) {
  // (1 + 2 p) / (1 + 0.5 p) held at 1 before the start: a unit step then changes nothing.
  BlockHarness bench;
  TransferFunctionBlock& block = MakeArbitrary(bench, {1.0L, 2.0L}, {1.0L, 0.5L});
  block.SetInitialValues({1.0L, 0.0L}, {1.0L, 0.0L});
  bench.Prepare(0.1L, 20);
  EXPECT_EQ(block.output.Value(), 0.0);  // Prepare sets y := 0 whatever the histories hold
  const std::vector<long double> y = bench.Run(0, 20, {UnitStep});
  for (const long double v : y)
    EXPECT_NEAR(v, 1.0L, 1e-11L);

  // From rest instead, the same step kicks the output to (1 + 2 / D) / (1 + 0.5 / D).
  block.SetInitialValues({0.0L, 0.0L}, {0.0L, 0.0L});
  bench.Prepare(0.1L, 20);
  EXPECT_NEAR(bench.Run(0, 1, {UnitStep}).back(), 21.0L / 6.0L, 1e-11L);
}

TEST(LinearArbitraryLinkTest, SecondOrderHistoryIsTwoStepsDeep) {
  // 1 / p^2 with D = 1: y_i = u_i + 2 y_(i-1) - y_(i-2). Output history 3, 1 (one and two
  // steps back) and no input: 5, 7, 9, ...
  BlockHarness bench;
  TransferFunctionBlock& block = MakeArbitrary(bench, {1.0L}, {0.0L, 0.0L, 1.0L});
  block.SetInitialValues({0.0L}, {3.0L, 1.0L, 0.0L});
  bench.Prepare(1.0L, 3);
  EXPECT_EQ(bench.Run(0, 3, {[](long double) { return 0.0L; }}),
            (std::vector<long double>{5.0L, 7.0L, 9.0L}));
}

TEST(LinearArbitraryLinkTest, DoubleIntegratorOfAConstant) {
  // 1 / p^2 on u = 2 with D = 0.5: y_i = D^2 u (i + 1)(i + 2) / 2, the implicit double sum.
  BlockHarness bench;
  MakeArbitrary(bench, {1.0L}, {0.0L, 0.0L, 1.0L});
  bench.Prepare(0.5L, 4);
  EXPECT_EQ(bench.Run(0, 4, {[](long double) { return 2.0L; }}),
            (std::vector<long double>{0.5L, 1.5L, 3.0L, 5.0L}));
}

TEST(LinearArbitraryLinkTest, WithoutInputNothingMoves) {
  BlockHarness bench;
  TransferFunctionBlock& block = MakeArbitrary(bench, {1.0L}, {1.0L, 1.0L});
  bench.Prepare(0.1L, 10);
  bench.Run(0, 3, {UnitStep});
  const double before = block.output.Value();
  block.inputs[0] = nullptr;
  bench.Run(3, 6);
  EXPECT_EQ(block.output.Value(), before);
}

TEST(LinearArbitraryLinkTest, HighDegreeAtASmallStepStaysFinite) {
  // (1 + p / 10)^-8 at D = 1e-6: the discrete coefficients reach 1e40, beyond a stored real.
  BlockHarness bench;
  std::vector<long double> den(9);
  for (int k = 0; k <= 8; ++k) {
    den[static_cast<std::size_t>(k)] =
        std::tgamma(9.0L) / (std::tgamma(k + 1.0L) * std::tgamma(9.0L - k)) * std::pow(0.1L, k);
  }
  MakeArbitrary(bench, {1.0L}, den);
  bench.Prepare(1e-6L, 10);
  const std::vector<long double> y = bench.Run(0, 10, {UnitStep});
  EXPECT_GE(y.back(), 0.0L);
  EXPECT_LT(y.back(), 1e-30L);
}

}  // namespace
}  // namespace zarvex::testing
