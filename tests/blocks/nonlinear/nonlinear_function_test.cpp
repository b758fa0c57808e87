#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/blocks/nonlinear/static_functions.h"
#include "tests/blocks/block_harness.h"
#include "tests/blocks/logic/input_sources.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
using testing::InputSources;
constexpr long double kPi = std::numbers::pi_v<long double>;

struct FunctionCase {
  int code;
  std::vector<long double> parameters;  // empty: the defaults
  long double x;
  long double y;
};

// Values worked by hand from each function's rule.
const std::vector<FunctionCase>& FunctionCases() {
  static const std::vector<FunctionCase> cases = {
      {38, {}, -2.5L, 2.5L},
      {38, {}, 4.0L, 4.0L},
      {43, {}, 3.0L, -9.0L},
      {43, {-2}, 2.0L, 8.0L},
      // Universal inverter: the first non-zero of OX, OY, Oo decides.
      {49, {}, 1.5L, 1.5L},
      {49, {2, 3, 4}, 1.5L, -3.0L},
      {49, {0, 3, 4}, 1.5L, 4.5L},
      {49, {0, 0, 4}, 1.5L, -6.0L},
      // Asymmetric amplifier A = 0.5 below C = 1, B = 2 from C on.
      {74, {0.5L, 2, 1}, 2.0L, 4.0L},
      {74, {0.5L, 2, 1}, 1.0L, 2.0L},
      {74, {0.5L, 2, 1}, 0.5L, 0.25L},
      {75, {2}, 3.0L, 8.0L},
      {75, {2}, -1.0L, 0.5L},
      {75, {-2}, 3.0L, -8.0L},
      // Binary quantiser: halves go to the even neighbour.
      {77, {}, 2.5L, 2.0L},
      {77, {}, 3.5L, 4.0L},
      {77, {}, -2.5L, -2.0L},
      {77, {}, 2.6L, 3.0L},
      {77, {0.5L}, 1.3L, 3.0L},
      {85, {}, kPi / 6.0L, 0.5L},
      {86, {}, kPi / 3.0L, 0.5L},
      {87, {}, kPi / 4.0L, 1.0L},
      {87, {}, -kPi / 4.0L, -1.0L},
      {88, {}, 1.0L, kPi / 4.0L},
      {89, {}, 0.0L, 1.0L},
      {89, {2}, 0.5L, std::numbers::e_v<long double>},
      {90, {}, std::numbers::e_v<long double>, 1.0L},
      {90, {}, 1.0L, 0.0L},
      // Limit on the left: a below b, a line of slope k from b on.
      {98, {}, 3.0L, 3.0L},
      {98, {}, 0.0L, 1.0L},
      {98, {2, 0, 3}, 1.0L, 5.0L},
      {98, {2, 0, 3}, -1.0L, 2.0L},
      // Limit on the right: the line up to b, a beyond it.
      {99, {}, 3.0L, 1.0L},
      {99, {}, 1.0L, 1.0L},
      {99, {}, 0.0L, 0.0L},
      {99, {2, 0, 3}, -1.0L, -1.0L},
      {99, {2, 0, 3}, 0.5L, 2.0L},
  };
  return cases;
}

TEST(NonlinearFunctionTest, MemorylessFunctions) {
  for (const FunctionCase& c : FunctionCases()) {
    BlockHarness h;
    Block& block = h.Make(c.code);
    for (std::size_t i = 0; i < c.parameters.size(); ++i)
      block.Parameter(i).value = c.parameters[i];
    h.Prepare(0.01L, 10);
    h.SetInput(c.x);
    // The input passes through a 6-byte real, so values of irrational inputs are close, not exact.
    EXPECT_NEAR(h.Run(0, 1).back(), c.y, 1e-10L) << "code " << c.code << " at x = " << c.x;
  }
}

TEST(NonlinearFunctionTest, UndefinedValuesKeepThePreviousOutput) {
  struct Case {
    int code;
    std::vector<long double> parameters;
    long double defined;
    long double undefined;
  };
  // The logarithm of a non-positive number, a fractional power of a negative A, a zero weight.
  const std::vector<Case> cases = {{90, {}, std::numbers::e_v<long double>, -1.0L},
                                   {90, {}, std::numbers::e_v<long double>, 0.0L},
                                   {75, {-2}, 2.0L, 0.5L}};
  for (const Case& c : cases) {
    BlockHarness h;
    Block& block = h.Make(c.code);
    for (std::size_t i = 0; i < c.parameters.size(); ++i)
      block.Parameter(i).value = c.parameters[i];
    h.Prepare(0.01L, 10);
    const std::vector<long double> y =
        h.Run(0, 2, {[&](long double t) { return t == 0.0L ? c.defined : c.undefined; }});
    EXPECT_EQ(y[1], y[0]) << "code " << c.code;
  }
  BlockHarness h;
  Block& quantiser = h.Make(77);
  quantiser.Parameter(0).value = 0.0L;
  h.Prepare(0.01L, 10);
  h.SetInput(3.0L);
  EXPECT_EQ(h.Run(0, 1).back(), 0.0L);
}

