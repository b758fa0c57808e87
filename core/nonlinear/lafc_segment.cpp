/*
 * Keeps the two descriptions of a segment's ends in step, frequency with logarithm and level with
 * slope, and reads levels off a chain of segments.
 */
#include "core/nonlinear/lafc_segment.h"

#include <cmath>

namespace zarvex {
namespace {

long double L(const Real6& r) {
  return static_cast<long double>(r);
}

}  // namespace

void SegmentLogs(LafcSegment& s) {
  s.lg1 = std::log10(L(s.w1));
  s.lg2 = std::log10(L(s.w2));
}

void SegmentFreqs(LafcSegment& s) {
  s.w1 = std::pow(10.0L, L(s.lg1));
  s.w2 = std::pow(10.0L, L(s.lg2));
}

void SegmentEndLevel(LafcSegment& s) {
  s.l2 = L(s.l1) + (L(s.lg2) - L(s.lg1)) * s.slope;
}

void SegmentStartLevel(LafcSegment& s) {
  s.l1 = L(s.l2) + (L(s.lg1) - L(s.lg2)) * s.slope;
}

// Both line equations are solved with lg w eliminated, so the two slopes must be non-zero and
// different. From (0, 0) at slope -20, the line of slope -40 through (2, -60) gives l2 = -20, lg2
// = 1 and w2 = 10.
void SegmentMeetLine(LafcSegment& s, long double s2, long double xp, long double lp) {
  const long double s1 = s.slope;
  const long double l2 = (L(s.l1) + (xp - L(s.lg1)) * s1 - lp * s1 / s2) / (1.0L - s1 / s2);
  s.l2 = l2;
  s.lg2 = L(s.lg1) + (L(s.l2) - L(s.l1)) / s1;
  s.w2 = std::pow(10.0L, L(s.lg2));
}

void SetStartLog(LafcSegment& s, long double lg) {
  s.lg1 = lg;
  s.w1 = std::pow(10.0L, lg);
}

void SetEndLog(LafcSegment& s, long double lg) {
  s.lg2 = lg;
  s.w2 = std::pow(10.0L, lg);
}

long double LevelAt(const Characteristic& c, long double lg) {
  if (c.empty()) return 0.0L;
  const LafcSegment* on = &c.back();
  for (const LafcSegment& s : c) {
    // At a shared joint the earlier segment is used.
    if (lg <= L(s.lg2)) {
      on = &s;
      break;
    }
  }
  return L(on->l1) + (lg - L(on->lg1)) * on->slope;
}

}  // namespace zarvex
