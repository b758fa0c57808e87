/*
 * Judges the stability of a characteristic polynomial by one of three criteria and prints the
 * result as text or JSON. The polynomial comes from a scheme's transfer function or from a
 * coefficient list. The helper for the chosen criterion builds a JSON object that serves both
 * outputs: the text form prints just its "lines" array, so a helper must fill that key with
 * strings.
 */
#include "cli/stability_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/polynomial_input.h"
#include "core/analysis/hurwitz.h"
#include "core/analysis/mikhailov.h"
#include "core/analysis/routh.h"

namespace zarvex::cli {
namespace {

// Where the characteristic polynomial comes from.
Polynom InputOf(const StabilityOptions& o) {
  // The flag tells the scheme reader whether --coef was given as well; an empty result leads to
  // the coefficient list.
  if (std::optional<TransferFunction> tf =
          SchemeTransferFunction(o.input, !o.coef.empty(), "--coef"))
    return std::move(tf->denominator);
  return ParseCoefficientList(o.coef, "--coef");
}

// Unwraps a criterion's result. An empty one ends the command as a run failure, so the JSON
// helpers below use the value without a check of their own.
template <typename T>
T Fitting(std::optional<T> result) {
  if (!result) throw CliError(kExitRunFailure, kDegreeTooHighMessage);
  return std::move(*result);
}

nlohmann::json RouthJson(const Polynom& q) {
  const RouthResult r = Fitting(RouthCriterion(q));
  // A stopped column is tested first, so it reads "undetermined" whatever report.stable holds.
  // signChanges stays null unless rightRoots has a count.
  nlohmann::json j = {{"firstColumn", r.column.cells},
                      {"signChanges", nullptr},
                      {"verdict", r.column.stopped  ? "undetermined"
                                  : r.report.stable ? "stable"
                                                    : "unstable"}};
  if (r.rightRoots) j["signChanges"] = *r.rightRoots;
  j["lines"] = r.report.lines;
  return j;
}

nlohmann::json HurwitzJson(const Polynom& q) {
  const HurwitzResult r = Fitting(HurwitzCriterion(q));
  const char* verdict = r.verdict == HurwitzResult::Verdict::kStable   ? "stable"
                        : r.verdict == HurwitzResult::Verdict::kBorder ? "border"
                                                                       : "unstable";
  return {{"determinants", r.determinants}, {"verdict", verdict}, {"lines", r.report.lines}};
}

nlohmann::json MikhailovJson(const Polynom& q) {
  const MikhailovResult r = Fitting(MikhailovCriterion(q));
  return {{"rootsOfU", r.a},
          {"rootsOfV", r.b},
          {"interlaced", r.interlaced},
          {"startsRight", r.startsRight},
          {"verdict", r.report.stable ? "stable" : "unstable"},
          {"lines", r.report.lines}};
}

}  // namespace

int RunStability(const StabilityOptions& options) {
  // The input is read before the method is looked at, so when both are wrong the input error is
  // the one reported.
  const Polynom q = InputOf(options);
  nlohmann::json result;
  if (options.method == "routh") {
    result = RouthJson(q);
  } else if (options.method == "hurwitz") {
    result = HurwitzJson(q);
  } else if (options.method == "mikhailov") {
    result = MikhailovJson(q);
  } else {
    throw CliError(kExitUsage, "--method must be routh, hurwitz or mikhailov");
  }
  if (options.json) {
    result["method"] = options.method;
    std::cout << result.dump(2) << '\n';
    return kExitOk;
  }
  for (const auto& line : result["lines"])
    std::cout << line.get<std::string>() << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
