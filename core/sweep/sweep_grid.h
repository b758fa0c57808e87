#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zarvex {

// The values one varied parameter takes in a sweep: COUNT of them from FROM to TO, both ends
// included.
struct SweepRange {
  double from = 0;
  double to = 0;
  int count = 0;
};

// The most values one parameter takes and the most points of a whole grid: enough for any
// family of curves a person reads, while a typing slip cannot start a run of days.
inline constexpr int kMaxSweepCount = 10000;
inline constexpr std::size_t kMaxSweepGridPoints = 1000000;

// Why the range cannot be swept (a message naming FROM, TO or COUNT), or nullopt when it can.
std::optional<std::string> SweepRangeError(const SweepRange& range, bool logarithmic);

// The range's values, evenly spaced (or, logarithmic, evenly spaced in the logarithm) with both
// ends exact, each rounded to the 6-byte real a parameter holds, so that a run given the value
// as text meets the same number. The range must have passed SweepRangeError.
std::vector<double> SweepValues(const SweepRange& range, bool logarithmic);

// Every combination of the axes' values, the first axis varying slowest: the order in which a
// sweep's points are numbered, run and summarised.
std::vector<std::vector<double>> SweepGrid(const std::vector<std::vector<double>>& axes);

}  // namespace zarvex
