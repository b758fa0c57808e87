#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/numeric/real6.h"
#include "core/ui/curve.h"

namespace zarvex {

// The points of one recorded curve. A run of N steps gets min(N, 5000) + 1 entries whatever its
// length, so memory stays bounded: a longer run is thinned, step i landing on entry
// i * 5000 / N (rounded down), and a later step on the same entry overwrites it.
//
// Recording is on the run's hot path, so the entry being written is held aside, unrounded,
// until a step lands on another entry: a step costs two comparisons and the stores, and the
// division and the rounding are paid once per entry. What is read back is the same as if every
// step had been stored at once.
class PointRecorder {
 public:
  static constexpr long long kMaxPoints = 5000;

  // Makes room for a run of n steps; false when the memory could not be had.
  bool Allocate(long long n);
  void Release();
  [[nodiscard]] bool Allocated() const { return !x_.empty(); }

  // The entry step i of the run goes to; nullopt when there is none (no room, or a step beyond
  // the run).
  [[nodiscard]] std::optional<std::size_t> EntryOf(long long i) const;

  // Writes one coordinate, or both, of the entry of step i.
  void RecordX(long long i, long double x) {
    if (Held(i) && Ordinary(x)) {
      heldX_ = x;
      heldMask_ |= kHasX;
    } else {
      RecordSlowly(i, kHasX, x, 0.0L);
    }
  }
  void RecordY(long long i, long double y) {
    if (Held(i) && Ordinary(y)) {
      heldY_ = y;
      heldMask_ |= kHasY;
    } else {
      RecordSlowly(i, kHasY, 0.0L, y);
    }
  }
  void Record(long long i, long double x, long double y) {
    if (Held(i) && Ordinary(x) && Ordinary(y)) {
      heldX_ = x;
      heldY_ = y;
      heldMask_ = kHasX | kHasY;
    } else {
      RecordSlowly(i, kHasX | kHasY, x, y);
    }
  }

  // The entries written so far, from the first up to the furthest one, at most min(N, 5000) of
  // them: a run stopped halfway shows the part it computed.
  [[nodiscard]] Curve ToCurve(std::string name) const;

 private:
  static constexpr unsigned kHasX = 1;
  static constexpr unsigned kHasY = 2;
  // Far inside the 6-byte real's range: such a value is rounded later without a failure. One
  // beyond it (or not a number) is rounded at once, so that it fails where it is recorded.
  static constexpr long double kOrdinary = 1e30L;

  [[nodiscard]] bool Held(long long i) const { return i >= heldFirst_ && i < heldEnd_; }
  [[nodiscard]] static bool Ordinary(long double v) { return std::fabs(v) <= kOrdinary; }
  // The first step that lands on `entry`.
  [[nodiscard]] long long FirstStepOf(long long entry) const;
  void RecordSlowly(long long i, unsigned mask, long double x, long double y);
  void Flush();
  void Mark(std::size_t entry);

  long long steps_ = 0;
  std::size_t shown_ = 0;    // min(N, 5000)
  std::size_t written_ = 0;  // one past the furthest entry stored
  std::vector<Real6> x_;
  std::vector<Real6> y_;
  // The entry held aside and the steps that land on it; an empty range when none is held.
  std::size_t held_ = 0;
  long long heldFirst_ = 0;
  long long heldEnd_ = 0;
  unsigned heldMask_ = 0;
  long double heldX_ = 0.0L;
  long double heldY_ = 0.0L;
};

}  // namespace zarvex
