#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

// Three input slots, each wired with a value or not wired at all.
struct Case {
  int code;
  std::vector<std::optional<long double>> inputs;
  long double expected;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "code " << c.code;
}

class LinearStructuralBlock : public ::testing::TestWithParam<Case> {};

TEST_P(LinearStructuralBlock, CombinesThePresentInputs) {
  const Case& c = GetParam();
  BlockHarness bench;
  Block& block = bench.Make(c.code, 3);
  for (std::size_t k = 0; k < 3; ++k) {
    if (c.inputs[k]) {
      bench.SetInput(*c.inputs[k], static_cast<int>(k));
    } else {
      block.inputs[k] = nullptr;
    }
  }
  bench.Prepare(0.1L, 1);
  block.output = 123.0L;  // a stale value must not survive the step
  bench.Run(0, 1);
  EXPECT_EQ(block.output.Value(), static_cast<double>(c.expected));
}

constexpr std::nullopt_t kOpen = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, LinearStructuralBlock,
    ::testing::Values(
        // 17: the sum of what is present, 0 for nothing.
        Case{17, {1.5L, 2.0L, -4.0L}, -0.5L}, Case{17, {kOpen, 2.0L, kOpen}, 2.0L},
        Case{17, {kOpen, kOpen, kOpen}, 0.0L},
        // 18, 19: the first input is the minus input.
        Case{18, {1.0L, 5.0L, 7.0L}, 11.0L}, Case{19, {1.0L, 5.0L, 7.0L}, 11.0L},
        Case{18, {3.0L, kOpen, kOpen}, -3.0L}, Case{19, {kOpen, 5.0L, kOpen}, 5.0L},
        // 20: the first input is the plus input.
        Case{20, {10.0L, 5.0L, 7.0L}, -2.0L}, Case{20, {10.0L, kOpen, 2.5L}, 7.5L},
        Case{20, {kOpen, 5.0L, kOpen}, -5.0L},
        // 21: one input squared, two or three multiplied, none 0.
        Case{21, {3.0L, kOpen, kOpen}, 9.0L}, Case{21, {kOpen, kOpen, -3.0L}, 9.0L},
        Case{21, {2.0L, kOpen, -3.0L}, -6.0L}, Case{21, {2.0L, 0.5L, -3.0L}, -3.0L},
        Case{21, {kOpen, kOpen, kOpen}, 0.0L}));

TEST(LinearStructuralTest, SingleInputKindsKeepTheirOutputWithoutInput) {
  for (const int code : {30, 32, 65}) {
    BlockHarness bench;
    Block& block = bench.Make(code);
    bench.Prepare(0.1L, 1);
    block.inputs[0] = nullptr;
    block.output = 4.0L;
    bench.Run(0, 1);
    EXPECT_EQ(block.output.Value(), 4.0) << "code " << code;
  }
}

TEST(LinearStructuralTest, InverseProportionality) {
  BlockHarness bench;
  bench.Make(65);
  bench.Prepare(0.1L, 3);
  const std::vector<long double> inputs = {4.0L, -0.5L, 0.0L};
  const std::vector<long double> y = bench.Run(
      0, 3, {[&](long double t) { return inputs[static_cast<std::size_t>(t * 10 + 0.5)]; }});
  EXPECT_EQ(y, (std::vector<long double>{0.25L, -2.0L, 1e15L}));
}

}  // namespace
}  // namespace zarvex::testing
