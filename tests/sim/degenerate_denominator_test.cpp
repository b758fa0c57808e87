// Variable-step runs of links whose highest denominator coefficient is 0: each runs as the
// lower-order link it is, whether it is the last block with states or another one follows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/blocks/transfer_function_block.h"
#include "tests/sim/run_fixture.h"

namespace zarvex {
namespace {

constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kOscillatory = 26;
constexpr std::uint8_t kArbitrary = 28;
constexpr std::uint8_t kCorrection = 46;
constexpr std::uint8_t kNone = 0;

class DegenerateDenominatorTest : public testing::RunFixture {};

// The unit-step responses at t = 2 of 1 / (1 + p), of 1 / ((1 + 2p)(1 + p)) and of 3 / (1 + p).
const long double kFirstOrder = 1.0L - std::exp(-2.0L);
// With time constants 2 and 1 the response is 1 - 2 e^(-t/2) + e^(-t), about 0.400 at t = 2,
// against 0.865 for the single lag and 2.594 with the gain of 3. Taking one link for another
// therefore misses by far more than the tolerance of 0.002.
const long double kTwoLags = 1.0L - 2.0L * std::exp(-1.0L) + std::exp(-2.0L);
const long double kGainThenLag = 3.0L * (1.0L - std::exp(-2.0L));

// damping is the coefficient of p: with a = 0 the link is k / (1 + damping p), and with both at 0
// it is the plain gain k.
void Oscillatory(Block& b, long double a, long double damping, long double k) {
  b.Parameter(0).value = a;
  b.Parameter(1).value = damping;
  b.Parameter(2).value = k;
}

// Coefficients go from the lowest power up: {1, 2, 0} is 1 + 2p + 0 p^2. The cast to a reference
// throws if the block is of another kind.
void Arbitrary(Block& b, std::vector<long double> numerator, std::vector<long double> denominator) {
  dynamic_cast<TransferFunctionBlock&>(b).SetPolynomials(MakePolynom(numerator),
                                                         MakePolynom(denominator));
}

TEST_F(DegenerateDenominatorTest, ALinkWithAZeroLeadingCoefficientRunsAsTheLowerOrderLink) {
  struct Case {
    std::string name;
    std::uint8_t code;
    std::function<void(Block&)> set;
    std::uint8_t follower;  // a lag 1 / (1 + p) after the link, or none
    long double exact;
  };
  const Case cases[] = {
      {"26 with a = 0, last", kOscillatory, [](Block& b) { Oscillatory(b, 0, 1, 1); }, kNone,
       kFirstOrder},
      {"26 with a = 0, then a lag", kOscillatory, [](Block& b) { Oscillatory(b, 0, 2, 1); },
       kAperiodic, kTwoLags},
      {"26 with a = b = 0, then a lag", kOscillatory, [](Block& b) { Oscillatory(b, 0, 0, 3); },
       kAperiodic, kGainThenLag},
      {"28 of 1 / (1 + p + 0 p^2), last", kArbitrary,
       [](Block& b) {
         Arbitrary(b, {1}, {1, 1, 0});
       },
       kNone, kFirstOrder},
      {"28 of 1 / (1 + 2p + 0 p^2), then a lag", kArbitrary,
       [](Block& b) {
         Arbitrary(b, {1}, {1, 2, 0});
       },
       kAperiodic, kTwoLags},
      {"46 of 1 / (1 + p + 0 p^2 + 0 p^3), last", kCorrection,
       [](Block& b) {
         // Two zeros in a row: the order has to drop from 3 to 1, not just by one.
         Arbitrary(b, {1}, {1, 1, 0, 0});
       },
       kNone, kFirstOrder},
      {"46 of 3 / (1 + 0 p), then a lag", kCorrection,
       [](Block& b) {
         // Without its p term the link is only a gain of 3, so the lag after it supplies all the
         // dynamics.
         Arbitrary(b, {3}, {1, 0});
       },
       kAperiodic, kGainThenLag},
  };
  for (const Case& c : cases) {
    // Starting from an empty scheme keeps a follower of the case before out of this chain.
    // chain[1] is the link under test, and chain.back() is the follower if there is one, otherwise
    // the link itself.
    session.scheme.ClearScheme();
    const std::vector<Block*> chain = c.follower == kNone
                                          ? Chain(2, {kStepSource, c.code})
                                          : Chain(2, {kStepSource, c.code, c.follower});
    c.set(*chain[1]);
    const RunOutcome outcome = Run(0.01L, 2.0L, true, 1e-4L);
    // EXPECT rather than ASSERT lets the loop reach LeaveRunMode and the remaining cases after a
    // failure.
    EXPECT_EQ(outcome.status, RunOutcome::Status::kCompleted) << c.name << ": " << outcome.message;
    EXPECT_NEAR(chain.back()->output.Value(), static_cast<double>(c.exact), 2e-3) << c.name;
    LeaveRunMode(session);
  }
}

}  // namespace
}  // namespace zarvex
