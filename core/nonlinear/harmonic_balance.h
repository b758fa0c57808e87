#pragma once

#include <vector>

namespace zarvex {

class Block;
class RunContext;

// Type codes of the nonlinear blocks harmonic linearisation works with.
namespace harmonic_code {
inline constexpr int kIdealRelay = 66;
inline constexpr int kSaturation = 67;
inline constexpr int kSaturationDeadZone = 68;
inline constexpr int kDeadZone = 69;
inline constexpr int kDeadZoneRelay = 70;
}  // namespace harmonic_code

// Every amplitude A at which the block's describing function q(A) equals `gain`, the real value
// D(jw) / N(jw) of the linear part at a balance frequency, ascending.
//
// The ideal relay answers through its own operation (4 b / (pi A) = gain, with its message about
// an offset or unequal levels). For the others, q(A) of the dead-zone kinds rises from 0 and falls
// again (codes 68 and 70), so one bisection over the whole range may see no sign change at all
// and miss both of their oscillations; the range [A_low, 10000] is scanned on a logarithmic grid
// first and every bracket of a sign change is bisected to a width of 1e-4 (relative to A above 1).
std::vector<long double> BalanceAmplitudes(RunContext& context, Block& block, long double gain);

}  // namespace zarvex
