#include "core/blocks/sources/random_sources.h"

#include <cmath>

#include "core/blocks/sources/program_random.h"
#include "core/blocks/sources/source_dialog.h"
#include "core/session/session.h"

namespace zarvex {
namespace {

constexpr std::size_t kScale = 0;
constexpr std::size_t kHold = 0;

constexpr LabelledField kRandomRows[] = {{kScale, "R"}};
constexpr LabelledField kBinaryRows[] = {{kHold, "T"}};

// A fraction in [0, 1) rounded to 0 or 1; one half goes to the even 0.
long double RandomBit(Session& session) {
  return std::nearbyint(RandomFraction(session));
}

}  // namespace

void RandomSource::EditParameters(Session& session) {
  AskLabelledParameters(session, *this, kRandomRows);
}

void RandomSource::Step(Session& session) {
  const std::uint32_t k = RandomInteger(session, kLevels);
  output = static_cast<long double>(Parameter(kScale).value) * static_cast<long double>(k);
}

void RandomBinarySource::EditParameters(Session& session) {
  AskLabelledParameters(session, *this, kBinaryRows);
}

void RandomBinarySource::Prepare(Session& session) {
  SeedRandomFromClock(session);
  output = RandomBit(session);
  timer_ = 0.0L;
}

void RandomBinarySource::Step(Session& session) {
  timer_ = timer_ + session.run.step;
  if (timer_ >= Parameter(kHold).value) {
    output = RandomBit(session);
    timer_ = 0.0L;
  }
}

}  // namespace zarvex
