#pragma once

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
  void RecordX(long long i, long double x);
  void RecordY(long long i, long double y);
  void Record(long long i, long double x, long double y);

  // The entries written so far, from the first up to the furthest one, at most min(N, 5000) of
  // them: a run stopped halfway shows the part it computed.
  [[nodiscard]] Curve ToCurve(std::string name) const;

 private:
  void Mark(std::size_t entry);

  long long steps_ = 0;
  std::size_t shown_ = 0;    // min(N, 5000)
  std::size_t written_ = 0;  // one past the furthest entry written
  std::vector<Real6> x_;
  std::vector<Real6> y_;
};

}  // namespace zarvex
