#include "core/blocks/nonlinear/signum_relay.h"

#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr std::size_t kDrop = 0;
constexpr std::size_t kNu = 1;
constexpr std::size_t kForcedPeriod = 2;
// Below any input the element can see, so the first extremum is always found.
constexpr long double kNoExtremum = -1.7e38L;

}  // namespace

void SignumRelay::Prepare(RunContext& /*context*/) {
  sign_ = Parameter(kNu).value;
  output = sign_;
  time_ = 0.0L;
  nextSwitch_ = Parameter(kForcedPeriod).value;
  extremum_ = kNoExtremum;
  previous_ = 0.0L;
  counter_ = 1;
  armed_ = false;
  first_ = true;
}

void SignumRelay::Step(RunContext& context) {
  if (!HasInput()) return;
  const long double x = Input();
  const long double forcedPeriod = Parameter(kForcedPeriod).value;
  time_ += context.run.step;
  if (time_ >= nextSwitch_ && forcedPeriod > 0.0L) {
    nextSwitch_ += forcedPeriod;
    sign_ = -sign_;
  } else if (first_) {
    previous_ = x;
  } else if (x - previous_ <= 0.0L && counter_ == 1) {
    // The input has stopped rising: the value before is the top, marked once per switch; the
    // counter only leaves 1 here, so an input that keeps rising leaves the seeker waiting.
    armed_ = true;
    extremum_ = previous_;
    ++counter_;
  }
  if (armed_ && extremum_ - x >= Parameter(kDrop).value) {
    sign_ = -sign_;
    armed_ = false;
    counter_ = 1;
  }
  output = sign_;
  previous_ = x;
  first_ = false;
}

}  // namespace zarvex