TEST(NonlinearFunctionTest, TangentAtAZeroCosineIsTheLargestInteger) {
  EXPECT_EQ(TangentOf(1.0L, 0.0L), 2147483647.0L);
  EXPECT_EQ(TangentOf(-1.0L, 0.0L), 2147483647.0L);
  EXPECT_EQ(TangentOf(3.0L, 4.0L), 0.75L);
}

TEST(NonlinearFunctionTest, WithoutAnInputTheOutputStays) {
  BlockHarness h;
  h.Make(86, 0);
  h.Prepare(0.01L, 10);
  EXPECT_EQ(h.Run(0, 3), (std::vector<long double>{0, 0, 0}));
}

// A block with inputs wired from chosen sources, stepped by hand.
struct Wired {
  explicit Wired(int code) { h.Make(code, 0); }
  Block& Add(int selector) { return sources.Wire(h.block(), next++, selector); }
  long double Step() {
    h.block().Step(h.session);
    return h.block().output;
  }
  BlockHarness h;
  InputSources sources;
  std::size_t next = 0;
};

TEST(NonlinearFunctionTest, PowerFunctionRaisesTheLastBaseToEachSelectorInput) {
  Wired w(73);
  Block& exponent = w.Add(3);
  Block& base = w.Add(0);
  w.h.Prepare(0.01L, 10);
  exponent.output = 3.0L;
  base.output = 2.0L;
  // The exponent is met before the base: the first step still uses the base 1.
  EXPECT_EQ(w.Step(), 1.0L);
  EXPECT_EQ(w.Step(), 8.0L);
  base.output = -2.0L;
  w.Step();
  EXPECT_EQ(w.Step(), 0.0L);
}

TEST(NonlinearFunctionTest, QuadraticFunctionTakesItsCoefficientsFromSelectors) {
  struct Case {
    long double up;
    bool withB;
    bool withC;
    long double y;  // at x = 3, with selector 1 = -1 and selector 2 = 4 when wired
  };
  const std::vector<Case> cases = {
      {0, false, false, 9}, {2, false, false, 15}, {2, true, false, 6},
      {0, false, true, 13}, {2, true, true, 10},
  };
  for (const Case& c : cases) {
    Wired w(79);
    w.h.block().Parameter(0).value = 5.0L;  // k takes no part
    w.h.block().Parameter(1).value = c.up;
    if (c.withB) w.Add(1).output = -1.0L;
    if (c.withC) w.Add(2).output = 4.0L;
    w.Add(0).output = 3.0L;
    w.h.Prepare(0.01L, 10);
    EXPECT_EQ(w.Step(), c.y) << "Up = " << c.up << ", b " << c.withB << ", c " << c.withC;
  }
}

TEST(NonlinearFunctionTest, ComparatorComparesSelectorTwoWithSelectorOne) {
  struct Case {
    bool first;
    long double s1;
    bool second;
    long double s2;
    long double y;  // A = 1, B = -1
  };
  const std::vector<Case> cases = {
      {true, 2, true, 1, 1},       {true, 1, true, 2, -1}, {true, 1, true, 1, 1},
      {true, -0.1L, false, 0, -1}, {true, 0, false, 0, 1}, {false, 0, true, 0, 1},
      {false, 0, true, -3, -1},
  };
  for (const Case& c : cases) {
    Wired w(84);
    w.Add(0).output = 100.0L;  // a signal input takes no part
    if (c.first) w.Add(1).output = c.s1;
    if (c.second) w.Add(2).output = c.s2;
    w.h.Prepare(0.01L, 10);
    EXPECT_EQ(w.Step(), c.y) << c.first << " " << c.s1 << " " << c.second << " " << c.s2;
  }
  Wired none(84);
  none.Add(0).output = 1.0L;
  none.h.Prepare(0.01L, 10);
  EXPECT_EQ(none.Step(), 0.0L);
}

TEST(NonlinearFunctionTest, MaximumAndMinimumSelectorsCountAMissingInputAsZero) {
  struct Case {
    int code;
    std::vector<long double> inputs;
    long double y;
  };
  const std::vector<Case> cases = {
      {100, {1, -2, 3}, 3}, {101, {1, -2, 3}, -2}, {100, {-1, -2}, 0},
      {101, {1, 2}, 0},     {100, {}, 0},
  };
  for (const Case& c : cases) {
    Wired w(c.code);
    for (const long double v : c.inputs)
      w.Add(0).output = v;
    w.h.Prepare(0.01L, 10);
    EXPECT_EQ(w.Step(), c.y) << c.code;
  }
}

}  // namespace
}  // namespace zarvex
