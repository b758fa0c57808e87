#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/analysis/transfer_function.h"

namespace zarvex::testing {

inline std::string Show(const Polynom& p) {
  std::string text;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i) {
    text += (i == 0 ? "" : " + ") + std::to_string(static_cast<double>(PolyCoef(p, i)));
    if (i > 0) text += " s^" + std::to_string(i);
  }
  return text;
}

// P / Q equals expectedP / expectedQ as rational functions: P * expectedQ == expectedP * Q, and
// Q is not the zero polynomial. No common factor has to be cancelled for this to hold.
inline ::testing::AssertionResult SameRational(const TransferFunction& tf, const Polynom& expectedP,
                                               const Polynom& expectedQ) {
  Polynom left;
  Polynom right;
  PolyProduct(left, tf.numerator, expectedQ);
  PolyProduct(right, expectedP, tf.denominator);
  bool qZero = true;
  for (int i = 0; i <= tf.denominator.degree; ++i)
    qZero = qZero && PolyCoef(tf.denominator, i) == 0.0L;
  const auto show = [&] {
    return "P = " + Show(tf.numerator) + ", Q = " + Show(tf.denominator) +
           "; expected P = " + Show(expectedP) + ", Q = " + Show(expectedQ);
  };
  if (qZero) return ::testing::AssertionFailure() << "Q is zero; " << show();
  const int n = std::max(left.degree, right.degree);
  for (int i = 0; i <= n; ++i) {
    const long double a = i <= left.degree ? PolyCoef(left, i) : 0.0L;
    const long double b = i <= right.degree ? PolyCoef(right, i) : 0.0L;
    if (std::fabs(a - b) > 1e-9L * std::max({1.0L, std::fabs(a), std::fabs(b)})) {
      return ::testing::AssertionFailure() << "differ at s^" << i << "; " << show();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zarvex::testing
