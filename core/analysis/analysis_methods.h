#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/analysis/d_decomposition.h"
#include "core/analysis/method_runner.h"
#include "core/ui/ui.h"

namespace zarvex {

// Method code of the roots animation in the synthesis list.
namespace method_code {
inline constexpr int kRootsAnimation = 311;
inline constexpr int kCoefficientsByRoots = 82;
}  // namespace method_code

struct AnalysisMethodOptions {
  // Where the root files (mcad/root_u.prn, mcad/root_v.prn) and the animation's "tmpfile.txt"
  // go; empty: the current folder.
  std::filesystem::path workFolder;
  // Shows a finished D-decomposition with the names of its two parameters (x first); unset, the
  // map is computed and nothing is drawn.
  std::function<void(Ui&, const DDecompositionMap&, const std::vector<std::string>&)>
      showDDecomposition;
  // Threads computing the D-decomposition's cells; 0: one per core. One computes on the
  // caller's thread alone.
  unsigned ddecompositionThreads = 0;
};

// Puts every built analysis method into the registry under the method group and code the method
// window gives it: the frequency characteristics 51..56, the Nyquist method, Hurwitz and the
// modified Popov godograph in the stability list, the Routh, Mikhailov and D-decomposition
// criteria that run at once, the roots 41..45, and the roots animation with its three displays.
// What the methods keep between calls (frequency band, D-decomposition rectangle, animation band
// and the last animation) lives as long as the registry's methods.
void RegisterAnalysisMethods(MethodRegistry& registry, AnalysisMethodOptions options = {});

}  // namespace zarvex
