/*
 * Builds the straight-segment magnitude plots behind a correction as chains of LafcSegment, each
 * segment starting at the frequency and level where the one before it ends. The real
 * characteristic comes from the corner lists, the desired one from the band and the gain, and the
 * correction from the difference of their slopes. The order of calls is fixed:
 * DesiredCharacteristic rewrites both outer ends of the real characteristic it is given, and
 * CorrectionCharacteristic relies on that common start and end.
 */
#include "core/nonlinear/asymptotic_characteristics.h"

#include <cmath>
#include <numbers>

namespace zarvex {
namespace {

constexpr long double kMergeDistance = 1e-7L;
constexpr long double kTail = 0.5L;
constexpr long double kLeadIn = 0.75L;
constexpr long double kAdjustStep = 0.01L;
constexpr int kMaxAdjustSteps = 100000;

long double L(const Real6& r) {
  return static_cast<long double>(r);
}

// A segment from the end of `previous` with `slope`, ending at lg.
LafcSegment Following(const LafcSegment& previous, std::int32_t slope, long double lg) {
  LafcSegment s;
  s.w1 = previous.w2;
  s.lg1 = previous.lg2;
  s.l1 = previous.l2;
  s.slope = slope;
  SetEndLog(s, lg);
  SegmentEndLevel(s);
  return s;
}

void EndAt(LafcSegment& s, long double lg) {
  SetEndLog(s, lg);
  SegmentEndLevel(s);
}

// Segment k takes the slope and end of the last segment of a run of segments starting within
// 1e-7 of its start; the rest of the run goes.
void MergeCloseBreaks(Characteristic& c) {
  // Two poles at 5 give slopes -20, -40, -60, where the -40 segment has no length; k = 1 then
  // takes slope -60 with its far end, which leaves -20, -60. The first segment is never merged.
  for (std::size_t k = 1; k + 1 < c.size();) {
    std::size_t last = k;
    while (last + 1 < c.size() && std::fabs(L(c[last + 1].w1) - L(c[k].w1)) < kMergeDistance)
      ++last;
    if (last != k) {
      c[k].slope = c[last].slope;
      c[k].w2 = c[last].w2;
      c[k].lg2 = c[last].lg2;
      SegmentEndLevel(c[k]);
      c.erase(c.begin() + static_cast<std::ptrdiff_t>(k) + 1,
              c.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
    ++k;
  }
}

}  // namespace

DesiredBand DesiredBandOf(const Nomogram& nomogram) {
  DesiredBand band;
  band.nomogram = nomogram;
  const long double m = nomogram.m;
  band.levelMargin = 20.0L * std::log10(m / (m - 1.0L));
  // (2M - 1)^2 exceeds 4M(M - 1) by 1, so for M above 1 the argument stays between -1 and 0 and
  // asin is defined. M = 1.2 gives a level margin of about 15.56 and gamma of about 0.775.
  band.gamma = std::fabs(std::asin(2.0L * m / ((1.0L - 2.0L * m) * std::sqrt(m / (m - 1.0L)))));
  const long double lgC = std::log10(nomogram.omegaC);
  band.lgA = lgC - 0.05L * band.levelMargin;
  band.lgB = lgC + 0.05L * band.levelMargin;
  return band;
}

Characteristic RealCharacteristic(const std::vector<long double>& zeros,
                                  const std::vector<long double>& poles, long double k) {
  Characteristic c;
  LafcSegment first;
  first.slope = -20;
  SetStartLog(first, -1.0L);
  SetEndLog(first, 0.0L);
  first.l2 = 20.0L * std::log10(k);
  SegmentStartLevel(first);
  c.push_back(first);
  std::size_t i = 0;
  std::size_t j = 0;
  bool anyCorner = false;
  while (i < zeros.size() || j < poles.size()) {
    long double corner = 0.0L;
    int change = 0;
    if (j >= poles.size() || (i < zeros.size() && zeros[i] < poles[j])) {
      corner = zeros[i++];
      change = 20;
    } else if (i >= zeros.size() || poles[j] < zeros[i]) {
      corner = poles[j++];
      change = -20;
    } else {
      // A zero and a pole at one frequency cancel.
      ++i;
      ++j;
      continue;
    }
    EndAt(c.back(), std::log10(corner));
    // Following returns a finished copy, so c.back() has been read before push_back can move the
    // segments.
    c.push_back(Following(c.back(), c.back().slope + change, std::log10(corner)));
    anyCorner = true;
  }
  // Without a second segment the tail below would be applied to the first one and pull its end
  // from lg w = 0 back to -0.5.
  if (!anyCorner) c.push_back(Following(c.back(), c.back().slope, 0.0L));
  LafcSegment& last = c.back();
  EndAt(last, L(last.lg1) + kTail);
  MergeCloseBreaks(c);
  return c;
}

Characteristic DesiredCharacteristic(Characteristic& real, const DesiredBand& band, long double k) {
  const long double lm = band.levelMargin;
  LafcSegment d1;
  d1.slope = -20;
  SetStartLog(d1, -1.0L);
  SetEndLog(d1, 0.0L);
  d1.l2 = 20.0L * std::log10(k);
  SegmentStartLevel(d1);
  SegmentMeetLine(d1, -40.0L, band.lgA, lm);

  // The band may have to start lower, so that the conjugating segment keeps the phase margin
  // and ends below the first corner of the loop.
  const long double omegaA = std::pow(10.0L, band.lgA);
  const long double realFirstEnd = L(real.front().w2);
  long double lg1 = L(d1.lg2);
  long double lgA = band.lgA;
  long double r = std::fabs(std::pow(10.0L, lg1) / omegaA);
  // Both points move down together, so the -40 segment keeps its length in decades. Their powers
  // shrink towards 0, so r tends to pi/2, which is above gamma, and the lower limit on lgA is met
  // for a positive first corner; the step limit bounds the loop in other cases.
  for (int step = 0;
       step < kMaxAdjustSteps && !(r >= band.gamma && std::pow(10.0L, lgA) < realFirstEnd);
       ++step) {
    lg1 -= kAdjustStep;
    lgA -= kAdjustStep;
    r = std::fabs((std::pow(10.0L, lg1) - std::pow(10.0L, lgA)) / omegaA +
                  std::numbers::pi_v<long double> / 2);
  }
  // The end is moved first, while the old start still fixes the line through 20 lg K; only then is
  // the start moved to 0.75 decade before the new end and its level worked back.
  EndAt(d1, lg1);
  SetStartLog(d1, lg1 - kLeadIn);
  SegmentStartLevel(d1);
  LafcSegment& r1 = real.front();
  // Both characteristics must start at one frequency, since the correction pairs their segments
  // from the front. Both first slopes are -20, so the correction starts flat.
  SetStartLog(r1, lg1 - kLeadIn);
  SegmentStartLevel(r1);

  Characteristic d{d1};
  d.push_back(Following(d1, -40, lgA));

  // The junction with the real characteristic beyond the band.
  const long double omegaB = std::pow(10.0L, band.lgB);
  std::optional<std::size_t> junction;
  for (std::size_t s = 0; s < real.size() && !junction; ++s)
    if (L(real[s].w2) > omegaB) junction = s;
  if (!junction) {
    // When no real segment ends beyond the band, the last one ending above wc and within the band
    // is used, because later matches overwrite earlier ones.
    for (std::size_t s = 0; s < real.size(); ++s) {
      const long double w2 = L(real[s].w2);
      if (w2 > band.nomogram.omegaC && w2 <= omegaB) junction = s;
    }
  }
  d.push_back(Following(d.back(), -20, junction ? L(real[*junction].lg2) : band.lgB));
  if (junction) {
    // From here on the slopes and break points are those of the real characteristic, so their
    // difference is 0 and the correction stays level.
    for (std::size_t s = *junction + 1; s < real.size(); ++s)
      d.push_back(Following(d.back(), real[s].slope, L(real[s].lg2)));
  }
  EndAt(d.back(), L(d.back().lg1) + kTail);
  // The shared end matters because CorrectionCharacteristic stops as soon as either list runs out.
  EndAt(real.back(), L(d.back().lg2));
  return d;
}

Characteristic CorrectionCharacteristic(const Characteristic& desired, const Characteristic& real) {
  Characteristic c;
  if (desired.empty() || real.empty()) return c;
  LafcSegment start;
  start.w2 = desired.front().w1;
  start.lg2 = desired.front().lg1;
  start.l2 = 0.0L;
  std::size_t i = 0;
  std::size_t j = 0;
  const LafcSegment* previous = &start;
  while (i < desired.size() && j < real.size()) {
    const long double wd = L(desired[i].w2);
    const long double wr = L(real[j].w2);
    // The tolerance is absolute up to 1 rad/s and relative above: at 500 it is 5e-5. Nearly equal
    // break points advance both lists at once, so they leave no sliver segment between them.
    const bool same = std::fabs(wd - wr) <= kMergeDistance * std::max(1.0L, wd);
    const long double lg = wd <= wr ? L(desired[i].lg2) : L(real[j].lg2);
    c.push_back(Following(*previous, desired[i].slope - real[j].slope, lg));
    // push_back may have moved the segments, so the pointer is taken afresh before the next pass
    // reads it.
    previous = &c.back();
    if (same || wd < wr) ++i;
    if (same || wr < wd) ++j;
  }
  c.push_back(Following(c.back(), 0, L(c.back().lg2) + kTail));
  return c;
}

}  // namespace zarvex
