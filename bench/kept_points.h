#pragma once

#include <algorithm>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex::bench {

// The hand-written loops' observer: the points a time characteristic keeps of a run of n steps
// (at most 5000, step i on entry i * 5000 / n, the last step of an entry kept), written only at
// those steps, the one division per entry and none per step.
class KeptPoints {
 public:
  static constexpr long long kMaxPoints = 5000;

  explicit KeptPoints(long long steps)
      : steps_(steps),
        x_(static_cast<std::size_t>(std::min(steps, kMaxPoints) + 1)),
        y_(x_.size()),
        next_(LastStepOf(0)) {}

  void Step(long long i, long double t, double y) {
    if (i != next_) return;
    x_[entry_] = Real6::Round(t);
    y_[entry_] = y;
    ++entry_;
    next_ = LastStepOf(static_cast<long long>(entry_));
  }

  [[nodiscard]] double Last() const { return entry_ > 0 ? y_[entry_ - 1] : 0.0; }

 private:
  [[nodiscard]] long long LastStepOf(long long entry) const {
    return steps_ <= kMaxPoints ? entry : ((entry + 1) * steps_ + kMaxPoints - 1) / kMaxPoints - 1;
  }

  long long steps_;
  std::vector<double> x_;
  std::vector<double> y_;
  std::size_t entry_ = 0;
  long long next_;
};

}  // namespace zarvex::bench
