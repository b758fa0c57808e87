#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/analysis/d_decomposition.h"
#include "core/ui/ui.h"

namespace zarvex {

inline constexpr const char* kNeedTwoVariedMessage =
    "The number of the checked coefficients must be 2";
// The largest grid side a dialog accepts: beyond it a run would take hours.
inline constexpr int kMaxDDecompositionCells = 1000;
inline constexpr const char* kTooManyCellsMessage = "At most 1000 cells a side";

// The method up to the picture: checks that exactly two parameters are varied (their listed
// names, first x then y), asks the rectangle and the grid (both kept in `area`), and computes
// every cell with a progress display; Esc stops it. nullopt when nothing is to be drawn.
// `workers` (optional) share the cells out over threads as ComputeDDecomposition describes.
std::optional<DDecompositionMap> RunDDecomposition(Ui& ui, DDecompositionArea& area,
                                                   const std::vector<std::string>& variedNames,
                                                   const CharacteristicAt& characteristic,
                                                   std::span<const CharacteristicAt> workers = {});

}  // namespace zarvex
