/*
 * Polynomial arithmetic and list operations on one record that pairs a degree with a coefficient
 * vector. Operations that change the length compute in long double, round each element once as it
 * is stored in a new vector, and swap that vector in through Install, so degree and size stay in
 * step. PolyAdd, PolyMul and PolyMonic trim zero leading coefficients, while PolyProduct,
 * PolyDerivative and PolyEvenPart keep the nominal degree. The list operations build on PolyAppend
 * and PolyMinIndex and ignore whatever element 0 holds, except PolySqrtPositive, which tests it
 * too.
 */
#include "core/numeric/polynom.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/errors.h"

namespace zarvex {
namespace {

// Sentinel of the sequence operations: larger than any value they are meant to order. Taken as
// stored, so that an element overwritten with it compares equal, never smaller.
const long double kSequenceSentinel = Real6(1e37L);

// Degree 255 passes and 256 throws; callers check before they allocate, so a rejected target keeps
// its old contents.
void CheckDegree(int n) {
  if (n < 0 || n > Polynom::kMaxDegree) throw RangeError();
}

// Coefficient i, with a record that has no array reading as all zeros.
long double CoefOrZero(const Polynom& p, int i) {
  // Only the upper end is tested: a negative i would become a huge index in the cast.
  if (!p.HasArray() || i > p.degree) return 0.0L;
  return p.coef[static_cast<std::size_t>(i)];
}

// The vector must hold n + 1 values. The old coefficients survive until this call, so a caller may
// read p while building its replacement.
void Install(Polynom& p, int n, std::vector<Real6> coefficients) {
  p.degree = n;
  p.coef = std::move(coefficients);
}

}  // namespace

void PolyInit(Polynom& p) {
  p.degree = 0;
  p.coef.clear();
}

void PolyCreate(Polynom& p, int n) {
  CheckDegree(n);
  Install(p, n, std::vector<Real6>(static_cast<std::size_t>(n) + 1));
}

// The degree stays as it was, unlike after PolyInit: a freed record of degree 3 still counts as
// degree 3 in PolyAdd and reads as zeros.
void PolyFree(Polynom& p) {
  p.coef.clear();
  p.coef.shrink_to_fit();
}

void PolyZero(Polynom& p) {
  std::fill(p.coef.begin(), p.coef.end(), Real6());
}

// A source without an array gives p a real array of zeros of the same degree.
void PolyCopy(Polynom& p, const Polynom& source) {
  if (&p == &source) return;
  std::vector<Real6> coefficients(static_cast<std::size_t>(source.degree) + 1);
  for (int i = 0; i <= source.degree; ++i) {
    coefficients[static_cast<std::size_t>(i)] = CoefOrZero(source, i);
  }
  Install(p, source.degree, std::move(coefficients));
}

// Keeps p's own degree, so the source must reach at least as high. With p of degree 3 and a source
// of degree 1, coefficients 0 and 1 are overwritten before index 2 throws.
void PolyCopyCoefs(Polynom& p, const Polynom& source) {
  for (int i = 0; i <= p.degree && p.HasArray(); ++i) {
    p.coef[static_cast<std::size_t>(i)] = PolyCoef(source, i);
  }
}

long double PolyCoef(const Polynom& p, int i) {
  if (i < 0 || i > p.degree || !p.HasArray()) throw RangeError();
  return p.coef[static_cast<std::size_t>(i)];
}

long double PolyEval(const Polynom& p, long double x) {
  if (!p.HasArray()) return 0.0L;
  // Horner's scheme: 1 + 2x + 3x^2 at x = 2 runs 3, 3*2 + 2 = 8, 8*2 + 1 = 17.
  long double acc = p.coef[static_cast<std::size_t>(p.degree)];
  for (int i = p.degree - 1; i >= 0; --i)
    acc = acc * x + p.coef[static_cast<std::size_t>(i)];
  return acc;
}

void PolyNegate(Polynom& p) {
  for (Real6& c : p.coef)
    c = -static_cast<long double>(c);
}

void PolyScale(Polynom& p, long double x) {
  for (Real6& c : p.coef)
    c = static_cast<long double>(c) * x;
}

void PolyAdd(Polynom& p, const Polynom& q) {
  const int n = std::max(p.degree, q.degree);
  std::vector<Real6> sum(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    sum[static_cast<std::size_t>(i)] = CoefOrZero(p, i) + CoefOrZero(q, i);
  }
  Install(p, n, std::move(sum));
  // Leading terms may cancel: (s^2 + 1) + (-s^2 + s) must end with degree 1, not 2.
  PolyNormalize(p);
}

void PolyProduct(Polynom& target, const Polynom& a, const Polynom& b) {
  const int n = a.degree + b.degree;
  CheckDegree(n);
  std::vector<Real6> product(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    long double acc = 0.0L;
    // The bounds keep both j and i - j inside their polynomials: for a of degree 2, b of degree 1
    // and i = 3, only j = 1 remains.
    const int jLow = std::max(0, i - a.degree);
    const int jHigh = std::min(i, b.degree);
    for (int j = jLow; j <= jHigh; ++j)
      acc += CoefOrZero(b, j) * CoefOrZero(a, i - j);
    product[static_cast<std::size_t>(i)] = acc;
  }
  Install(target, n, std::move(product));
}

void PolyMul(Polynom& p, const Polynom& q) {
  Polynom product;
  PolyProduct(product, p, q);
  p = std::move(product);
  PolyNormalize(p);
}

void PolyNormalize(Polynom& p) {
  if (!p.HasArray()) return;
  int n = p.degree;
  // The constant term is kept even when zero, so the zero polynomial ends as degree 0 with one
  // coefficient.
  while (n > 0 && p.coef[static_cast<std::size_t>(n)] == 0.0L)
    --n;
  if (n == p.degree) return;
  p.coef.resize(static_cast<std::size_t>(n) + 1);
  p.degree = n;
}

void PolyMonic(Polynom& p) {
  PolyNormalize(p);
  if (!p.HasArray()) return;
  // Copied first because the loop overwrites this coefficient too. After normalizing, it is zero
  // only for the zero polynomial.
  const long double top = p.coef[static_cast<std::size_t>(p.degree)];
  if (top == 0.0L) throw FloatDivisionError();
  for (Real6& c : p.coef)
    c = static_cast<long double>(c) / top;
}

void PolyReverse(Polynom& p) {
  std::reverse(p.coef.begin(), p.coef.end());
}

void PolyMulS(Polynom& p) {
  CheckDegree(p.degree + 1);
  std::vector<Real6> shifted(static_cast<std::size_t>(p.degree) + 2);
  for (int i = 0; i <= p.degree; ++i) {
    shifted[static_cast<std::size_t>(i) + 1] = CoefOrZero(p, i);
  }
  Install(p, p.degree + 1, std::move(shifted));
}

// Drops the constant term whatever its value: 5 + 3s + 2s^2 becomes 3 + 2s.
void PolyDivS(Polynom& p) {
  if (p.degree < 1) throw RangeError();
  std::vector<Real6> shifted(static_cast<std::size_t>(p.degree));
  for (int i = 0; i < p.degree; ++i)
    shifted[static_cast<std::size_t>(i)] = CoefOrZero(p, i + 1);
  Install(p, p.degree - 1, std::move(shifted));
}

void PolyDerivative(Polynom& target, const Polynom& p) {
  const int n = std::max(p.degree - 1, 0);
  std::vector<Real6> derivative(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k + 1 <= p.degree; ++k) {
    derivative[static_cast<std::size_t>(k)] =
        static_cast<long double>(k + 1) * CoefOrZero(p, k + 1);
  }
  Install(target, n, std::move(derivative));
}

// Packs the even powers together as a polynomial in s^2: 1 + 2s + 3s^2 + 4s^3 becomes 1 + 3x with
// x = s^2.
void PolyEvenPart(Polynom& p) {
  const int n = p.degree / 2;
  std::vector<Real6> even(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k)
    even[static_cast<std::size_t>(k)] = CoefOrZero(p, 2 * k);
  Install(p, n, std::move(even));
}

void PolySplitJw(const Polynom& p, Polynom& u, Polynom& v) {
  const int n = p.degree;
  const bool even = n % 2 == 0;
  // Neither u nor v may be p itself, since they are reset before p is read. Slots of the wrong
  // parity keep their initial zeros.
  PolyCreate(u, even ? n : n - 1);
  PolyCreate(v, even ? std::max(n - 1, 0) : n);
  // j^i cycles through 1, j, -1, -j: the sign of a term follows i mod 4.
  for (int i = 0; i <= n; ++i) {
    const long double a = CoefOrZero(p, i);
    // For 1 + 2s + 3s^2 + 4s^3 this gives u = 1 - 3w^2 and v = 2w - 4w^3.
    const long double signed_a = (i % 4 < 2) ? a : -a;
    if (i % 2 == 0) {
      u.coef[static_cast<std::size_t>(i)] = signed_a;
    } else {
      v.coef[static_cast<std::size_t>(i)] = signed_a;
    }
  }
}

bool PolyRouthTest(Polynom& p) {
  // Puts the leading coefficient at index 0, where the elimination starts.
  PolyReverse(p);
  const int n = p.degree;
  if (n < 1 || !p.HasArray()) return true;
  auto c = [&p](int i) -> Real6& { return p.coef[static_cast<std::size_t>(i)]; };
  for (int i = 1; i <= n; ++i) {
    // Once one sign change is met the verdict cannot turn back to true, and the record is consumed
    // anyway, so the elimination stops here. This also answers "not stable" for a zero pivot (a
    // polynomial on the stability boundary) instead of failing with a division by zero.
    if (static_cast<long double>(c(i)) * c(i - 1) <= 0.0L) return false;
    // Two Routh rows lie interleaved in the array, and each round overwrites the older one with
    // the next row. Descending 1, 2, 3, 4 has r = 1/2 and turns the 3 into 3 - 4/2 = 1, so the
    // pivots are 1, 2, 1, 4 and the test passes.
    const long double r = static_cast<long double>(c(i - 1)) / c(i);
    for (int k = i + 2; k <= n; k += 2)
      c(k - 1) = c(k - 1) - r * c(k);
  }
  return true;
}

void PolyAppend(Polynom& p, long double x) {
  // Without an array the list is empty, whatever the degree says; the first append then yields
  // degree 1.
  const int n = p.HasArray() ? p.degree : 0;
  CheckDegree(n + 1);
  std::vector<Real6> list(static_cast<std::size_t>(n) + 2);
  for (int i = 1; i <= n; ++i)
    list[static_cast<std::size_t>(i)] = p.coef[static_cast<std::size_t>(i)];
  list[static_cast<std::size_t>(n) + 1] = x;
  Install(p, n + 1, std::move(list));
}

int PolyMinIndex(const Polynom& p) {
  int index = 0;
  long double smallest = kSequenceSentinel;
  for (int i = 1; i <= p.degree && p.HasArray(); ++i) {
    const long double x = p.coef[static_cast<std::size_t>(i)];
    // The strict comparison picks the first of equal elements.
    if (x < smallest) {
      smallest = x;
      index = i;
    }
  }
  return index;
}

// Selection sort that drops values not above zero and keeps duplicates: 3, -1, 2 becomes 2, 3.
// With nothing positive, p ends without an array.
void PolySortPositive(Polynom& p) {
  Polynom work;
  PolyCopy(work, p);
  Polynom sorted;
  const int n = p.HasArray() ? p.degree : 0;
  for (int round = 0; round < n; ++round) {
    const int i = PolyMinIndex(work);
    if (i == 0) break;  // only sentinels left
    const long double x = work.coef[static_cast<std::size_t>(i)];
    if (x > 0.0L) PolyAppend(sorted, x);
    work.coef[static_cast<std::size_t>(i)] = kSequenceSentinel;
  }
  p = std::move(sorted);
}

void PolySqrtPositive(Polynom& p) {
  Polynom roots;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i) {
    const long double x = p.coef[static_cast<std::size_t>(i)];
    if (x > 0.0L) PolyAppend(roots, std::sqrt(x));
  }
  p = std::move(roots);
}

// An empty input gives the zero polynomial with an array; zero leading coefficients are not
// trimmed.
Polynom MakePolynom(const std::vector<long double>& ascending) {
  Polynom p;
  if (ascending.empty()) {
    PolyCreate(p, 0);
    return p;
  }
  PolyCreate(p, static_cast<int>(ascending.size()) - 1);
  for (std::size_t i = 0; i < ascending.size(); ++i)
    p.coef[i] = ascending[i];
  return p;
}

}  // namespace zarvex
