/*
 * Runs a pulse as a small state machine: an input sets the shared trigger, the block's own timer
 * measures the length, and the output is the shared pulse value times the shared sign.
 */
#include "core/blocks/sources/one_shot_generator.h"

#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_dialog.h"

namespace zarvex {
namespace {

constexpr std::size_t kHeight = 0;
constexpr std::size_t kLength = 1;

constexpr LabelledField kRows[] = {{kHeight, "A"}, {kLength, "t"}};

}  // namespace

void OneShotGenerator::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kRows);
}

void OneShotGenerator::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  timer_ = 0.0L;
}

void OneShotGenerator::Step(RunContext& context) {
  if (!HasInput()) return;
  SharedBlockState::OneShot& shot = context.shared.oneShot;
  const long double u = Input();
  if (u != 0.0L) {
    shot.triggered = true;
    shot.sign = u > 0.0L ? 1.0L : -1.0L;
  }
  if (shot.triggered) {
    // Compared before the timer advances: with length 0.5 and step 0.25 the pulse lasts two steps
    // and the third ends it. An input still non-zero then triggers again one step later.
    if (Parameter(kLength).value > timer_) {
      shot.pulse = Parameter(kHeight).value;
      timer_ = timer_ + context.run.step;
    } else {
      shot.pulse = 0.0L;
      timer_ = 0.0L;
      shot.triggered = false;
    }
  }
  output = shot.pulse * shot.sign;
}

}  // namespace zarvex
