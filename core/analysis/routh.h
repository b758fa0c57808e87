#pragma once

#include <optional>
#include <vector>

#include "core/analysis/characteristic_polynomial.h"
#include "core/numeric/polynom.h"
#include "core/ui/ui.h"

namespace zarvex {

// A pivot this close to zero ends the Routh table.
inline constexpr long double kRouthZeroPivot = 1e-7L;

// The first column of the Routh table of q (highest power first), each cell rounded to the
// stored format after every step. `stopped` when a pivot came within kRouthZeroPivot of zero;
// the column then ends with that pivot.
struct RouthColumn {
  std::vector<long double> cells;
  bool stopped = false;
};
RouthColumn RouthFirstColumn(const Polynom& q);

// Sign changes down a finished column (a zero counts as a change), or -1 for a stopped one:
// the right-root count the D-decomposition paints.
int RouthRightRootCount(const RouthColumn& column);

struct RouthResult {
  RouthColumn column;
  std::optional<int> rightRoots;  // not counted when the table stopped
  CriterionReport report;
};

// nullopt above kMaxCriterionDegree.
std::optional<RouthResult> RouthCriterion(const Polynom& q);

// "Rauth method": the working into the result area and the verdict into an information box;
// a polynomial above degree 30 gets a message instead.
void RunRouthCriterion(Ui& ui, const Polynom& q);

}  // namespace zarvex
