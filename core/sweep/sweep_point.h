#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/session/run_settings.h"
#include "core/ui/curve.h"

namespace zarvex {

// One parameter of a scheme and the value a point of a sweep gives it.
struct SweepAssignment {
  int block = 0;
  std::string name;
  double value = 0;
};

// What one run of a sweep left: every curve the observers recorded (in block-list order) with
// the graph kind of its observer, or why the run did not complete.
struct SweepPointResult {
  bool completed = false;
  std::string message;
  std::vector<Curve> curves;
  std::vector<int> graphKinds;  // one per curve
};

// The curve a family of runs is about: the first whose points differ between the completed runs
// (an input the parameter does not reach is the same in all of them), or 0 when none does.
std::size_t VaryingCurveIndex(const std::vector<SweepPointResult>& results);

// Runs a copy of the scheme (the bytes of its file) with the assignments made and the settings
// given, as the Run command does, in a session of its own with no window: runs of a sweep never
// share anything. Setting `cancel` stops the run at its next look at the keys, as Esc does. A
// run that throws is a point that did not complete, with the reason as its message.
SweepPointResult RunSweepPoint(std::span<const std::uint8_t> scheme, const RunSettings& settings,
                               const std::vector<SweepAssignment>& assignments,
                               const std::atomic<bool>* cancel = nullptr);

}  // namespace zarvex
