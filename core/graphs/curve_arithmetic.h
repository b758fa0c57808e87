#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/graphs/curve_slots.h"
#include "core/ui/curve.h"

namespace zarvex {

// Two curves combined point by point into a free slot, as the viewer's arithmetic panel does:
// the result runs over the X range the two share, on the X values of one of them, with the
// other interpolated linearly.

enum class CurveOperation { kAdd, kSubtract, kMultiply, kDivide };

inline constexpr std::string_view kMissingCurveText = "Одна из диаграмм не существует";
inline constexpr std::string_view kNoCommonPointsText = "Нет обших точек";
// The English text of the language record's "no free slot" message.
inline constexpr std::string_view kNotEnoughSpaceText = "Not enough space";

// The sign the operation selector shows and the result's name carries.
char OperationSign(CurveOperation operation);
// The operation of a selector sign; nullopt for any other character.
std::optional<CurveOperation> OperationFromSign(char sign);

struct CombineResult {
  enum class Status { kDone, kMissingCurve, kNoFreeSlot, kNoCommonPoints };
  Status status = Status::kDone;
  int slot = 0;  // where the result goes, when done
  Curve curve;   // named "<a><sign><b>", e.g. "1-2"
};

// The message a refusal shows; `notEnoughSpace` is the current language's text for a missing
// free slot. Empty for success.
std::string CombineMessage(CombineResult::Status status,
                           std::string_view notEnoughSpace = kNotEnoughSpaceText);

// The value of a curve at x by linear interpolation between the points around it; a point at x
// gives its own ordinate. The curve's X values ascend and x lies within them.
long double InterpolateAt(const Curve& curve, long double x);

// Computes A op B for slots a and b (1..5, possibly the same). Nothing is changed. A division
// by zero gives `divisionFallback` at that point: the caller passes the picture's largest Y.
CombineResult CombineCurves(const CurveSlots& slots, int a, CurveOperation operation, int b,
                            long double divisionFallback);

// As above with the fallback taken from the slots' current picture, and the result stored in
// its slot when the checks pass.
CombineResult CombineIntoFreeSlot(CurveSlots& slots, int a, CurveOperation operation, int b);

}  // namespace zarvex
