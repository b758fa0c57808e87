#include "core/blocks/logic/pulse_counters.h"

namespace zarvex {
namespace {

// Parameters in the kinds' order.
constexpr std::size_t kThreshold = 0;
constexpr std::size_t kToggleLevel = 1;
constexpr std::size_t kCount = 0;
constexpr std::size_t kCounterLevel = 1;

}  // namespace

void Toggle::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  previous_ = 0.0L;
}

void Toggle::Step(RunContext& /*context*/) {
  if (!HasInput()) return;
  const long double x = Input();
  const long double threshold = Parameter(kThreshold).value;
  if (x > threshold && previous_ < threshold) {
    const long double level = Parameter(kToggleLevel).value;
    output = output != level ? level : 0.0L;
  }
  previous_ = x;
}

void PulseCounter::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  previous_ = 0.0L;
  rises_ = 0;
  falls_ = 0;
}

void PulseCounter::Step(RunContext& /*context*/) {
  if (!HasInput()) return;
  const long double x = Input();
  if (x > previous_) ++rises_;
  if (x < previous_) ++falls_;
  previous_ = x;
  // Equal counts mark a whole number of pulses; with none counted yet (or just after a restart)
  // there is no pulse to report, so the output keeps its level until the next one ends.
  if (rises_ != falls_ || rises_ == 0) return;
  if (static_cast<long double>(rises_) >= Parameter(kCount).value) {
    output = 0.0L;
    rises_ = 0;
    falls_ = 0;
  } else {
    output = Parameter(kCounterLevel).value;
  }
}

}  // namespace zarvex
