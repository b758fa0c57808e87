#include "core/blocks/nonlinear/describing_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarvex::describing {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kHighestAmplitude = 10000.0L;
constexpr long double kAmplitudeTolerance = 1e-4L;

// threshold / amplitude, kept inside [-1, 1] so that the square roots below stay real even for
// thresholds nobody would draw; a zero threshold gives 0 even at a zero amplitude.
long double Ratio(long double threshold, long double amplitude) {
  if (threshold == 0.0L) return 0.0L;
  return std::clamp(threshold / amplitude, -1.0L, 1.0L);
}

long double Root(long double r) {
  return std::sqrt(std::max(0.0L, 1.0L - r * r));
}

// arcsin r + r sqrt(1 - r^2): the part of a sine's first harmonic cut off at the level r.
long double Shape(long double r) {
  return ArcSin(r) + r * Root(r);
}

}  // namespace

long double ArcSin(long double x) {
  if (x >= 1.0L) return kPi / 2.0L;
  if (x <= -1.0L) return -kPi / 2.0L;
  return std::atan(x / std::sqrt(1.0L - x * x));
}

Coefficients Saturation(long double level, long double threshold, long double amplitude) {
  if (threshold > 0.0L && amplitude < threshold) return {level / threshold};
  if (amplitude <= 0.0L) return {};
  // Without a linear part it is the ideal relay, the limit of the general formula.
  if (threshold == 0.0L) return {4.0L * level / (kPi * amplitude)};
  return {2.0L * level / (kPi * threshold) * Shape(Ratio(threshold, amplitude))};
}

Coefficients SaturationDeadZone(long double level, long double deadZone, long double saturation,
                                long double amplitude) {
  if (amplitude < deadZone) return {};
  // Without a linear part it is the relay with dead zone, again the limit of the formula.
  if (saturation == deadZone) return DeadZoneRelay(level, deadZone, amplitude);
  const long double k = 2.0L * level / (kPi * (saturation - deadZone));
  const long double rb = Ratio(deadZone, amplitude);
  if (amplitude < saturation) return {level / (saturation - deadZone) - k * Shape(rb)};
  return {k * (Shape(Ratio(saturation, amplitude)) - Shape(rb))};
}

Coefficients DeadZone(long double deadZone, long double gain, long double amplitude) {
  if (amplitude < deadZone) return {};
  return {gain - 2.0L * gain / kPi * Shape(Ratio(deadZone, amplitude))};
}

Coefficients DeadZoneRelay(long double level, long double deadZone, long double amplitude) {
  if (amplitude < deadZone || amplitude <= 0.0L) return {};
  return {4.0L * level / (kPi * amplitude) * Root(Ratio(deadZone, amplitude))};
}

Coefficients HysteresisRelay(long double level, long double threshold, long double amplitude) {
  const long double a = std::max(amplitude, threshold);
  if (a <= 0.0L) return {};
  return {4.0L * level / (kPi * a) * Root(Ratio(threshold, a)),
          -4.0L * level * threshold / (kPi * a * a)};
}

Coefficients HysteresisDeadZoneRelay(long double level, long double off, long double on,
                                     long double amplitude) {
  const long double a = std::max(amplitude, on);
  if (a <= 0.0L) return {};
  // 2 level on (1 - off / on) / (pi A^2), written without the division by `on`.
  return {2.0L * level / (kPi * a) * (Root(Ratio(on, a)) + Root(Ratio(off, a))),
          -2.0L * level * (on - off) / (kPi * a * a)};
}

Coefficients Backlash(long double halfGap, long double gain, long double amplitude) {
  const long double a = std::max(amplitude, halfGap);
  const long double r = Ratio(halfGap, a);
  const long double side = 1.0L - 2.0L * r;
  const long double play = std::max(0.0L, r * (1.0L - r));
  // The quadrature term is -(4 k / pi) r (1 - r): -pi A^2 q1 must equal the area of the loop the
  // backlash traces, 2 a wide and 2 k (A - a) high.
  return {gain / kPi * (kPi / 2.0L + ArcSin(side) + 2.0L * side * std::sqrt(play)),
          -4.0L * gain / kPi * r * (1.0L - r)};
}

long double BalanceAmplitude(const std::function<long double(long double)>& q, long double imN,
                             long double imD, long double lowEnd) {
  // A threshold of 0 (or below) has no amplitude to start from; the bisection cannot tell
  // amplitudes apart more finely than its tolerance anyway.
  long double low = lowEnd > 0.0L ? lowEnd : kAmplitudeTolerance;
  long double high = kHighestAmplitude;
  const auto balance = [&](long double a) { return imN * q(a) - imD; };
  long double atLow = balance(low);
  if (atLow * balance(high) > 0.0L) return 0.0L;
  long double middle = low;
  while (high - low > kAmplitudeTolerance) {
    middle = (low + high) / 2.0L;
    const long double atMiddle = balance(middle);
    if (atLow * atMiddle < 0.0L) {
      high = middle;
    } else {
      low = middle;
      atLow = atMiddle;
    }
  }
  return middle;
}

}  // namespace zarvex::describing
