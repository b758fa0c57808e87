#include "core/blocks/sources/one_shot_generator.h"

#include "core/blocks/sources/source_dialog.h"
#include "core/session/session.h"

namespace zarvex {
namespace {

constexpr std::size_t kHeight = 0;
constexpr std::size_t kLength = 1;

constexpr LabelledField kRows[] = {{kHeight, "A"}, {kLength, "t"}};

// The program-wide state, in the session's table of shared values.
constexpr const char* kTriggeredKey = "one-shot triggered";
constexpr const char* kSignKey = "one-shot sign";
constexpr const char* kPulseKey = "one-shot pulse";

}  // namespace

void OneShotGenerator::EditParameters(Session& session) {
  AskLabelledParameters(session, *this, kRows);
}

void OneShotGenerator::Prepare(Session& /*session*/) {
  output = 0.0L;
  timer_ = 0.0L;
}

void OneShotGenerator::Step(Session& session) {
  if (!HasInput()) return;
  long double& triggered = session.shared[kTriggeredKey];
  long double& sign = session.shared[kSignKey];
  long double& pulse = session.shared[kPulseKey];
  const long double u = Input();
  if (u != 0.0L) {
    triggered = 1.0L;
    sign = u > 0.0L ? 1.0L : -1.0L;
  }
  if (triggered != 0.0L) {
    if (Parameter(kLength).value > timer_) {
      pulse = Parameter(kHeight).value;
      timer_ = timer_ + session.run.step;
    } else {
      pulse = 0.0L;
      timer_ = 0.0L;
      triggered = 0.0L;
    }
  }
  output = pulse * sign;
}

}  // namespace zarvex
