#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

// Transfer functions as the kinds define them, lowest power first, with the parameters set in
// catalogue order.
struct TransferCase {
  int code;
  std::vector<long double> parameters;
  std::vector<double> numerator;
  std::vector<double> denominator;
};

void PrintTo(const TransferCase& c, std::ostream* os) {
  *os << "code " << c.code;
}

class LinearTransferFunction : public ::testing::TestWithParam<TransferCase> {};

TEST_P(LinearTransferFunction, IsTheKindsOwn) {
  const TransferCase& c = GetParam();
  BlockHarness bench;
  Block& block = bench.Make(c.code);
  for (std::size_t i = 0; i < c.parameters.size(); ++i)
    block.Parameter(i).value = c.parameters[i];
  Polynom p;
  block.Numerator(p);
  EXPECT_EQ(Coefs(p), c.numerator);
  block.Denominator(p);
  EXPECT_EQ(Coefs(p), c.denominator);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinearTransferFunction,
    ::testing::Values(
        TransferCase{17, {}, {1}, {1}}, TransferCase{18, {}, {1}, {1}},
        TransferCase{20, {}, {1}, {1}}, TransferCase{22, {2, 3, 9}, {2}, {1, 3}},  // K / (1 + T p)
        TransferCase{23, {2, 3, 9}, {0, 2}, {1, 3}},            // K p / (1 + T p)
        TransferCase{24, {2, 3, 9}, {1, 2}, {1, 3}},            // (1 + Ta p) / (1 + Tb p)
        TransferCase{25, {2, 9}, {1, 2}, {0, 1}},               // (1 + T p) / p
        TransferCase{26, {2, 3, 4}, {4}, {1, 3, 2}},            // k / (1 + b p + a p^2)
        TransferCase{27, {5, 9}, {5}, {0, 1}},                  // k / p
        TransferCase{29, {}, {0, 1}, {1}},                      // p
        TransferCase{30, {7}, {7}, {1}},                        // k
        TransferCase{32, {}, {-1}, {1}},                        // -1
        TransferCase{50, {3, 9}, {3}, {0, 1}},                  // k / p
        TransferCase{51, {3, 9}, {3}, {0, 1}},                  //
        TransferCase{138, {2, 4}, {2}, {1, 0.25}},              // k / (1 + p / Wo)
        TransferCase{139, {2, 3}, {3}, {1, 1, 0.25}},           // k / (1 + 2 p / Wo + p^2 / Wo^2)
        TransferCase{140, {2, 4}, {0, 0.5}, {1, 0.25}},         // (k / Wo) p / (1 + p / Wo)
        TransferCase{141, {2, 3}, {0, 0, 2.25}, {1, 1, 0.25}},  // ((k / Wo) p)^2 / (1 + p / Wo)^2
        // (k / W1) p / ((1 + p / W1)(1 + p / W2)), W1 = 0.5, W2 = 2, k = 3
        TransferCase{142, {0.5, 2, 3}, {0, 6}, {1, 2.5, 1}},
        // k (1 + 2 p / W2 + p^2 / (W1 W2)) / ((1 + p / W1)(1 + p / W2))
        TransferCase{143, {0.5, 2, 3}, {3, 3, 3}, {1, 2.5, 1}}));

TEST(LinearTransferFunctionTest, KindsWithoutATransferFunctionAreOne) {
  for (const int code : {21, 65, 82, 83, 102}) {
    BlockHarness bench;
    Block& block = bench.Make(code);
    Polynom p;
    block.Numerator(p);
    EXPECT_EQ(Coefs(p), (std::vector<double>{1})) << code;
    block.Denominator(p);
    EXPECT_EQ(Coefs(p), (std::vector<double>{1})) << code;
  }
}

}  // namespace
}  // namespace zarvex::testing
