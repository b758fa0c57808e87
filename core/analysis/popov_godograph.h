#pragma once

#include <cstddef>
#include <optional>

#include "core/analysis/frequency_band.h"
#include "core/numeric/polynom.h"
#include "core/ui/curve.h"
#include "core/ui/ui.h"

namespace zarvex {

// The abscissa at `ordinate` of the straight line through points l and u of the curve; nullopt
// when the two points lie at the same height (the line never crosses that ordinate, or is it).
std::optional<long double> ChordIntercept(const Curve& curve, std::size_t l, std::size_t u,
                                          long double ordinate = 0.0L);

// The modified godograph X = Re W(jw), Y = w Im W(jw) ("Godograf"; frequencies where
// |Q(jw)|^2 = 0 give no point) and, when the curve has a point above the real axis and its
// leftmost point below the axis is below it, the supporting "Line" of five points: the chord at
// the lowest ordinate, the lower point, the crossing with the real axis, the upper point, the
// chord at the highest ordinate.
struct PopovGodographCurves {
  Curve godograph;
  std::optional<Curve> line;
  long double intercept = 0.0L;  // the line's crossing with the real axis, when there is a line
};
PopovGodographCurves ComputePopovGodograph(const Polynom& p, const Polynom& q,
                                           const FrequencySweep& sweep);

// The graph kind the modified godograph is titled with.
inline constexpr int kPopovGraphKind = 14;

// "Modif Godograf Popova": asks the band, then shows the curve and its line under `graphKind`.
void PopovGodograph(Ui& ui, FrequencyBand& band, const Polynom& p, const Polynom& q, int graphKind);

}  // namespace zarvex
