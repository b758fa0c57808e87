/*
 * Judges the stability of a polynomial by building the first column of its Routh table and
 * counting the sign changes down it. RunRouthCriterion calls RouthCriterion, which trims the
 * polynomial, has RouthFirstColumn compute the cells and turns them into report lines.
 * RouthRightRootCount gives the verdict only when the table was not stopped by a near-zero pivot.
 */
#include "core/analysis/routh.h"

#include <cmath>
#include <string>

#include "core/numeric/real6.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

long double Stored(long double x) {
  return Real6::Round(x);
}

}  // namespace

RouthColumn RouthFirstColumn(const Polynom& q) {
  const int n = q.HasArray() ? q.degree : 0;
  // Coefficient of power i, zero outside 0..n, so the rows can be filled past their last real
  // entry.
  const auto b = [&q, n](int i) -> long double {
    return i >= 0 && i <= n && q.HasArray()
               ? static_cast<long double>(q.coef[static_cast<std::size_t>(i)])
               : 0.0L;
  };
  // For s^3 + 2s^2 + 3s + 4 the width is 3 and the rows start as 1 3 0 and 2 4 0; the zero at the
  // end is what the step reads at c + 1.
  const auto width = static_cast<std::size_t>(n / 2 + 2);
  // Only the two rows the next one is built from are needed.
  std::vector<long double> upper(width, 0.0L);
  std::vector<long double> lower(width, 0.0L);
  for (std::size_t c = 0; c < width; ++c) {
    upper[c] = b(n - 2 * static_cast<int>(c));
    lower[c] = b(n - 1 - 2 * static_cast<int>(c));
  }
  RouthColumn column;
  column.cells.reserve(static_cast<std::size_t>(n) + 1);
  column.cells.push_back(upper[0]);
  if (n >= 1) column.cells.push_back(lower[0]);
  std::vector<long double> next(width, 0.0L);
  for (int j = 1; j <= n - 1; ++j) {
    if (std::fabs(lower[0]) <= kRouthZeroPivot) {
      column.stopped = true;
      return column;
    }
    // In that example r = 1 / 2 gives next[0] = 3 - 0.5 * 4 = 1, then r = 2 / 1 gives 4, so the
    // column is 1 2 1 4.
    const long double r = Stored(upper[0] / lower[0]);
    for (std::size_t c = 0; c + 1 < width; ++c) {
      next[c] = Stored(upper[c + 1] - Stored(r * lower[c + 1]));
    }
    next[width - 1] = 0.0L;
    // The old lower row becomes upper, the new row becomes lower, and the old upper row is left as
    // scratch space for the next pass.
    std::swap(upper, lower);
    std::swap(lower, next);
    column.cells.push_back(lower[0]);
  }
  return column;
}

int RouthRightRootCount(const RouthColumn& column) {
  if (column.stopped) return -1;
  int changes = 0;
  for (std::size_t j = 1; j < column.cells.size(); ++j) {
    // Cells 1, -2, 3 give two changes.
    if (!(column.cells[j] * column.cells[j - 1] > 0.0L)) ++changes;
  }
  return changes;
}

std::optional<RouthResult> RouthCriterion(const Polynom& q) {
  const std::optional<Polynom> trimmed = TrimmedPolynomial(q);
  if (!trimmed) return std::nullopt;
  RouthResult result;
  result.column = RouthFirstColumn(*trimmed);
  std::vector<std::string>& lines = result.report.lines;
  lines = {"By Rauth:", "Elements of the first column :"};
  for (std::size_t i = 0; i < result.column.cells.size(); ++i) {
    lines.push_back("Next :  N" + FormatFixed(static_cast<long double>(i + 1), 2, 0) + " =" +
                    FormatFixed(result.column.cells[i], 10, 5));
  }
  if (result.column.stopped) {
    lines.emplace_back("It is impossible to determine stability");
    return result;
  }
  result.rightRoots = RouthRightRootCount(result.column);
  lines.push_back("Number of right roots:" + std::to_string(*result.rightRoots));
  result.report.stable = *result.rightRoots == 0;
  lines.emplace_back(result.report.stable ? "Sistem is stable" : "Sistem is unstable");
  return result;
}

void RunRouthCriterion(Ui& ui, const Polynom& q) {
  const std::optional<RouthResult> result = RouthCriterion(q);
  if (!result) {
    ui.ErrorBox(kDegreeTooHighMessage);
    return;
  }
  ShowCriterionReport(ui, result->report, true);
}

}  // namespace zarvex
