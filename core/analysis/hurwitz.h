#pragma once

#include <optional>
#include <vector>

#include "core/analysis/characteristic_polynomial.h"
#include "core/numeric/polynom.h"
#include "core/numeric/real6.h"
#include "core/ui/ui.h"

namespace zarvex {

// Determinants this close to zero count as zero: the border of stability.
inline constexpr long double kHurwitzZero = 1e-6L;

using RealMatrix = std::vector<std::vector<Real6>>;

// The determinant of the leading k x k block, by elimination with complete pivoting; every
// intermediate value is rounded to the stored format. A block with no non-zero pivot left is 0.
long double HurwitzMinor(RealMatrix matrix, int k);

// The n x n Hurwitz matrix of q: entry (i, j), counted from 1, is a(2j - i) with a0 the leading
// coefficient, and 0 outside 0..n.
RealMatrix HurwitzMatrix(const Polynom& q);

struct HurwitzResult {
  enum class Verdict { kStable, kBorder, kUnstable };
  std::vector<long double> determinants;  // det_1..det_n, near-zero ones set to 0
  Verdict verdict = Verdict::kStable;
  CriterionReport report;
};

// The criterion on q with a positive leading coefficient (a negative one is turned first);
// nullopt above kMaxCriterionDegree.
std::optional<HurwitzResult> HurwitzCriterion(const Polynom& q);

// "Gurvitz method": the working into the result area and the verdict into an information box;
// a polynomial above degree 30 gets a message instead.
void RunHurwitzCriterion(Ui& ui, const Polynom& q);

}  // namespace zarvex
