#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/analysis/transfer_function.h"

namespace zarvex {

class Session;
class FrequencyBlock;
class Block;

// Method codes of the method window's lists that the analysis run itself acts on.
namespace method_code {
inline constexpr int kNoFurther = 27;  // no further method; ends the waiting loops
inline constexpr int kHurwitz = 102;
inline constexpr int kPopovGodograph = 60;
inline constexpr int kErrorCoefficients = 101;
// A method registered under this code answers every code of its group ("optmaxaw").
inline constexpr int kAnyCode = -1;
}  // namespace method_code

// The three criteria the method window runs at once when their item is chosen.
enum class ImmediateCriterion { kRouth, kMikhailov, kDDecomposition };

// What a method gets: the session (screen, scheme, connections), the analysis block it runs for,
// its method group and code, and the transfer function the block holds.
struct AnalysisContext {
  Session& session;
  FrequencyBlock& block;
  std::string_view group;
  int code;
  const TransferFunction& tf;
};

using AnalysisMethod = std::function<void(AnalysisContext&)>;

// The commands that work on the scheme itself rather than on an analysis block's transfer
// function: the Run menu's harmonic linearisation (solve code 64) and Popov criterion (69), and
// Space on a correction block.
enum class SchemeCommand { kHarmonicLinearisation, kPopov, kCorrection };
// `block` is the block the command was started on (the correction block), nullptr otherwise.
using SchemeMethod = std::function<void(Session&, Block*)>;

// The methods known to the analysis run, by method group and code. A method that is not
// registered answers "This analysis is not available yet".
class MethodRegistry {
 public:
  void Register(std::string_view group, int code, AnalysisMethod method);
  void Register(ImmediateCriterion criterion, AnalysisMethod method);
  void Register(SchemeCommand command, SchemeMethod method);

  // The method for (group, code), else the group's method for any code; nullptr when neither.
  [[nodiscard]] const AnalysisMethod* Find(std::string_view group, int code) const;
  [[nodiscard]] const AnalysisMethod* Find(ImmediateCriterion criterion) const;
  [[nodiscard]] const SchemeMethod* Find(SchemeCommand command) const;

 private:
  std::map<std::pair<std::string, int>, AnalysisMethod, std::less<>> methods_;
  std::map<ImmediateCriterion, AnalysisMethod> criteria_;
  std::map<SchemeCommand, SchemeMethod> commands_;
};

}  // namespace zarvex
