#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/blocks/transfer_function_block.h"
#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

// A block on a bench with its parameters (or, for the arbitrary link, its polynomials) set and
// prepared, ready for the variable-step view.
struct FormCase {
  std::string name;
  int code;
  std::vector<long double> parameters;
  std::vector<long double> numerator;  // arbitrary link only, lowest power first
  std::vector<long double> denominator;
};

void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name << " (code " << c.code << ")";
}

void PrepareForm(BlockHarness& bench, const FormCase& c) {
  Block& block = bench.Make(c.code);
  for (std::size_t i = 0; i < c.parameters.size(); ++i)
    block.Parameter(i).value = c.parameters[i];
  if (!c.denominator.empty()) {
    dynamic_cast<TransferFunctionBlock&>(block).SetPolynomials(MakePolynom(c.numerator),
                                                               MakePolynom(c.denominator));
  }
  bench.session.run.variable = true;
  bench.Prepare(0.01L, 100);
}

class LinearStateForm : public ::testing::TestWithParam<FormCase> {};

// The state form read back as C (sI - A)^-1 B + D must be the block's transfer function.
TEST_P(LinearStateForm, AgreesWithTheTransferFunction) {
  BlockHarness bench;
  PrepareForm(bench, GetParam());
  for (const Complex s :
       {Complex(0.3L, 0.0L), Complex(1.0L, 2.0L), Complex(-0.2L, 0.7L), Complex(0.0L, 5.0L)}) {
    const Complex expected = TransferAt(bench.block(), s);
    const Complex actual = StateFormTransferAt(bench, s);
    EXPECT_NEAR(static_cast<double>(std::abs(actual - expected)), 0.0,
                1e-9 * static_cast<double>(std::abs(expected)) + 1e-12)
        << "s = " << static_cast<double>(s.real()) << " + " << static_cast<double>(s.imag()) << "j";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinearStateForm,
    ::testing::Values(
        FormCase{"Aperiodic", 22, {2.0L, 0.5L, 0.0L}, {}, {}},
        FormCase{"RealDifferentiating", 23, {2.0L, 0.5L, 0.0L}, {}, {}},
        FormCase{"IntegroDifferentiating", 24, {2.0L, 0.5L, 0.0L}, {}, {}},
        FormCase{"PiRegulator", 25, {0.7L, 0.0L}, {}, {}},
        FormCase{"Oscillatory", 26, {0.25L, 0.3L, 4.0L}, {}, {}},
        FormCase{"Integrating", 27, {1.5L, 0.0L}, {}, {}},
        FormCase{"ControlledIntegrator", 50, {3.0L, 0.0L}, {}, {}},
        FormCase{"ArbitraryStrictlyProper", 28, {}, {0.5L, 2.0L, 1.5L}, {1.0L, 0.6L, 0.25L, 0.05L}},
        FormCase{"ArbitraryBiproper", 28, {}, {1.0L, 2.0L}, {3.0L, 1.0L}},
        FormCase{"ArbitraryPureGainOverLag", 46, {}, {4.0L}, {1.0L, 0.5L}},
        // A leading 0 in the denominator: the form works at the true degree.
        FormCase{"ArbitraryZeroLeadingCoefficient", 28, {}, {1.0L, 3.0L}, {2.0L, 1.0L, 0.0L}}),
    CaseName<FormCase>);

// Integrated accurately, the state forms give the exact step responses.
TEST(LinearStateFormTest, IntegratedFormsGiveTheExactStepResponses) {
  const long double zeta = 0.3L;
  const long double wd = std::sqrt(1.0L - zeta * zeta);
  auto oscillatory = [&](long double t) {
    return 1.0L - std::exp(-zeta * t) * (std::cos(wd * t) + zeta / wd * std::sin(wd * t));
  };
  struct Case {
    FormCase form;
    std::function<long double(long double)> exact;
  };
  const std::vector<Case> cases = {
      {{"", 22, {1.0L, 1.0L, 0.0L}, {}, {}}, [](long double t) { return 1.0L - std::exp(-t); }},
      {{"", 23, {1.0L, 0.5L, 0.0L}, {}, {}},
       [](long double t) { return 2.0L * std::exp(-2.0L * t); }},
      {{"", 25, {0.5L, 0.0L}, {}, {}}, [](long double t) { return 0.5L + t; }},
      {{"", 26, {1.0L, 2.0L * zeta, 1.0L}, {}, {}}, oscillatory},
      // The same link entered as polynomials: 1 / (1 + 2 zeta p + p^2).
      {{"", 28, {}, {1.0L}, {1.0L, 2.0L * zeta, 1.0L}}, oscillatory},
      // (1 + 2 p) / (1 + 0.5 p): 1 + 3 e^(-2t).
      {{"", 28, {}, {1.0L, 2.0L}, {1.0L, 0.5L}},
       [](long double t) { return 1.0L + 3.0L * std::exp(-2.0L * t); }},
  };
  for (const Case& c : cases) {
    BlockHarness bench;
    PrepareForm(bench, c.form);
    const long double y = IntegrateStateForm(bench, UnitStep, 0.001L, 2000);
    EXPECT_NEAR(y, c.exact(2.0L), 1e-9L) << "code " << c.form.code;
  }
}

TEST(LinearStateFormTest, AMissingInputFreezesTheStates) {
  for (const int code : {22, 23, 24, 25, 26, 27, 28}) {
    BlockHarness bench;
    Block& block = bench.Make(code);
    bench.Prepare(0.01L, 10);
    block.inputs[0] = nullptr;
    const auto n = static_cast<std::size_t>(StateCount(block));
    std::vector<long double> x(n, 0.7L);
    std::vector<long double> dx(n, 99.0L);
    block.StateOutput(1, x);
    block.StateDerivative(1, x, dx);
    for (const long double v : dx)
      EXPECT_EQ(v, 0.0L) << "code " << code;
  }
}

TEST(LinearStateFormTest, StatesAreAddressedFromTheirFirstPosition) {
  // An oscillatory link whose two states sit at positions 3 and 4 of a longer vector.
  BlockHarness bench;
  Block& block = bench.Make(26);  // a = 1, b = 1, k = 1
  bench.Prepare(0.01L, 10);
  bench.SetInput(2.0L);
  const std::vector<long double> x = {100.0L, 200.0L, 0.5L, -1.0L, 300.0L};
  std::vector<long double> dx(x.size(), 7.0L);
  block.StateOutput(3, x);
  block.StateDerivative(3, x, dx);
  EXPECT_EQ(block.output.Value(), 0.5);
  // x1' = x2, x2' = (k u - b x2 - x1) / a.
  EXPECT_EQ(dx, (std::vector<long double>{7.0L, 7.0L, -1.0L, 2.0L + 1.0L - 0.5L, 7.0L}));
}

}  // namespace
}  // namespace zarvex::testing
