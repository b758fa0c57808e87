#include "core/numeric/roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {
namespace {

using Coefs = std::vector<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;

// Ascending coefficients of the monic polynomial with the given real roots and, for every
// complex root with im > 0, the factor of it and its conjugate.
Coefs FromRoots(const std::vector<Complex>& roots) {
  Coefs c{1.0L};
  auto multiply = [&c](const Coefs& f) {
    Coefs r(c.size() + f.size() - 1, 0.0L);
    for (std::size_t i = 0; i < c.size(); ++i) {
      for (std::size_t j = 0; j < f.size(); ++j) {
        r[i + j] += c[i] * f[j];
      }
    }
    c = r;
  };
  for (const Complex& z : roots) {
    if (z.imag() == 0.0L) {
      multiply({-z.real(), 1.0L});
    } else if (z.imag() > 0.0L) {
      multiply({std::norm(z), -2.0L * z.real(), 1.0L});
    }
  }
  return c;
}

std::vector<Complex> WithConjugates(const std::vector<Complex>& roots) {
  std::vector<Complex> all;
  for (const Complex& z : roots) {
    all.push_back(z);
    if (z.imag() != 0.0L) all.push_back(std::conj(z));
  }
  return all;
}

std::vector<Complex> RealSet(const std::vector<long double>& xs) {
  return {xs.begin(), xs.end()};
}

std::vector<Complex> Found(const PolyRoots& r) {
  std::vector<Complex> z;
  for (std::size_t i = 0; i < r.Count(); ++i) {
    z.emplace_back(r.re[i], r.im[i]);
  }
  return z;
}

// Every expected root matched by a distinct found one within tol * max(1, |root|).
void ExpectSameRoots(std::vector<Complex> found, const std::vector<Complex>& expected,
                     long double tol) {
  ASSERT_EQ(found.size(), expected.size());
  for (const Complex& e : expected) {
    auto distance = [&e](const Complex& z) { return std::abs(z - e); };
    const auto best = std::min_element(found.begin(), found.end(),
                                       [&](auto& a, auto& b) { return distance(a) < distance(b); });
    EXPECT_LE(distance(*best), tol * std::max(1.0L, std::abs(e)))
        << "expected (" << static_cast<double>(e.real()) << ", " << static_cast<double>(e.imag())
        << ") nearest (" << static_cast<double>(best->real()) << ", "
        << static_cast<double>(best->imag()) << ")";
    found.erase(best);
  }
}

// ---------------------------------------------------------------------------------------------
// ComplexEvaluate

TEST(RootsComplexEvaluate, RealPointDividesByLinearFactor) {
  // s^3 - 2s + 1 = (s - 2)(s^2 + 2s + 2) + 5
  const Coefs p{1, -2, 0, 1};
  const ComplexEvaluation e = ComplexEvaluate(p, Complex{2, 0});
  EXPECT_EQ(e.value, (Complex{5, 0}));
  EXPECT_EQ(e.quotient, (Coefs{2, 2, 1}));
}

TEST(RootsComplexEvaluate, ComplexPointDividesByQuadraticFactor) {
  // s^3 + 1 = (s^2 - 2s + 5)(s + 2) - s - 9, and (1 + 2j)^3 + 1 = -10 - 2j
  const Coefs p{1, 0, 0, 1};
  const ComplexEvaluation e = ComplexEvaluate(p, Complex{1, 2});
  EXPECT_EQ(e.value, (Complex{-10, -2}));
  EXPECT_EQ(e.quotient, (Coefs{2, 1}));
}

TEST(RootsComplexEvaluate, LowDegreesAtComplexPoint) {
  const ComplexEvaluation linear = ComplexEvaluate(Coefs{3, 2}, Complex{0, 1});
  EXPECT_EQ(linear.value, (Complex{3, 2}));
  EXPECT_TRUE(linear.quotient.empty());
  const ComplexEvaluation constant = ComplexEvaluate(Coefs{7}, Complex{1, 1});
  EXPECT_EQ(constant.value, (Complex{7, 0}));
  EXPECT_TRUE(constant.quotient.empty());
}

// ---------------------------------------------------------------------------------------------
// FindRoots

TEST(FindRoots, QuadraticRootsInTheOrderFound) {
  // From x = 0 the first correction lands on -1 (up to rounding); -2 is left as the linear
  // quotient.
  const PolyRoots r = FindRoots(MakePolynom({2, 3, 1}));
  ASSERT_EQ(r.Count(), 2u);
  EXPECT_EQ(r.re[0].Value(), -1.0);
  EXPECT_EQ(r.re[1].Value(), -2.0);
  EXPECT_EQ(r.im[0].Value(), 0.0);
  EXPECT_EQ(r.im[1].Value(), 0.0);
}

TEST(FindRoots, ConjugatePairStoredPositiveImaginaryFirst) {
  const PolyRoots r = FindRoots(MakePolynom({1, 0, 1}));
  ASSERT_EQ(r.Count(), 2u);
  EXPECT_EQ(r.re[0].Value(), 0.0);
  EXPECT_EQ(r.im[0].Value(), 1.0);
  EXPECT_EQ(r.re[1].Value(), 0.0);
  EXPECT_EQ(r.im[1].Value(), -1.0);
}

TEST(FindRoots, DirectCases) {
  struct Case {
    Coefs coefs;
    std::vector<double> roots;  // exact
  };
  const std::vector<Case> cases{
      {{4, 2}, {-2}},
      {{0, 0, 0, 1}, {0, 0, 0}},
      {{0, 5}, {0}},
      {{0, 0, 2, 4}, {0, 0, -0.5}},
  };
  for (const Case& c : cases) {
    const PolyRoots r = FindRoots(MakePolynom(c.coefs));
    ASSERT_EQ(r.Count(), c.roots.size());
    for (std::size_t i = 0; i < r.Count(); ++i) {
      EXPECT_EQ(r.re[i].Value(), c.roots[i]);
      EXPECT_EQ(r.im[i].Value(), 0.0);
    }
  }
}

TEST(FindRoots, LeadingZerosLowerTheDegree) {
  ExpectSameRoots(Found(FindRoots(MakePolynom({2, 3, 1, 0, 0}))), {{-1, 0}, {-2, 0}}, 1e-9L);
  ExpectSameRoots(Found(FindRoots(MakePolynom({4, 2, 0}))), {{-2, 0}}, 0);
  EXPECT_EQ(FindRoots(MakePolynom({3, 0, 0})).Count(), 0u);
  EXPECT_EQ(FindRoots(MakePolynom({0, 0, 0})).Count(), 0u);
  EXPECT_EQ(FindRoots(MakePolynom({5})).Count(), 0u);
}

TEST(FindRoots, KnownRootSets) {
  struct Case {
    std::vector<Complex> roots;  // complex ones once, with im > 0
    long double tol;
  };
  const std::vector<Case> cases{
      {{{-1, 0}, {-2, 0}, {-3, 0}}, 1e-9L},
      {{{1, 0}, {-2, 0}, {3, 0}, {-4, 0}}, 1e-9L},
      {{{-1, 0}, {-1, 2}}, 1e-9L},
      {{{0, 1}, {-1, 2}, {-3, 0}}, 1e-9L},
      {{{0.5, 3}, {-0.25, 0.5}, {2, 0}, {-7, 0}}, 1e-9L},
      {{{-0.01, 0}, {-100, 0}, {-1, 10}}, 1e-9L},
      // A repeated root converges slowly and to fewer digits.
      {{{-1, 0}, {-1, 0}, {-2, 0}}, 1e-4L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case with " << c.roots.size() << " distinct roots");
    ExpectSameRoots(Found(FindRoots(MakePolynom(FromRoots(c.roots)))), WithConjugates(c.roots),
                    c.tol);
  }
}

TEST(FindRoots, NoDerivativesAtStartStillFindsCubeRootsOfMinusOne) {
  // At x = 0 both derivatives of 1 + s^3 vanish; the search must move off 0, not accept it.
  const std::vector<Complex> expected{
      {-1, 0}, {0.5L, std::sqrt(3.0L) / 2}, {0.5L, -std::sqrt(3.0L) / 2}};
  ExpectSameRoots(Found(FindRoots(MakePolynom({1, 0, 0, 1}))), expected, 1e-9L);
  // Likewise 64 + s^6: the six roots 2*exp(j*(pi/6 + k*pi/3)).
  std::vector<Complex> sixth;
  sixth.reserve(6);
  for (int k = 0; k < 6; ++k) {
    sixth.push_back(std::polar(2.0L, kPi / 6 + k * kPi / 3));
  }
  ExpectSameRoots(Found(FindRoots(MakePolynom({64, 0, 0, 0, 0, 0, 1}))), sixth, 1e-9L);
}

TEST(FindRoots, DegreeTenWithRootsMinusOneToMinusTen) {
  std::vector<Complex> roots;
  for (int k = 1; k <= 10; ++k) {
    roots.emplace_back(-k, 0);
  }
  ExpectSameRoots(Found(FindRoots(MakePolynom(FromRoots(roots)))), roots, 1e-5L);
}

TEST(FindRoots, ConjugatePairsAreStoredSideBySide) {
  const std::vector<Complex> roots{{0, 1}, {-1, 2}, {-3, 0}};
  const PolyRoots r = FindRoots(MakePolynom(FromRoots(roots)));
  ASSERT_EQ(r.Count(), 5u);
  int pairs = 0;
  for (std::size_t i = 0; i < r.Count(); ++i) {
    if (r.im[i] > 0) {
      ASSERT_LT(i + 1, r.Count());
      EXPECT_EQ(r.re[i + 1].Value(), r.re[i].Value());
      EXPECT_EQ(r.im[i + 1].Value(), -r.im[i].Value());
      ++pairs;
    }
  }
  EXPECT_EQ(pairs, 2);
  EXPECT_EQ(std::count_if(r.im.begin(), r.im.end(), [](Real6 v) { return v < 0; }), 2);
}

TEST(FindRoots, ResultsAreRoundedToTheStoredFormat) {
  // The root 1/3 has no exact stored form; what is stored is its rounding.
  const PolyRoots r = FindRoots(MakePolynom({-1, 3}));
  ASSERT_EQ(r.Count(), 1u);
  EXPECT_EQ(r.re[0].Value(), Real6::Round(1.0L / 3.0L));
}

TEST(FindRoots, HighestDegreeWithZeroRoots) {
  // s^253 (s + 1)(s + 2): the zero roots come off one by one, then the quadratic as above.
  Coefs c(256, 0.0L);
  c[253] = 2;
  c[254] = 3;
  c[255] = 1;
  const PolyRoots r = FindRoots(MakePolynom(c));
  ASSERT_EQ(r.Count(), 255u);
  for (std::size_t i = 0; i < 253; ++i) {
    EXPECT_EQ(r.re[i].Value(), 0.0);
    EXPECT_EQ(r.im[i].Value(), 0.0);
  }
  EXPECT_EQ(r.re[253].Value(), -1.0);
  EXPECT_EQ(r.re[254].Value(), -2.0);
}

TEST(FindRoots, HighestDegreeIterationStaysInBounds) {
  // s^255 + 1 drives the iteration far from the roots; whatever it reaches, the result keeps to
  // the degree and keeps every pair together.
  Coefs c(256, 0.0L);
  c[0] = 1;
  c[255] = 1;
  PolyRoots r;
  ASSERT_NO_THROW(r = FindRoots(MakePolynom(c)));
  EXPECT_LE(r.Count(), 255u);
  ASSERT_EQ(r.re.size(), r.im.size());
  for (std::size_t i = 0; i < r.Count(); ++i) {
    if (r.im[i] > 0) {
      ASSERT_LT(i + 1, r.Count());
      EXPECT_EQ(r.im[i + 1].Value(), -r.im[i].Value());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// RealRoots

TEST(RealRoots, LowDegrees) {
  struct Case {
    Coefs coefs;
    std::vector<long double> roots;
  };
  const std::vector<Case> cases{
      {{5}, {}},
      {{0, 0}, {}},
      {{4, 2}, {-2}},
      {{2, 3, 1}, {-1, -2}},
      {{1, 2, 1}, {-1, -1}},  // a double root is listed twice
      {{1, 0, 1}, {}},
      {{-2, 0, 1}, {-std::sqrt(2.0L), std::sqrt(2.0L)}},
      {{2, 3, 1, 0, 0}, {-1, -2}},  // leading zeros
  };
  for (const Case& c : cases) {
    ExpectSameRoots(RealSet(RealRoots(MakePolynom(c.coefs))), RealSet(c.roots), 1e-12L);
  }
}

TEST(RealRoots, CubicsAndQuartics) {
  struct Case {
    std::vector<Complex> roots;  // complex ones once, with im > 0
    long double tol;
  };
  const std::vector<Case> cases{
      {{{1, 0}, {2, 0}, {-3, 0}}, 1e-12L},                    // three real roots
      {{{0.1L, 0}, {0.2L, 0}, {100, 0}}, 1e-12L},             // of very different sizes
      {{{2, 0}, {0, 1}}, 1e-12L},                             // one real root
      {{{-0.5L, 0}, {3, 4}}, 1e-12L},                         // one real root
      {{{1, 0}, {1, 0}, {-2, 0}}, 1e-9L},                     // a double root
      {{{2, 0}, {2, 0}, {2, 0}}, 1e-9L},                      // a triple root
      {{{1, 0}, {2, 0}, {3, 0}, {5, 0}}, 1e-9L},              // four real roots
      {{{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1e-9L},              // depressed form biquadratic
      {{{1, 0}, {-1, 0}, {2, 0}, {-2, 0}}, 1e-9L},            // biquadratic
      {{{0, 0}, {1, 0}, {-2, 0}, {3, 0}}, 1e-9L},             // a zero root
      {{{-0.3L, 0}, {0.7L, 0}, {25, 0}, {-40, 0}}, 1e-9L},    // spread out
      {{{1, 0}, {-2, 0}, {-0.5L, std::sqrt(0.75L)}}, 1e-9L},  // two real roots
      {{{1, 0}, {1, 0}, {3, 2}}, 1e-6L},                      // a double root beside a pair
      {{{0, 1}, {-1, 2}}, 1e-9L},                             // no real root
      {{{0, 1}, {0, 2}}, 1e-9L},                              // no real root, biquadratic
  };
  for (const Case& c : cases) {
    std::vector<Complex> real;
    for (const Complex& z : c.roots) {
      if (z.imag() == 0) real.push_back(z);
    }
    SCOPED_TRACE(testing::Message() << "degree " << WithConjugates(c.roots).size() << ", "
                                    << real.size() << " real roots");
    ExpectSameRoots(RealSet(RealRoots(MakePolynom(FromRoots(c.roots)))), real, c.tol);
  }
}

TEST(RealRoots, DoubleRootsOfAQuarticListedTwice) {
  // (s^2 - 1)^2
  ExpectSameRoots(RealSet(RealRoots(MakePolynom({1, 0, -2, 0, 1}))),
                  {{-1, 0}, {-1, 0}, {1, 0}, {1, 0}}, 1e-9L);
}

TEST(RealRoots, HigherDegreesThroughCriticalPoints) {
  // Bisection stops at a width of 0.001 * (|a| + |b|); Newton at a step of 1e-4.
  struct Case {
    std::vector<Complex> roots;
    long double tol;
  };
  const std::vector<Case> cases{
      {{{1, 0}, {2, 0}, {3, 0}, {0, 1}}, 1e-3L},
      {{{-3, 0}, {-1, 0}, {0.5L, 0}, {4, 0}, {-1, 1}}, 1e-3L},
      {{{-5, 0}, {-2, 0}, {1, 0}, {3, 0}, {6, 0}, {10, 0}}, 1e-3L},
      {{{2, 0}, {0, 1}, {-1, 3}}, 1e-3L},
      {{{0, 1}, {0, 2}, {1, 1}}, 1e-3L},  // no real root at all
  };
  for (const Case& c : cases) {
    std::vector<Complex> real;
    for (const Complex& z : c.roots) {
      if (z.imag() == 0) real.push_back(z);
    }
    SCOPED_TRACE(testing::Message() << "degree " << WithConjugates(c.roots).size());
    ExpectSameRoots(RealSet(RealRoots(MakePolynom(FromRoots(c.roots)))), real, c.tol);
  }
}

TEST(RealRoots, RootAtZeroBetweenUnevenCriticalPoints) {
  // s (s - 1)(s + 2)(s - 3)(s + 4): the bracket around 0 is not symmetric, so no midpoint is
  // exactly 0 and the relative width rule can never be met there.
  const std::vector<long double> r =
      RealRoots(MakePolynom(FromRoots({{0, 0}, {1, 0}, {-2, 0}, {3, 0}, {-4, 0}})));
  ExpectSameRoots(RealSet(r), {{0, 0}, {1, 0}, {-2, 0}, {3, 0}, {-4, 0}}, 1e-3L);
  const auto zero = std::min_element(
      r.begin(), r.end(), [](long double a, long double b) { return std::fabs(a) < std::fabs(b); });
  EXPECT_LT(std::fabs(*zero), 1e-12L);
}

TEST(RealRoots, NewtonFromOneWhenTheDerivativeHasNoRealRoot) {
  // s^5 + s + 1 = (s^2 + s + 1)(s^3 - s^2 + 1); the real root is -1/rho with rho the plastic
  // number, the real root of x^3 = x + 1.
  const long double s69 = std::sqrt(69.0L);
  const long double rho = std::cbrt((9 + s69) / 18) + std::cbrt((9 - s69) / 18);
  const std::vector<long double> r = RealRoots(MakePolynom({1, 1, 0, 0, 0, 1}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(static_cast<double>(r[0]), static_cast<double>(-1 / rho), 1e-7);
}

// ---------------------------------------------------------------------------------------------
// QuadraticFactorRoots

std::vector<Complex> Bairstow(const Coefs& descending) {
  const std::optional<std::vector<Complex>> r = QuadraticFactorRoots(descending);
  EXPECT_TRUE(r.has_value());
  return r.value_or(std::vector<Complex>{});
}

TEST(QuadraticFactorRoots, MikhailovExamples) {
  const long double r2 = std::sqrt(2.0L);
  // U = 1 - w^2 of s^2 + 2s + 1; U = 1 - 2w^2 and V = 2w - w^3 of s^3 + 2s^2 + 2s + 1.
  ExpectSameRoots(Bairstow({-1, 0, 1}), {{1, 0}, {-1, 0}}, 1e-12L);
  ExpectSameRoots(Bairstow({-1, 0, 2, 0}), {{0, 0}, {r2, 0}, {-r2, 0}}, 1e-12L);
  ExpectSameRoots(Bairstow({-2, 0, 1}), {{1 / r2, 0}, {-1 / r2, 0}}, 1e-12L);
  // V = w - w^3 of s^3 + s^2 + s + 1.
  ExpectSameRoots(Bairstow({-1, 0, 1, 0}), {{0, 0}, {1, 0}, {-1, 0}}, 1e-12L);
}

TEST(QuadraticFactorRoots, LowDegreesAndZeros) {
  ExpectSameRoots(Bairstow({2, 4}), {{-2, 0}}, 0);
  ExpectSameRoots(Bairstow({1, 2, 5}), {{-1, 2}, {-1, -2}}, 1e-15L);
  ExpectSameRoots(Bairstow({0, 0, 1, 3, 2}), {{-1, 0}, {-2, 0}}, 1e-15L);
  ExpectSameRoots(Bairstow({1, 0, 0, 0}), {{0, 0}, {0, 0}, {0, 0}}, 0);
  EXPECT_TRUE(Bairstow({0, 0, 3}).empty());
  EXPECT_TRUE(Bairstow({}).empty());
}

std::vector<Complex> BairstowOfRoots(const std::vector<Complex>& roots) {
  Coefs c = FromRoots(roots);
  std::reverse(c.begin(), c.end());
  return Bairstow(c);
}

TEST(QuadraticFactorRoots, KnownRootSets) {
  const std::vector<std::vector<Complex>> cases{
      {{1, 0}, {2, 0}, {3, 0}},
      {{-1, 0}, {-1, 2}, {0.5L, 0.5L}},
      {{0, 3}, {0, 1}, {-2, 0}, {5, 0}, {-0.1L, 0}},
      {{-1, 0}, {-1, 0}, {-1, 0}, {2, 0}},
      {{0.001L, 0}, {1000, 0}, {-1, 1}},
  };
  for (const std::vector<Complex>& roots : cases) {
    SCOPED_TRACE(testing::Message() << "degree " << WithConjugates(roots).size());
    ExpectSameRoots(BairstowOfRoots(roots), WithConjugates(roots), 1e-4L);
  }
}

// Re and Im of (1 + jw)^30 in powers of w: C(30, k) j^k split by k mod 4.
void SplitOfOnePlusJwTo30(Coefs& u, Coefs& v) {
  u.assign(31, 0.0L);
  v.assign(31, 0.0L);
  long double binomial = 1;
  for (int k = 0; k <= 30; ++k) {
    const long double sign = (k % 4 < 2) ? 1 : -1;
    (k % 2 == 0 ? u : v)[static_cast<std::size_t>(k)] = sign * binomial;
    binomial = binomial * (30 - k) / (k + 1);
  }
  std::reverse(u.begin(), u.end());
  std::reverse(v.begin(), v.end());
}

TEST(QuadraticFactorRoots, DegreeThirtyFrequencyParts) {
  // (1 + jw)^30 = (1 + w^2)^15 exp(30j atan w): the real part vanishes at
  // w = tan((2k + 1) pi / 60), the imaginary part at w = tan(k pi / 30).
  Coefs u;
  Coefs v;
  SplitOfOnePlusJwTo30(u, v);
  std::vector<Complex> uRoots;
  for (int k = -15; k <= 14; ++k) {
    uRoots.emplace_back(std::tan((2 * k + 1) * kPi / 60), 0);
  }
  std::vector<Complex> vRoots;
  for (int k = -14; k <= 14; ++k) {
    vRoots.emplace_back(std::tan(k * kPi / 30), 0);
  }
  ExpectSameRoots(Bairstow(u), uRoots, 1e-6L);
  v.erase(v.begin());  // degree 29: the w^30 coefficient is 0
  ExpectSameRoots(Bairstow(v), vRoots, 1e-6L);
}

TEST(QuadraticFactorRoots, DegreeThirtyRootsOfUnityAndMixed) {
  Coefs unity(31, 0.0L);
  unity.front() = 1;
  unity.back() = -1;
  std::vector<Complex> expected;
  expected.reserve(30);
  for (int k = 0; k < 30; ++k) {
    expected.push_back(std::polar(1.0L, 2 * kPi * k / 30));
  }
  for (Complex& z : expected) {
    if (std::fabs(z.imag()) < 1e-15L) z.imag(0);
  }
  ExpectSameRoots(Bairstow(unity), expected, 1e-6L);

  std::vector<Complex> mixed;
  mixed.reserve(20);
  for (int k = 0; k < 10; ++k) {
    mixed.emplace_back(-0.5L - 0.3L * k, 0);
  }
  for (int k = 0; k < 10; ++k) {
    mixed.emplace_back(-0.2L * (k + 1), 0.4L + 0.25L * k);
  }
  ExpectSameRoots(BairstowOfRoots(mixed), WithConjugates(mixed), 1e-4L);
}

}  // namespace
}  // namespace zarvex
