/*
 * Keeps the whole generator state in the shared seed; both kinds of draw go through Advance, so
 * each one moves the sequence on by one for every user of it.
 */
#include "core/blocks/sources/program_random.h"

#include <chrono>

#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr std::uint32_t kMultiplier = 134775813U;

std::uint32_t Advance(RunContext& context) {
  // Unsigned 32-bit arithmetic wraps, which supplies the modulo 2^32.
  const std::uint32_t next = RandomSeed(context) * kMultiplier + 1U;
  SeedRandom(context, next);
  return next;
}

}  // namespace

void SeedRandom(RunContext& context, std::uint32_t seed) {
  context.shared.randomSeed = seed;
}

void SeedRandomFromClock(RunContext& context) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  SeedRandom(context, static_cast<std::uint32_t>(ms));
}

std::uint32_t RandomSeed(const RunContext& context) {
  return context.shared.randomSeed;
}

std::uint32_t RandomInteger(RunContext& context, std::uint32_t range) {
  const std::uint64_t seed = Advance(context);
  // The 64-bit product cannot overflow: a seed of 2^31 with range 10 gives 5.
  return static_cast<std::uint32_t>((seed * range) >> 32U);
}

long double RandomFraction(RunContext& context) {
  // Divides by 2^32, one more than the largest seed, so the result stays below 1.
  return static_cast<long double>(Advance(context)) / 4294967296.0L;
}

}  // namespace zarvex
