#pragma once

#include <string>
#include <vector>

#include "cli/sweep_axis_option.h"

namespace zarvex::cli {

// A sweep's grid as every form of it knows it from the same command line: the axes, whether
// they are logarithmic and every point's values in the order the points are numbered.
struct SweepGridPlan {
  std::vector<SweepAxis> axes;
  bool logarithmic = false;
  std::vector<std::vector<double>> points;
};

// The folder of a point's curves and report inside the sweep's folder: p0001, p0002, ... (more
// digits when the grid has more points).
std::string PointFolderName(std::size_t index, std::size_t total);

// The --set argument that gives an axis a value of the grid, written so that reading it back
// gives the same number.
std::string SetArgument(const SweepAxis& axis, double value);

// A number written as the shortest text that reads back as the same double.
std::string ShortestNumber(double value);

struct SweepSummaryTexts {
  std::string csv;
  std::string json;
  std::size_t failedPoints = 0;  // points whose run did not complete
};

// The summary of a sweep from its points' reports (the JSON `zarvex simulate --json` prints,
// one per point in grid order): per point and recorded curve the parameter values, the final
// value, the maximum, the overshoot and the settling times. It depends on the reports' numbers
// only, so a sweep run here and one whose reports were made elsewhere give the same bytes. A
// report that is not a simulation report is a usage error naming its point.
SweepSummaryTexts SummariseSweep(const SweepGridPlan& grid,
                                 const std::vector<std::string>& reports);

}  // namespace zarvex::cli
