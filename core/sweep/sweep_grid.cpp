/*
 * Checks a sweep's range, spreads values over it and combines several axes into a grid of points.
 * SweepRangeError comes first, because SweepValues takes the count and the logarithms without
 * testing them.
 */
#include "core/sweep/sweep_grid.h"

#include <cmath>

#include "core/numeric/real6.h"

namespace zarvex {

std::optional<std::string> SweepRangeError(const SweepRange& range, bool logarithmic) {
  // The isfinite test is needed for NaN, which would pass the comparison with the largest value.
  const auto beyond = [](double v) { return !std::isfinite(v) || std::fabs(v) > Real6::Max(); };
  if (beyond(range.from)) return "FROM is not a number a parameter holds";
  if (beyond(range.to)) return "TO is not a number a parameter holds";
  if (range.count < 1) return "COUNT must be at least 1";
  if (range.count > kMaxSweepCount) {
    return "COUNT must be at most " + std::to_string(kMaxSweepCount);
  }
  if (range.count == 1 && range.from != range.to) {
    return "COUNT 1 gives one value: FROM and TO must be equal";
  }
  if (logarithmic && (range.from <= 0 || range.to <= 0)) {
    return "a logarithmic sweep needs FROM and TO above 0";
  }
  return std::nullopt;
}

std::vector<double> SweepValues(const SweepRange& range, bool logarithmic) {
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(range.count));
  // A logarithmic sweep is spaced evenly in the logarithm: 1 to 100 in 3 values gives 1, 10 and
  // 100.
  const long double from =
      logarithmic ? std::log(static_cast<long double>(range.from)) : range.from;
  const long double to = logarithmic ? std::log(static_cast<long double>(range.to)) : range.to;
  for (int i = 0; i < range.count; ++i) {
    double value = range.from;
    // Both ends are copied from the range, so rounding in log and exp cannot shift them. A count
    // of 1 also ends here, before the division by count - 1.
    if (i == range.count - 1) {
      value = range.to;
    } else if (i > 0) {
      // Interpolated from both ends, so that the middle of a symmetric range is exactly 0.
      const long double t = static_cast<long double>(i) / (range.count - 1);
      const long double inner = from * (1 - t) + to * t;
      value = static_cast<double>(logarithmic ? std::exp(inner) : inner);
    }
    // AssignParameter takes a Real6, so the list holds what is left of each value after that
    // conversion.
    values.push_back(Real6(value).Value());
  }
  return values;
}

std::vector<std::vector<double>> SweepGrid(const std::vector<std::vector<double>>& axes) {
  // Starts from one empty point, which each axis extends. The last axis varies fastest: {1, 2} and
  // {3, 4} give (1, 3), (1, 4), (2, 3), (2, 4). An empty axis leaves no points.
  std::vector<std::vector<double>> points(1);
  for (const std::vector<double>& axis : axes) {
    std::vector<std::vector<double>> longer;
    longer.reserve(points.size() * axis.size());
    for (const std::vector<double>& point : points) {
      for (const double value : axis) {
        longer.push_back(point);
        longer.back().push_back(value);
      }
    }
    points = std::move(longer);
  }
  return points;
}

}  // namespace zarvex
