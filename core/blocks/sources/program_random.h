#pragma once

#include <cstdint>

namespace zarvex {

class RunContext;

// The program's one pseudo-random sequence, drawn from by every random source of the scheme.
// The generator is the linear congruential one of the Borland Pascal and Delphi run-times:
// seed := seed * 134775813 + 1 modulo 2^32, a draw in 0..range-1 being the top 32 bits of
// seed * range. It starts from seed 0, so a scheme without a clock-seeded source gives the same
// run every time the program starts and a test can predict every value. The seed is program-wide
// state and lives with the values blocks share.

// Sets the seed.
void SeedRandom(RunContext& context, std::uint32_t seed);
// Seeds from the wall clock, as the random binary source does before every run.
void SeedRandomFromClock(RunContext& context);
// The current seed.
[[nodiscard]] std::uint32_t RandomSeed(const RunContext& context);
// The next integer in 0..range-1 (0 for a range of 0).
std::uint32_t RandomInteger(RunContext& context, std::uint32_t range);
// The next number in [0, 1).
long double RandomFraction(RunContext& context);

}  // namespace zarvex
