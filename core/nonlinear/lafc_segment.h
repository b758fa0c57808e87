#pragma once

#include <cstdint>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

// One straight segment of an asymptotic logarithmic amplitude characteristic. Frequencies in
// rad/s, levels in dB, lg the decimal logarithm, the slope in dB per decade (a multiple of 20).
// After every construction step L2 = L1 + slope (lg w2 - lg w1), and each segment of a
// characteristic starts where the one before it ends.
struct LafcSegment {
  Real6 w1;
  Real6 l1;
  Real6 lg1;
  Real6 w2;
  Real6 lg2;
  Real6 l2;
  std::int32_t slope = 0;
};

using Characteristic = std::vector<LafcSegment>;

// lg w1 and lg w2 from w1 and w2.
void SegmentLogs(LafcSegment& s);
// w1 and w2 from lg w1 and lg w2.
void SegmentFreqs(LafcSegment& s);
// L2 from L1 along the slope.
void SegmentEndLevel(LafcSegment& s);
// L1 from L2 along the slope.
void SegmentStartLevel(LafcSegment& s);
// Moves the end to where the segment's line meets the line of slope s2 through (xp, lp).
void SegmentMeetLine(LafcSegment& s, long double s2, long double xp, long double lp);

// Sets the start (or the end) at lg w = lg, frequency and log together.
void SetStartLog(LafcSegment& s, long double lg);
void SetEndLog(LafcSegment& s, long double lg);

// The level of a characteristic at lg w, on the segment that holds it (the first or the last
// segment's line beyond the ends).
long double LevelAt(const Characteristic& c, long double lg);

}  // namespace zarvex
