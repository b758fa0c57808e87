/*
 * Finds the amplitudes at which a nonlinear block's describing function equals a given gain. The
 * ideal relay is answered by its own inverse; the other kinds are walked over a logarithmic grid
 * from LowEnd to kHighEnd, and a sign change of q(A) - gain between two grid points goes to
 * Bisect. Scanning upwards is what makes the result ascending.
 */
#include "core/nonlinear/harmonic_balance.h"

#include <algorithm>
#include <cmath>

#include "core/blocks/block.h"

namespace zarvex {
namespace {

constexpr long double kHighEnd = 10000.0L;
constexpr int kScanPoints = 2000;
constexpr long double kWidth = 1e-4L;
constexpr long double kSmallestLowEnd = 1e-6L;

// The amplitude below which q(A) is flat: the break point, or the dead-zone edge.
long double LowEnd(const Block& block) {
  const std::size_t index = block.TypeCode() == harmonic_code::kDeadZone ? 0 : 1;
  // The floor keeps kHighEnd / low finite when the parameter is 0.
  return std::max(std::fabs(static_cast<long double>(block.Parameter(index).value)),
                  kSmallestLowEnd);
}

long double Bisect(const Block& block, long double gain, long double lo, long double hi) {
  const auto g = [&block, gain](long double a) {
    long double q = 0.0L;
    long double q1 = 0.0L;
    block.DescribingFunction(a, q, q1);
    return q - gain;
  };
  long double glo = g(lo);
  // The signs at lo and hi stay opposite, so the root remains enclosed; near A = 100 the halving
  // stops at a width of 0.01.
  while (hi - lo > kWidth * std::max(1.0L, lo)) {
    const long double mid = 0.5L * (lo + hi);
    const long double gm = g(mid);
    if (gm == 0.0L) return mid;
    if ((glo < 0.0L) != (gm < 0.0L)) {
      hi = mid;
    } else {
      lo = mid;
      glo = gm;
    }
  }
  return 0.5L * (lo + hi);
}

}  // namespace

std::vector<long double> BalanceAmplitudes(RunContext& context, Block& block, long double gain) {
  std::vector<long double> amplitudes;
  if (block.TypeCode() == harmonic_code::kIdealRelay) {
    // The relay solves imN q(A) = imD; with imN = 1 that is q(A) = gain.
    const long double a = block.InverseDescribingFunction(context, 1.0L, gain);
    if (a > 0.0L && std::isfinite(a)) amplitudes.push_back(a);
    return amplitudes;
  }
  const long double low = LowEnd(block);
  if (!(low < kHighEnd)) return amplitudes;
  // From low = 1 the ratio is 10^0.002, about 1.0046 per step.
  const long double ratio = std::pow(kHighEnd / low, 1.0L / kScanPoints);
  const auto g = [&block, gain](long double a) {
    long double q = 0.0L;
    long double q1 = 0.0L;
    block.DescribingFunction(a, q, q1);
    return q - gain;
  };
  long double a0 = low;
  long double g0 = g(a0);
  if (g0 == 0.0L) amplitudes.push_back(a0);
  for (int k = 1; k <= kScanPoints; ++k) {
    const long double a1 = k == kScanPoints ? kHighEnd : a0 * ratio;
    const long double g1 = g(a1);
    // A zero on a grid point is taken as it is; the g0 != 0 test below keeps the next interval
    // from reporting it again.
    if (g1 == 0.0L) {
      amplitudes.push_back(a1);
    } else if (g0 != 0.0L && (g0 < 0.0L) != (g1 < 0.0L)) {
      amplitudes.push_back(Bisect(block, gain, a0, a1));
    }
    a0 = a1;
    g0 = g1;
  }
  return amplitudes;
}

}  // namespace zarvex
