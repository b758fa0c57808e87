/*
 * Reads the gain margin, the phase margin and the encirclements of -1 from P(jw) and Q(jw) over a
 * frequency sweep, and words them as text lines. ComputeStabilityMargins takes the sweep's
 * samples, lets Crossings find where a test function changes sign between neighbours, and has
 * Bisect narrow each change to one frequency. The encirclements come from a separate walk over the
 * same samples. A crossing pair that falls between two neighbouring samples leaves no sign change
 * and is not seen, so the density of the sweep limits what is found.
 */
#include "core/analysis/stability_margins.h"

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "core/text/number_format.h"

namespace zarvex {
namespace {

using Complex = std::complex<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kBisections = 200;
constexpr int kShownDigits = 4;

Complex AtJw(const Polynom& p, long double w) {
  // Horner's scheme from the highest power down, multiplying by jw at each step; a polynomial
  // without an array evaluates to zero.
  Complex value = 0.0L;
  if (!p.HasArray()) return value;
  for (int i = p.degree; i >= 0; --i)
    value = value * Complex(0.0L, w) + PolyCoef(p, i);
  return value;
}

// The frequency in [a, b] where f changes sign, f(a) and f(b) of opposite signs or one zero.
long double Bisect(const std::function<long double(long double)>& f, long double a, long double b) {
  long double fa = f(a);
  for (int i = 0; i < kBisections && b - a > 0.0L; ++i) {
    const long double m = (a + b) / 2.0L;
    // The midpoint no longer lies strictly between the ends once they are neighbouring long
    // doubles, so further halving would gain nothing.
    if (m <= a || m >= b) break;
    const long double fm = f(m);
    if (fm == 0.0L) return m;
    if ((fm < 0.0L) == (fa < 0.0L)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2.0L;
}

// The sign changes of f between neighbouring samples, each refined to its crossing.
std::vector<long double> Crossings(const std::vector<long double>& ws,
                                   const std::function<long double(long double)>& f) {
  std::vector<long double> found;
  for (std::size_t k = 0; k < ws.size(); ++k) {
    const long double b = f(ws[k]);
    // A sample that is exactly zero is a crossing by itself. The interval after it is then skipped
    // by the a != 0 test, so the same crossing is not listed twice.
    if (b == 0.0L) {
      found.push_back(ws[k]);
      continue;
    }
    if (k == 0) continue;
    const long double a = f(ws[k - 1]);
    if (a != 0.0L && (a < 0.0L) != (b < 0.0L)) found.push_back(Bisect(f, ws[k - 1], ws[k]));
  }
  return found;
}

// An angle brought into (-pi, pi].
long double Wrapped(long double angle) {
  while (angle > kPi)
    angle -= 2.0L * kPi;
  while (angle <= -kPi)
    angle += 2.0L * kPi;
  return angle;
}

std::string Number(long double x) {
  return FormatGeneral(x, kShownDigits);
}

}  // namespace

StabilityMargins ComputeStabilityMargins(const Polynom& p, const Polynom& q,
                                         const FrequencySweep& sweep) {
  const std::vector<long double> ws = SweepFrequencies(sweep);
  StabilityMargins margins;

  // Im W changes sign with Im(P(jw) conj Q(jw)), which stays finite at the poles of W.
  const auto imaginary = [&](long double w) {
    return std::imag(AtJw(p, w) * std::conj(AtJw(q, w)));
  };
  for (const long double w : Crossings(ws, imaginary)) {
    const Complex qw = AtJw(q, w);
    if (std::norm(qw) == 0.0L) continue;
    const long double re = std::real(AtJw(p, w) / qw);
    if (!(re < 0.0L)) continue;
    // W = -0.5 gives a margin of 2 and W = -4 gives 0.25. Distance from 1 is compared on a log
    // scale, 0.69 against 1.39, so the 2 is kept; on a tie the first one found stays.
    const Crossover c{w, -1.0L / re};
    if (!margins.gain || std::fabs(std::log(c.value)) < std::fabs(std::log(margins.gain->value)))
      margins.gain = c;
  }

  // |W| = 1 where |P(jw)|^2 = |Q(jw)|^2.
  const auto unity = [&](long double w) { return std::norm(AtJw(p, w)) - std::norm(AtJw(q, w)); };
  for (const long double w : Crossings(ws, unity)) {
    const Complex qw = AtJw(q, w);
    if (std::norm(qw) == 0.0L) continue;
    // An arg W of -135 degrees gives a margin of 45; 170 degrees gives 350, which wraps to -10.
    const long double degrees = Wrapped(kPi + std::arg(AtJw(p, w) / qw)) * 180.0L / kPi;
    const Crossover c{w, degrees};
    if (!margins.phase || std::fabs(c.value) < std::fabs(margins.phase->value)) margins.phase = c;
  }

  // The turning of 1 + W about the origin; the negative frequencies mirror it, doubling it.
  long double turned = 0.0L;
  std::optional<long double> last;
  for (const long double w : ws) {
    const Complex qw = AtJw(q, w);
    // A sample on a pole of W, or with W exactly -1, has no usable angle. It is skipped while last
    // keeps its value, so the next difference spans the gap.
    if (std::norm(qw) == 0.0L) continue;
    const Complex v = 1.0L + AtJw(p, w) / qw;
    if (std::norm(v) == 0.0L) continue;
    const long double angle = std::arg(v);
    // Each step is taken as the shorter way round: from 3.0 to -3.0 the difference -6 becomes
    // about +0.28. This holds only while 1 + W turns by less than pi between samples.
    if (last) turned += Wrapped(angle - *last);
    last = angle;
  }
  // Angles grow counterclockwise, hence the minus sign for clockwise turns. A turned value of -pi
  // over the positive band gives 1.
  margins.encirclements = static_cast<int>(std::lround(-2.0L * turned / (2.0L * kPi)));
  return margins;
}

std::vector<std::string> StabilityMarginLines(const StabilityMargins& margins,
                                              const FrequencySweep& sweep) {
  std::vector<std::string> lines;
  lines.emplace_back("Stability margins on w = " + Number(sweep.first) + " .. " +
                     Number(sweep.end) + ":");
  if (margins.gain) {
    // A margin of 2 is about 6 dB and 0.5 about -6 dB; the value is positive because only negative
    // real parts of W are accepted.
    const long double db = 20.0L * std::log10(margins.gain->value);
    lines.push_back(" Gain margin = " + Number(margins.gain->value) + " (" + Number(db) +
                    " dB) at w = " + Number(margins.gain->frequency));
  } else {
    lines.emplace_back(" Gain margin: no phase crossover (-180 deg) in the band");
  }
  if (margins.phase) {
    lines.push_back(" Phase margin = " + Number(margins.phase->value) +
                    " deg at w = " + Number(margins.phase->frequency));
  } else {
    lines.emplace_back(" Phase margin: no gain crossover (|W| = 1) in the band");
  }
  lines.push_back(" Encirclements of -1 (clockwise, w from -" + Number(sweep.end) + " to " +
                  Number(sweep.end) + ") = " + std::to_string(margins.encirclements));
  return lines;
}

}  // namespace zarvex
