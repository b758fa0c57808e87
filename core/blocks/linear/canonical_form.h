#pragma once

#include <span>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

// The observable canonical state form of B(p) / A(p) with n states (n the degree of A):
//   y = x_n + c_n u,  x_1' = -d_0 x_n + c_0 u,  x_l' = x_(l-1) - d_(l-1) x_n + c_(l-1) u,
// where d_j = A_j / A_n, c_n = B_n / A_n and c_j = (B_j - A_j c_n) / A_n, B taken to degree n.
// A denominator whose leading coefficients are 0 is taken at its true degree; the states above
// it then stay where they start. A numerator of higher degree than that has no state form: its
// terms above the degree are left out.
class ObservableCanonicalForm {
 public:
  void Build(const Polynom& numerator, const Polynom& denominator);

  // The number of states that move.
  [[nodiscard]] int Order() const { return order_; }
  [[nodiscard]] long double Output(std::span<const long double> x, long double u) const;
  // Fills derivative[0 .. x.size() - 1]. x holds at least Order() states.
  void Derivative(std::span<const long double> x, long double u,
                  std::span<long double> derivative) const;

 private:
  int order_ = 0;
  std::vector<long double> d_;        // d_0 .. d_(order - 1)
  std::vector<long double> c_{0.0L};  // c_0 .. c_order
};

}  // namespace zarvex
