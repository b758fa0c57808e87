#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

class Session;

inline constexpr std::string_view kWhereIsNonlinearText = "Где нелинейный блок ?";
inline constexpr std::string_view kOnlyAboveSecondOrderText = " Only for n > 2 ";

// A point of the modified (Popov) hodograph U = Re W(jw), V = w Im W(jw).
struct PopovPoint {
  long double omega = 0.0L;
  long double u = 0.0L;
  long double v = 0.0L;
};

// A Popov line: through (x, 0) at the angle theta (0 < theta < pi) to the U axis.
struct PopovLine {
  long double x = 0.0L;
  long double theta = 0.0L;
};

// The lowest crossing of the negative real axis by a chord between two points on opposite sides
// of it, or by a point on the axis itself (then the line is the hodograph's tangent there, given
// by `tangentAngle` for that point). nullopt (the no-chord case) when nothing crosses below 0.
std::optional<PopovLine> LowestChordCrossing(const std::vector<PopovPoint>& points,
                                             const std::vector<long double>& tangentAngle);

struct PopovResult {
  enum class Status { kFound, kUnbounded, kNoExtremum, kLowOrder };
  Status status = Status::kFound;
  long double k = 0.0L;            // Kkrit when found
  PopovLine line;                  // the last Popov line
  std::vector<PopovPoint> points;  // every hodograph point the construction used
  int iterations = 0;
};

// Kkrit for the linear part W = numerator / denominator (the loop's sign already taken out).
PopovResult PopovKkrit(const Polynom& numerator, const Polynom& denominator);

// "Kkrit = " with K in the 12-wide exponential form cut to 12 characters.
std::string PopovResultText(const PopovResult& result);

// The command "Popov": the last block of codes 67..70 or 72, its linear part with the loop's
// sign taken out, Kkrit in an error box.
void PopovCriterion(Session& session);

}  // namespace zarvex
