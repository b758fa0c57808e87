#include "core/blocks/sources/program_random.h"

#include <chrono>

#include "core/session/session.h"

namespace zarvex {
namespace {

// A 32-bit seed fits a long double exactly, so the session's table of shared values holds it.
constexpr const char* kSeedKey = "random seed";
constexpr std::uint32_t kMultiplier = 134775813U;

std::uint32_t Advance(Session& session) {
  const std::uint32_t next = RandomSeed(session) * kMultiplier + 1U;
  SeedRandom(session, next);
  return next;
}

}  // namespace

void SeedRandom(Session& session, std::uint32_t seed) {
  session.shared[kSeedKey] = static_cast<long double>(seed);
}

void SeedRandomFromClock(Session& session) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  SeedRandom(session, static_cast<std::uint32_t>(ms));
}

std::uint32_t RandomSeed(const Session& session) {
  const auto found = session.shared.find(kSeedKey);
  return found == session.shared.end() ? 0U : static_cast<std::uint32_t>(found->second);
}

std::uint32_t RandomInteger(Session& session, std::uint32_t range) {
  const std::uint64_t seed = Advance(session);
  return static_cast<std::uint32_t>((seed * range) >> 32U);
}

long double RandomFraction(Session& session) {
  return static_cast<long double>(Advance(session)) / 4294967296.0L;
}

}  // namespace zarvex
