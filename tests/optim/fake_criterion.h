/*
 * Wraps a plain function as a search criterion and logs the points a search tries. Both evaluation
 * calls go through one recorder, which stores the point, calls the function and updates the best
 * point. The log's length also decides when an abort is reported.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/optim/search_point.h"

namespace zarvex::testing {

// A criterion given as a plain function of the point, recording every point it was asked about.
class FakeCriterion : public SearchCriterion {
 public:
  using Function = std::function<long double(const SearchPoint&)>;
  explicit FakeCriterion(Function f, int n = 1) : f_(std::move(f)), n_(n) {}

  long double Evaluate(std::uint16_t& counter, const SearchPoint& x) override {
    ++counter;
    return Record(x);
  }
  // Zero, the default, disables aborting. After AbortAfter(3) this turns true once three points
  // are recorded, simulated ones included.
  [[nodiscard]] bool Aborted() const override { return abortAfter_ > 0 && Count() >= abortAfter_; }
  long double EvaluateBySimulation(const SearchPoint& x) override { return Record(x); }
  [[nodiscard]] bool Interrupted() const override { return false; }

  [[nodiscard]] int Count() const { return static_cast<int>(points_.size()); }
  [[nodiscard]] const std::vector<SearchPoint>& Points() const { return points_; }
  // The point with the lowest value seen.
  [[nodiscard]] SearchPoint BestPoint() const { return best_; }
  void AbortAfter(int evaluations) { abortAfter_ = evaluations; }

 private:
  long double Record(const SearchPoint& x) {
    points_.push_back(x);
    const long double v = f_(x);
    // The first point is taken whatever its value, so the initial 0 in bestValue_ never competes.
    // On equal values the earlier point stays.
    if (points_.size() == 1 || v < bestValue_) {
      bestValue_ = v;
      best_ = x;
    }
    return v;
  }

  Function f_;
  int n_;
  int abortAfter_ = 0;
  std::vector<SearchPoint> points_;
  SearchPoint best_{};
  long double bestValue_ = 0.0L;
};

inline SearchPoint Point(std::initializer_list<long double> values) {
  SearchPoint p{};
  std::size_t i = 0;
  for (const long double v : values)
    p[i++] = v;
  return p;
}

}  // namespace zarvex::testing
