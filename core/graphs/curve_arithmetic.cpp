/*
 * Adds, subtracts, multiplies or divides two slot curves over the X range they share.
 * CombineCurves only reads the slots: it checks them, trims each curve to the shared range, takes
 * the X values of the curve with more points there and interpolates the other at them.
 * CombineIntoFreeSlot supplies the division fallback and stores a successful result. Trimming and
 * interpolation both rely on ascending X values.
 */
#include "core/graphs/curve_arithmetic.h"

#include <algorithm>
#include <cstddef>

#include "core/graphs/graph_layout.h"

namespace zarvex {
namespace {

// The part of a curve that lies in the range both curves share, as index bounds.
struct Span {
  std::size_t first = 0;
  std::size_t last = 0;
  // A curve with no point inside the shared range ends up with last below first, which counts as
  // 0: X values 0 and 10 against a range of 4 to 6 give first 1 and last 0.
  [[nodiscard]] std::size_t Count() const { return last >= first ? last - first + 1 : 0; }
};

// Stops at the last index even if that point lies below x; with ascending X the overlap check in
// CombineCurves rules that case out.
std::size_t FirstAtOrAbove(const Curve& c, long double x) {
  std::size_t i = 0;
  while (i + 1 < c.Size() && c.x[i] < x)
    ++i;
  return i;
}

std::size_t LastAtOrBelow(const Curve& c, long double x) {
  // Needs at least one point, or the subtraction would wrap around; Usable has made sure of it.
  std::size_t i = c.Size() - 1;
  while (i > 0 && c.x[i] > x)
    --i;
  return i;
}

long double Apply(CurveOperation operation, long double a, long double b, long double fallback) {
  switch (operation) {
    case CurveOperation::kAdd:
      return a + b;
    case CurveOperation::kSubtract:
      return a - b;
    case CurveOperation::kMultiply:
      return a * b;
    case CurveOperation::kDivide:
      // Only an exactly zero divisor takes the fallback, whatever the dividend, so 0 / 0 does too.
      return b == 0 ? fallback : a / b;
  }
  return 0;
}

// Filled is asked first because At throws for an empty slot. Y may be longer than X but not
// shorter, since y is read at the indices of x.
bool Usable(const CurveSlots& slots, int slot) {
  return slots.Filled(slot) && slots.At(slot).Size() > 0 &&
         slots.At(slot).y.size() >= slots.At(slot).x.size();
}

}  // namespace

char OperationSign(CurveOperation operation) {
  switch (operation) {
    case CurveOperation::kAdd:
      return '+';
    case CurveOperation::kSubtract:
      return '-';
    case CurveOperation::kMultiply:
      return '*';
    case CurveOperation::kDivide:
      return '/';
  }
  return '?';
}

std::optional<CurveOperation> OperationFromSign(char sign) {
  switch (sign) {
    case '+':
      return CurveOperation::kAdd;
    case '-':
      return CurveOperation::kSubtract;
    case '*':
      return CurveOperation::kMultiply;
    case '/':
      return CurveOperation::kDivide;
    default:
      return std::nullopt;
  }
}

std::string CombineMessage(CombineResult::Status status, std::string_view notEnoughSpace) {
  switch (status) {
    case CombineResult::Status::kDone:
      return {};
    case CombineResult::Status::kMissingCurve:
      return std::string(kMissingCurveText);
    case CombineResult::Status::kNoFreeSlot:
      return std::string(notEnoughSpace);
    case CombineResult::Status::kNoCommonPoints:
      return std::string(kNoCommonPointsText);
  }
  return {};
}

long double InterpolateAt(const Curve& curve, long double x) {
  const std::size_t n = curve.Size();
  // A point at x is taken as it is. Where several points share that X the first one counts, so
  // a vertical step in a curve never divides by a zero X distance.
  for (std::size_t i = 0; i < n; ++i) {
    if (curve.x[i] == x) return curve.y[i];
    if (curve.x[i] > x) {
      if (i == 0) return curve.y[0];
      const long double xLo = curve.x[i - 1];
      const long double yLo = curve.y[i - 1];
      // The previous X is below x and this one above it, so the divisor is positive. Between (0,
      // 0) and (2, 10), x = 1.5 gives 7.5.
      return yLo + (curve.y[i] - yLo) * (x - xLo) / (curve.x[i] - xLo);
    }
  }
  return curve.y[n - 1];
}

CombineResult CombineCurves(const CurveSlots& slots, int a, CurveOperation operation, int b,
                            long double divisionFallback) {
  CombineResult result;
  // A slot filled with a curve of no points has nothing to combine: it counts as missing.
  if (!Usable(slots, a) || !Usable(slots, b)) {
    result.status = CombineResult::Status::kMissingCurve;
    return result;
  }
  // Checked before the overlap, so five filled slots are reported as such even when the two curves
  // share no X.
  result.slot = slots.FreeSlot();
  if (result.slot == 0) {
    result.status = CombineResult::Status::kNoFreeSlot;
    return result;
  }
  const Curve& ca = slots.At(a);
  const Curve& cb = slots.At(b);
  const long double aFirst = ca.x.front();
  const long double aLast = ca.x.back();
  const long double bFirst = cb.x.front();
  const long double bLast = cb.x.back();
  // Ranges that touch at a single X pass. Written as a negation, the test also refuses a NaN
  // bound.
  if (!(aFirst <= bLast && bFirst <= aLast)) {
    result.status = CombineResult::Status::kNoCommonPoints;
    result.slot = 0;
    return result;
  }

  Span sa{0, ca.Size() - 1};
  Span sb{0, cb.Size() - 1};
  if (aFirst > bFirst) sb.first = FirstAtOrAbove(cb, aFirst);
  if (aFirst < bFirst) sa.first = FirstAtOrAbove(ca, bFirst);
  if (aLast > bLast) sa.last = LastAtOrBelow(ca, bLast);
  if (aLast < bLast) sb.last = LastAtOrBelow(cb, aLast);

  // On equal counts b provides the X values. The larger start of the two ranges is itself a point
  // of one curve inside the shared range, so the provider has at least one point.
  const bool bProvides = sb.Count() >= sa.Count();
  const Curve& provider = bProvides ? cb : ca;
  const Curve& other = bProvides ? ca : cb;
  const Span span = bProvides ? sb : sa;
  Curve& out = result.curve;
  out.name = std::to_string(a) + OperationSign(operation) + std::to_string(b);
  out.x.reserve(span.Count());
  out.y.reserve(span.Count());
  for (std::size_t i = span.first; i <= span.last && i < provider.Size(); ++i) {
    const long double x = provider.x[i];
    const long double own = provider.y[i];
    const long double interpolated = InterpolateAt(other, x);
    // The operands go back to a on the left and b on the right whichever curve provides, as
    // subtraction and division depend on it.
    const long double valueA = bProvides ? interpolated : own;
    const long double valueB = bProvides ? own : interpolated;
    out.x.push_back(static_cast<double>(x));
    out.y.push_back(static_cast<double>(Apply(operation, valueA, valueB, divisionFallback)));
  }
  return result;
}

CombineResult CombineIntoFreeSlot(CurveSlots& slots, int a, CurveOperation operation, int b) {
  // Taken before the result is stored, so the fallback is the largest Y of all the slots filled so
  // far, not just of a and b.
  const std::optional<DataRange> range = ComputeDataRange(slots);
  CombineResult result = CombineCurves(slots, a, operation, b, range ? range->yMax : 0.0L);
  if (result.status == CombineResult::Status::kDone) slots.Fill(result.slot, result.curve);
  return result;
}

}  // namespace zarvex
