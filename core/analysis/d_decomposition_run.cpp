/*
 * Gathers the input for a two-parameter map through dialogs, then computes the cells under a
 * progress display. The rectangle is asked before the grid, and accepted values are written to the
 * caller's `area`, which also supplies the values the dialogs open with. Cancelling either dialog
 * ends the run without a map, but a rectangle already accepted stays in `area` when the grid
 * dialog is cancelled.
 */
#include "core/analysis/d_decomposition_run.h"

#include <cmath>

namespace zarvex {
namespace {

bool AskRectangle(Ui& ui, DDecompositionArea& area, const std::string& nameX,
                  const std::string& nameY) {
  ParameterRequest request;
  request.count = 4;
  request.marksEnabled = false;
  request.Row(1) = {nameX + "(begin)", area.xBegin, 0};
  request.Row(2) = {nameX + "(end)", area.xEnd, 0};
  request.Row(3) = {nameY + "(begin)", area.yBegin, 0};
  request.Row(4) = {nameY + "(end)", area.yEnd, 0};
  // The comparisons are negated instead of written as >=, so a NaN bound brings the dialog back
  // too. `area` is not touched until both pairs pass.
  do {
    if (!ui.AskParameters(request)) return false;
  } while (!(request.Row(1).value < request.Row(2).value) ||
           !(request.Row(3).value < request.Row(4).value));
  area.xBegin = request.Row(1).value;
  area.xEnd = request.Row(2).value;
  area.yBegin = request.Row(3).value;
  area.yEnd = request.Row(4).value;
  return true;
}

bool AskGrid(Ui& ui, DDecompositionArea& area) {
  ParameterRequest request;
  request.count = 2;
  request.marksEnabled = false;
  request.Row(1) = {"Num. of X", static_cast<long double>(area.numX), 0};
  request.Row(2) = {"Num. of Y", static_cast<long double>(area.numY), 0};
  for (;;) {
    if (!ui.AskParameters(request)) return false;
    // Rounding precedes the range tests: 0.4 becomes 0 and is asked again without a message, 0.5
    // becomes 1 and is accepted, and 1000.4 becomes 1000 and still fits.
    const long double x = std::round(static_cast<long double>(request.Row(1).value));
    const long double y = std::round(static_cast<long double>(request.Row(2).value));
    if (!(x > 0.0L) || !(y > 0.0L)) continue;
    // Compared as long double before the casts below, because converting a value outside the range
    // of int is undefined.
    if (x > kMaxDDecompositionCells || y > kMaxDDecompositionCells) {
      ui.InfoBox(kTooManyCellsMessage);
      continue;
    }
    area.numX = static_cast<int>(x);
    area.numY = static_cast<int>(y);
    return true;
  }
}

}  // namespace

std::optional<DDecompositionMap> RunDDecomposition(Ui& ui, DDecompositionArea& area,
                                                   const std::vector<std::string>& variedNames,
                                                   const CharacteristicAt& characteristic,
                                                   std::span<const CharacteristicAt> workers) {
  if (variedNames.size() != 2) {
    ui.InfoBox(kNeedTwoVariedMessage);
    return std::nullopt;
  }
  if (!AskRectangle(ui, area, variedNames[0], variedNames[1])) return std::nullopt;
  if (!AskGrid(ui, area)) return std::nullopt;
  // Returning false stops the computation, so Esc is polled on each call, after pending events
  // have been processed.
  const auto cellDone = [&ui](int done, int total) {
    ui.Progress(static_cast<double>(done) / total, "D - Composition");
    ui.ProcessEvents();
    return ui.PollKey() != key::kEscape;
  };
  std::optional<DDecompositionMap> map =
      ComputeDDecomposition(area, characteristic, cellDone, workers);
  ui.Progress(-1.0, "");
  return map;
}

}  // namespace zarvex
