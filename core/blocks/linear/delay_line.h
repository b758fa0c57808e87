#pragma once

#include <cstddef>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

// The memory of a delay: entry k holds the value put in k pushes ago (entry 0 the latest), 0
// where nothing has been put yet. Kept as a ring so that a push costs the same whatever the
// length, which matters for long delays at small steps.
class DelayLine {
 public:
  // Runs that would need more entries than this are refused as out of memory (about 1 GB).
  static constexpr std::size_t kMaxLength = std::size_t{1} << 27;

  // A line of `length` zeros (at least one entry); false when the memory cannot be had.
  bool Allocate(std::size_t length);
  void Release();
  [[nodiscard]] bool Allocated() const { return !values_.empty(); }
  [[nodiscard]] std::size_t Length() const { return values_.size(); }

  // Entry k < Length().
  [[nodiscard]] long double At(std::size_t k) const {
    return values_[(front_ + k) % values_.size()];
  }
  // Every entry moves one place back, the last one is dropped and u becomes entry 0.
  void Push(long double u) {
    front_ = (front_ + values_.size() - 1) % values_.size();
    values_[front_] = u;
  }

 private:
  std::vector<Real6> values_;
  std::size_t front_ = 0;
};

// R(x): the nearest integer to x, ties to even, as the delay kinds count their steps; negative
// values count as 0.
std::size_t RoundSteps(long double x);

}  // namespace zarvex
