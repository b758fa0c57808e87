#include "core/analysis/polynomial_matrix.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvex {
namespace {

// A matrix from rows of ascending coefficient lists; an empty list is a structural zero.
PolyMatrix Matrix(const std::vector<std::vector<std::vector<long double>>>& rows) {
  PolyMatrix m(static_cast<int>(rows.size()));
  for (int r = 1; r <= m.Size(); ++r) {
    for (int c = 1; c <= m.Size(); ++c) {
      const auto& entry = rows[std::size_t(r - 1)][std::size_t(c - 1)];
      if (!entry.empty()) m.At(r, c) = MakePolynom(entry);
    }
  }
  return m;
}

std::vector<long double> Coefficients(const Polynom& p) {
  std::vector<long double> out;
  for (int i = 0; i <= p.degree; ++i)
    out.push_back(PolyCoef(p, i));
  return out;
}

struct DeterminantCase {
  const char* what;
  std::vector<std::vector<std::vector<long double>>> rows;
  std::vector<long double> expected;
};

TEST(PolyMatrixDeterminantTest, MatchesHandExpansions) {
  const std::vector<DeterminantCase> cases = {
      {"single entry", {{{4, 0, 2}}}, {4, 0, 2}},
      // 2(3*4 - 1*1) - 1(1*4 - 0) = 18.
      {"tridiagonal numbers", {{{2}, {1}, {}}, {{1}, {3}, {1}}, {{}, {1}, {4}}}, {18}},
      // A cyclic shift is an even permutation, one swap an odd one.
      {"cyclic shift", {{{}, {1}, {}}, {{}, {}, {1}}, {{1}, {}, {}}}, {1}},
      {"one swap", {{{}, {1}, {}}, {{1}, {}, {}}, {{}, {}, {1}}}, {-1}},
      // (s + 1) s - 2 * 3 = s^2 + s - 6.
      {"polynomial entries", {{{1, 1}, {2}}, {{3}, {0, 1}}}, {-6, 1, 1}},
      // The two products cancel: the zero polynomial.
      {"singular", {{{1, 1}, {1, 1}}, {{2}, {2}}}, {0}},
      // Structural zeros everywhere in a row leave no term at all.
      {"empty row", {{{}, {}}, {{1}, {1}}}, {0}},
  };
  for (const DeterminantCase& c : cases) {
    EXPECT_EQ(Coefficients(PolyMatrixDeterminant(Matrix(c.rows))), c.expected) << c.what;
  }
}

TEST(PolyMatrixDeterminantTest, NoRowsAtAllIsTheConstantOne) {
  EXPECT_EQ(Coefficients(PolyMatrixDeterminant(PolyMatrix(0))), (std::vector<long double>{1}));
}

}  // namespace
}  // namespace zarvex
