#pragma once

#include <optional>
#include <vector>

#include "core/analysis/characteristic_polynomial.h"
#include "core/analysis/frequency_band.h"
#include "core/numeric/polynom.h"
#include "core/ui/curve.h"
#include "core/ui/ui.h"

namespace zarvex {

// Q(jw) = U(w) + j V(w), coefficients ascending in w.
struct MikhailovParts {
  std::vector<long double> u;
  std::vector<long double> v;
};
MikhailovParts MikhailovSplit(const Polynom& q);

struct MikhailovResult {
  bool rootsFound = false;
  std::vector<long double> a;  // real roots >= 0 of U, ascending
  std::vector<long double> b;  // real roots >= 0 of V, ascending (0 among them)
  bool interlaced = false;     // b1 < a1 < b2 < a2 < ... with the counts that allows
  // Q(j0) = b0 on the positive real axis and V rising from there, for Q with a positive leading
  // coefficient: without it an interlaced godograph may still turn the wrong way (s^2 - s + 1).
  bool startsRight = false;
  CriterionReport report;
};

// The algebraic form of the criterion on q with its leading coefficient made positive; nullopt
// above kMaxCriterionDegree.
std::optional<MikhailovResult> MikhailovCriterion(const Polynom& q);

// The godograph "Indicator": X = U(w), Y = V(w) over the sweep.
Curve MikhailovGodograph(const Polynom& q, const FrequencySweep& sweep);

// "Mikhailov method": the verdict into the result area, then the band dialog (offered afresh
// with 0, 2, 0.01 each time) and the godograph in the viewer. A polynomial above degree 30 gets
// a message instead.
void RunMikhailovMethod(Ui& ui, const Polynom& q);

}  // namespace zarvex
