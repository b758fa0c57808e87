/*
 * Checks the polynomial records, whose coefficients are stored lowest power first, from creation
 * and arithmetic to the split at s = jw and the Routh stability test. Most tests build a record
 * with MakePolynom, apply an operation and compare the whole coefficient list through Coefs. The
 * last test uses the same record as a list of numbers, with its elements from index 1 on and index
 * 0 left at zero.
 */
#include "core/numeric/polynom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric/errors.h"

namespace zarvex {
namespace {

// Copies the whole array, so comparing the result checks the length, degree + 1, as well as the
// values.
std::vector<long double> Coefs(const Polynom& p) {
  std::vector<long double> out;
  for (const Real6& c : p.coef)
    out.push_back(c);
  return out;
}

using V = std::vector<long double>;

TEST(PolynomTest, FreshCreatedAndFreedRecords) {
  Polynom p;
  PolyInit(p);
  EXPECT_EQ(p.degree, 0);
  EXPECT_FALSE(p.HasArray());
  PolyCreate(p, 3);
  EXPECT_EQ(Coefs(p), (V{0, 0, 0, 0}));
  PolyFree(p);
  EXPECT_EQ(p.degree, 3);  // the degree outlives the array
  EXPECT_FALSE(p.HasArray());
  // A degree of 256 is refused with an exception.
  EXPECT_THROW(PolyCreate(p, 256), RangeError);
}

TEST(PolynomTest, CoefficientAboveTheDegreeIsARangeError) {
  const Polynom p = MakePolynom({1, 2, 3});
  EXPECT_EQ(PolyCoef(p, 2), 3);
  EXPECT_THROW(PolyCoef(p, 3), RangeError);
  // A record without an array refuses even index 0, though its degree is 0.
  Polynom empty;
  EXPECT_THROW(PolyCoef(empty, 0), RangeError);
}

TEST(PolynomTest, EvaluatesByHorner) {
  const Polynom p = MakePolynom({1, -3, 0, 2});  // 1 - 3x + 2x^3
  // From the highest power down: 2, then 2 * 2 + 0 = 4, 4 * 2 - 3 = 5 and 5 * 2 + 1 = 11.
  EXPECT_EQ(PolyEval(p, 2), 11);
  EXPECT_EQ(PolyEval(p, -1), 2);
  EXPECT_EQ(PolyEval(p, 0), 1);
}

TEST(PolynomTest, AddNormalisesTheResult) {
  struct Case {
    V p, q, sum;
  };
  const Case cases[] = {
      {{1, 1}, {0, -1}, {1}},       // 1 + s and -s
      {{1, 1}, {-1, -1}, {0}},      // the zero polynomial stays degree 0
      {{1}, {0, 0, 2}, {1, 0, 2}},  // q of higher degree gives its degree
      {{1, 2, 3}, {1, 1}, {2, 3, 3}},
  };
  for (const auto& c : cases) {
    Polynom p = MakePolynom(c.p);
    PolyAdd(p, MakePolynom(c.q));
    EXPECT_EQ(Coefs(p), c.sum);
    // The degree must shrink or grow with the array: 1 + s plus -s has to end at degree 0.
    EXPECT_EQ(p.degree, static_cast<int>(c.sum.size()) - 1);
  }
}

TEST(PolynomTest, MultiplyAndProduct) {
  Polynom p = MakePolynom({1, 1});  // (1 + s)(2 - s + s^2) = 2 + s + 0 s^2 + s^3
  PolyMul(p, MakePolynom({2, -1, 1}));
  EXPECT_EQ(Coefs(p), (V{2, 1, 0, 1}));

  Polynom target;
  // The degrees simply add, 1 + 1 = 2, so the zero leading coefficients survive; PolyMul below
  // strips them from the same factors.
  PolyProduct(target, MakePolynom({1, 0}), MakePolynom({3, 0}));  // not normalised
  EXPECT_EQ(Coefs(target), (V{3, 0, 0}));
  Polynom normalised = MakePolynom({1, 0});
  PolyMul(normalised, MakePolynom({3, 0}));
  EXPECT_EQ(Coefs(normalised), (V{3}));
}

TEST(PolynomTest, ShapeChangingOperations) {
  // The steps on p build on one another up to its next assignment, so their order matters.
  Polynom p = MakePolynom({2, 4});
  PolyMonic(p);
  EXPECT_EQ(Coefs(p), (V{0.5, 1}));

  p = MakePolynom({3, 0, 6, 0, 0});  // leading zeros are dropped before dividing
  PolyMonic(p);
  EXPECT_EQ(Coefs(p), (V{0.5, 0, 1}));

  p = MakePolynom({1, 2, 3});
  PolyReverse(p);
  EXPECT_EQ(Coefs(p), (V{3, 2, 1}));
  PolyMulS(p);
  EXPECT_EQ(Coefs(p), (V{0, 3, 2, 1}));
  PolyDivS(p);
  // The first division undoes PolyMulS; the second drops the constant 3, leaving {2, 1}, so a
  // nonzero remainder is lost without an error.
  PolyDivS(p);
  EXPECT_EQ(Coefs(p), (V{2, 1}));

  Polynom constant = MakePolynom({5});
  EXPECT_THROW(PolyDivS(constant), RangeError);

  p = MakePolynom({1, 2, 3, 4, 5});
  // Keeps the coefficients of s^0, s^2 and s^4 and packs them together, so degree 4 becomes 2.
  PolyEvenPart(p);
  EXPECT_EQ(Coefs(p), (V{1, 3, 5}));

  Polynom d;
  PolyDerivative(d, MakePolynom({7, 1, 3, 2}));  // 1 + 6s + 6s^2
  EXPECT_EQ(Coefs(d), (V{1, 6, 6}));
  PolyDerivative(d, MakePolynom({7}));
  EXPECT_EQ(Coefs(d), (V{0}));

  p = MakePolynom({1, -2, 3});
  PolyNegate(p);
  EXPECT_EQ(Coefs(p), (V{-1, 2, -3}));
  PolyScale(p, 0.5L);
  EXPECT_EQ(Coefs(p), (V{-0.5, 1, -1.5}));

  Polynom copy;
  PolyCopy(copy, p);
  // Clearing p shows that the copy has its own array; p itself keeps its degree.
  PolyZero(p);
  EXPECT_EQ(Coefs(copy), (V{-0.5, 1, -1.5}));
  EXPECT_EQ(Coefs(p), (V{0, 0, 0}));
  // Fills only the places p already has: at degree 2 it takes 9, 8, 7 and leaves out the 6.
  PolyCopyCoefs(p, MakePolynom({9, 8, 7, 6}));
  EXPECT_EQ(Coefs(p), (V{9, 8, 7}));
}

TEST(PolynomTest, SplitAtImaginaryArgument) {
  struct Case {
    V p, u, v;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, {1, 0, -3}, {0, 2, 0, -4}},  // U = 1 - 3w^2, V = 2w - 4w^3
      {{1, 2, 3, 4, 5}, {1, 0, -3, 0, 5}, {0, 2, 0, -4}},
      {{7}, {7}, {0}},
      {{1, 1, 1, 1, 1, 1}, {1, 0, -1, 0, 1}, {0, 1, 0, -1, 0, 1}},
  };
  for (const auto& c : cases) {
    Polynom u;
    Polynom v;
    // Even powers go to U and odd ones to V, with signs from j^2 = -1 and j^3 = -j; the places
    // between stay zero, and a constant gives V = {0}.
    PolySplitJw(MakePolynom(c.p), u, v);
    EXPECT_EQ(Coefs(u), c.u);
    EXPECT_EQ(Coefs(v), c.v);
  }
}

TEST(PolynomTest, SplitAgreesWithComplexEvaluation) {
  const Polynom p = MakePolynom({0.5, -1.25, 2, 3.5, -0.75, 1});
  Polynom u;
  Polynom v;
  PolySplitJw(p, u, v);
  const long double w = 1.7L;
  // p(jw) by powers of j computed independently.
  long double re = 0;
  long double im = 0;
  // The powers of j repeat after four, 1, j, -1, -j, so the term of power 5 uses entry 1 and adds
  // to the imaginary part.
  const long double powersRe[4] = {1, 0, -1, 0};
  const long double powersIm[4] = {0, 1, 0, -1};
  for (int i = 0; i <= p.degree; ++i) {
    re += PolyCoef(p, i) * std::pow(w, i) * powersRe[i % 4];
    im += PolyCoef(p, i) * std::pow(w, i) * powersIm[i % 4];
  }
  EXPECT_NEAR(static_cast<double>(PolyEval(u, w)), static_cast<double>(re), 1e-12);
  EXPECT_NEAR(static_cast<double>(PolyEval(v, w)), static_cast<double>(im), 1e-12);
}

TEST(PolynomTest, RouthTest) {
  struct Case {
    V p;
    bool stable;
  };
  // {1, 1, 1, 1} is (s + 1)(s^2 + 1), whose Routh pivot is 1 * 1 - 1 * 1 = 0. {1, 3, 3, 1, 1} also
  // meets a zero pivot, 1 * 3 - 1 * 3. A nonzero constant has no roots and counts as stable.
  const Case cases[] = {
      {{1, 1, 1}, true},         // s^2 + s + 1
      {{1, -1, 1}, false},       // s^2 - s + 1
      {{1, 1, 1, 1}, false},     // roots on the imaginary axis: zero pivot
      {{1, 2, 2, 1}, true},      // (s + 1)(s^2 + s + 1)
      {{6, 11, 6, 1}, true},     // (s + 1)(s + 2)(s + 3)
      {{1, 3, 3, 1, 1}, false},  // all coefficients positive, yet unstable
      {{1, 4, 6, 4, 1}, true},   // (s + 1)^4
      {{-1, 1}, false},         {{5}, true},
  };
  for (const auto& c : cases) {
    Polynom p = MakePolynom(c.p);
    EXPECT_EQ(PolyRouthTest(p), c.stable) << ::testing::PrintToString(c.p);
  }
}

TEST(PolynomTest, SequenceOperations) {
  Polynom list;
  PolyInit(list);
  for (const long double x : {3.0L, -1.0L, 0.0L, 2.0L, 5.0L})
    PolyAppend(list, x);
  EXPECT_EQ(Coefs(list), (V{0, 3, -1, 0, 2, 5}));
  // The smallest element is -1, and its index counts from the unused slot 0.
  EXPECT_EQ(PolyMinIndex(list), 2);

  Polynom sorted;
  PolyCopy(sorted, list);
  PolySortPositive(sorted);
  EXPECT_EQ(Coefs(sorted), (V{0, 2, 3, 5}));

  Polynom roots = MakePolynom({0, 4, -9, 9, 0.25});
  // Drops -9 and takes the roots of the rest in their given order, without sorting them.
  PolySqrtPositive(roots);
  EXPECT_EQ(Coefs(roots), (V{0, 2, 3, 0.5}));

  Polynom none = MakePolynom({0, -1, -2});
  PolySortPositive(none);
  // With no positive element left, the array is released rather than kept with slot 0 alone.
  EXPECT_FALSE(none.HasArray());
  // An element as large as 1e37 is not taken as a minimum, and the answer 0 then points to no
  // element.
  EXPECT_EQ(PolyMinIndex(MakePolynom({0, 1e37L})), 0);
}

}  // namespace
}  // namespace zarvex
