#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ui/curve.h"

namespace zarvex {

// The crosshair of the viewer steps through the points of the current curve; these are its
// moves, apart from any window.

enum class TraceKey { kDown, kUp, kTab, kEnter };

// The point index after one key, for a curve of `count` points: Down and Up step by one within
// the curve; Tab jumps a tenth of the curve ahead while the crosshair is short of the last
// tenth; Enter steps up, or down from the last point.
int TraceStep(int index, int count, TraceKey key);

inline constexpr std::string_view kTooFewPointsText = "Malovato bydet!";
inline constexpr std::string_view kMagnifierName = "Magnifer";

// The stretch the magnifier shows between two marked points (in either order): the points from
// the lower index up to, not including, the higher one. nullopt when the marks are less than two
// points apart, where the viewer says kTooFewPointsText.
std::optional<Curve> MagnifiedCurve(const Curve& curve, int firstMark, int secondMark,
                                    std::string_view name = kMagnifierName);

}  // namespace zarvex
