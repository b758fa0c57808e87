/*
 * Judges stability from the real and imaginary parts of Q(jw), U(w) and V(w), and draws the curve
 * they trace. The criterion normalises the polynomial, splits it by powers, finds the non-negative
 * real roots of both parts and tests whether they alternate. The interactive run shows that
 * verdict first, then asks for a frequency band and sends the godograph to the viewer.
 */
#include "core/analysis/mikhailov.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/numeric/errors.h"
#include "core/numeric/real6.h"
#include "core/numeric/roots.h"

namespace zarvex {
namespace {

// The real roots >= 0 of the polynomial of `degree` with these ascending coefficients, ascending;
// nullopt when the search fails or finds a root off the real axis in the right half.
std::optional<std::vector<long double>> NonNegativeRealRoots(const std::vector<long double>& c,
                                                             int degree) {
  std::vector<long double> descending;
  for (int k = degree; k >= 0; --k)
    descending.push_back(c[static_cast<std::size_t>(k)]);
  const std::optional<std::vector<Complex>> roots =
      QuadraticFactorRoots(std::span<const long double>(descending));
  if (!roots) return std::nullopt;
  std::vector<long double> kept;
  for (const Complex& r : *roots) {
    if (r.imag() != 0.0L) {
      // U holds only even powers and V only odd ones, so their roots come in pairs r and -r. A
      // complex root in the left half can be passed over, because its mirror image in the right
      // half ends the search here.
      if (r.real() >= 0.0L) return std::nullopt;
      continue;
    }
    if (r.real() >= 0.0L) kept.push_back(r.real());
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

// b must hold as many roots as a, or one more. For (s + 1)^3, U = 1 - 3w^2 gives a = {0.577} and V
// = 3w - w^3 gives b = {0, 1.732}, and 0 < 0.577 < 1.732 holds. The comparisons are strict, so a
// shared or repeated root fails.
bool Interlaced(const std::vector<long double>& a, const std::vector<long double>& b) {
  if (b.size() != a.size() && b.size() != a.size() + 1) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(b[i] < a[i])) return false;
    if (i + 1 < b.size() && !(a[i] < b[i + 1])) return false;
  }
  return true;
}

}  // namespace

MikhailovParts MikhailovSplit(const Polynom& q) {
  MikhailovParts parts;
  const std::size_t size = q.HasArray() ? static_cast<std::size_t>(q.degree) + 1 : 0;
  parts.u.assign(std::max<std::size_t>(size, 1), 0.0L);
  parts.v.assign(std::max<std::size_t>(size, 1), 0.0L);
  // (jw)^k cycles through 1, j, -1, -j, so k mod 4 picks the part and the sign: 2 + 3s + 4s^2 +
  // 5s^3 gives u = {2, 0, -4, 0} and v = {0, 3, 0, -5}.
  for (std::size_t k = 0; k < size; ++k) {
    const long double bk = q.coef[k];
    switch (k % 4) {
      case 0:
        parts.u[k] = bk;
        break;
      case 1:
        parts.v[k] = bk;
        break;
      case 2:
        parts.u[k] = Real6(-bk);
        break;
      default:
        parts.v[k] = Real6(-bk);
        break;
    }
  }
  return parts;
}

std::optional<MikhailovResult> MikhailovCriterion(const Polynom& q) {
  const std::optional<Polynom> c = CharacteristicPolynomial(q);
  if (!c) return std::nullopt;
  const int n = c->degree;
  const MikhailovParts parts = MikhailovSplit(*c);
  MikhailovResult result;
  const bool even = n % 2 == 0;
  // Each part is searched up to the highest power it can hold: for n = 4, U goes to w^4 and V to
  // w^3. With n = 0, V would have degree -1, so it gets an empty root list without a search.
  const std::optional<std::vector<long double>> a = NonNegativeRealRoots(parts.u, even ? n : n - 1);
  const std::optional<std::vector<long double>> b =
      n == 0 ? std::optional<std::vector<long double>>(std::vector<long double>{})
             : NonNegativeRealRoots(parts.v, even ? n - 1 : n);
  result.rootsFound = a && b;
  if (result.rootsFound) {
    result.a = *a;
    result.b = *b;
    result.interlaced = Interlaced(result.a, result.b);
  }
  const long double b0 = c->coef[0];
  result.startsRight = b0 > 0.0L && (n == 0 || c->coef[1] > 0.0L);
  result.report.stable = result.interlaced && result.startsRight;
  result.report.lines = {"By Mikhailov:",
                         result.report.stable ? " Sistem is stable" : " Sistem is unstable"};
  return result;
}

Curve MikhailovGodograph(const Polynom& q, const FrequencySweep& sweep) {
  // The split is taken on q as given, not on the normalised polynomial that the criterion tests.
  const MikhailovParts parts = MikhailovSplit(q);
  const auto value = [](const std::vector<long double>& c, long double w) {
    long double sum = 0.0L;
    const long double lnW = std::log(w);
    for (std::size_t k = 0; k < c.size(); ++k)
      sum += c[k] * std::exp(static_cast<long double>(k) * lnW);
    return sum;
  };
  Curve curve;
  curve.name = "Indicator";
  for (const long double w : SweepFrequencies(sweep)) {
    curve.x.push_back(Real6(value(parts.u, w)).Value());
    curve.y.push_back(Real6(value(parts.v, w)).Value());
  }
  return curve;
}

void RunMikhailovMethod(Ui& ui, const Polynom& q) {
  const std::optional<MikhailovResult> result = MikhailovCriterion(q);
  if (!result) {
    ui.ErrorBox(kDegreeTooHighMessage);
    return;
  }
  ShowCriterionReport(ui, result->report, false);
  FrequencyBand band{0.0L, 2.0L, 0.01L};
  const std::optional<FrequencySweep> sweep = AskFrequencyBand(ui, band);
  if (!sweep) return;
  GraphRequest request;
  request.graphKind = 13;
  // An overflow here costs only the graph; the verdict is already on show.
  try {
    request.slots.push_back(MikhailovGodograph(q, *sweep));
  } catch (const FloatOverflowError& e) {
    ui.ErrorBox(e.what());
    return;
  }
  ui.ShowGraphs(request);
}

}  // namespace zarvex
