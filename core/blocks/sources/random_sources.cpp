/*
 * Draws both sources from the program's shared sequence, so the order in which blocks step decides
 * which numbers each one gets. One source draws at every step; the other draws a bit in Prepare
 * and again whenever its hold time has run out.
 */
#include "core/blocks/sources/random_sources.h"

#include <cmath>

#include "core/blocks/run_context.h"
#include "core/blocks/sources/program_random.h"
#include "core/blocks/sources/source_dialog.h"

namespace zarvex {
namespace {

constexpr std::size_t kScale = 0;
constexpr std::size_t kHold = 0;

constexpr LabelledField kRandomRows[] = {{kScale, "R"}};
constexpr LabelledField kBinaryRows[] = {{kHold, "T"}};

// A fraction in [0, 1) rounded to 0 or 1; one half goes to the even 0.
long double RandomBit(RunContext& context) {
  return std::nearbyint(RandomFraction(context));
}

}  // namespace

void RandomSource::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kRandomRows);
}

void RandomSource::Step(RunContext& context) {
  const std::uint32_t k = RandomInteger(context, kLevels);
  output = static_cast<long double>(Parameter(kScale).value) * static_cast<long double>(k);
}

void RandomBinarySource::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kBinaryRows);
}

void RandomBinarySource::Prepare(RunContext& context) {
  // This reseeds the shared sequence, so other blocks' later draws also follow from the clock.
  SeedRandomFromClock(context);
  output = RandomBit(context);
  timer_ = 0.0L;
}

void RandomBinarySource::Step(RunContext& context) {
  timer_ = timer_ + context.run.step;
  // With T = 0.5 and a step of 0.25 a bit is drawn every second step, and it may repeat the last
  // one. A T of 0 draws at every step.
  if (timer_ >= Parameter(kHold).value) {
    output = RandomBit(context);
    timer_ = 0.0L;
  }
}

}  // namespace zarvex
