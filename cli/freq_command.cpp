/*
 * Sweeps one frequency characteristic of a transfer function and writes or prints the curve. The
 * transfer function, the kind and the band are settled in that order, so the first bad one decides
 * the error, and the curve is computed only when all three are valid. A points file, if asked for,
 * is written before anything is reported.
 */
#include "cli/freq_command.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/band_input.h"
#include "cli/cli_error.h"
#include "cli/polynomial_input.h"
#include "core/analysis/frequency_characteristic.h"
#include "core/blocks/payload.h"
#include "core/graphs/graph_titles.h"
#include "core/graphs/points_file.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

// Where the analysed transfer function comes from.
TransferFunction InputOf(const FreqOptions& o) {
  const bool coefficients = !o.num.empty() || !o.den.empty();
  // The scheme comes first; the coefficient options are parsed only when this call returns no
  // transfer function.
  if (std::optional<TransferFunction> tf = SchemeTransferFunction(o.input, coefficients, "--den"))
    return std::move(*tf);
  if (o.den.empty()) throw CliError(kExitUsage, "--den is required without a SCHEME");
  // Without --num the numerator is 1, so --den 1,2 alone means W = 1/(1 + 2s).
  return {ParseCoefficientList(o.num.empty() ? "1" : o.num, "--num"),
          ParseCoefficientList(o.den, "--den")};
}

// Names must match exactly, case included: Phi is refused, phi is accepted.
FrequencyKind KindOf(const std::string& name) {
  const std::vector<std::pair<std::string, FrequencyKind>> kinds = {
      {"W", FrequencyKind::kW},     {"A", FrequencyKind::kA},   {"L", FrequencyKind::kL},
      {"phi", FrequencyKind::kPhi}, {"Re", FrequencyKind::kRe}, {"Im", FrequencyKind::kIm}};
  for (const auto& [n, kind] : kinds) {
    if (n == name) return kind;
  }
  throw CliError(kExitUsage, "--kind must be W, A, L, phi, Re or Im");
}

}  // namespace

int RunFreq(const FreqOptions& options) {
  const TransferFunction w = InputOf(options);
  const FrequencyKind kind = KindOf(options.kind);
  const FrequencySweep sweep = SweepFrom(options.band);
  const Curve curve = FrequencyCurve(w.numerator, w.denominator, kind, sweep);
  const int graphKind = GraphKindOf(kind);
  if (!options.out.empty()) {
    try {
      WritePointsFile(options.out, curve, GraphTitleEnglish(graphKind), false);
    } catch (const SchemeFileError& e) {
      // Only SchemeFileError is turned into a usage error here; other exceptions pass on to the
      // caller.
      throw CliError(kExitUsage, "cannot write " + options.out + ": " + e.Reason());
    }
  }
  if (options.json) {
    nlohmann::json report = {
        {"kind", options.kind}, {"graphKind", graphKind}, {"points", curve.Size()}};
    // The points go into the JSON only when no file holds them; point k is x[k] with y[k].
    if (options.out.empty()) {
      report["x"] = curve.x;
      report["y"] = curve.y;
    } else {
      report["file"] = options.out;
    }
    std::cout << report.dump(2) << '\n';
    return kExitOk;
  }
  if (!options.out.empty()) {
    std::cout << "Wrote " << curve.Size() << " points to " << options.out << '\n';
    return kExitOk;
  }
  std::cout << GraphTitleEnglish(graphKind) << '\n';
  for (std::size_t k = 0; k < curve.Size(); ++k)
    std::cout << FormatGeneral(curve.x[k], 9) << ' ' << FormatGeneral(curve.y[k], 9) << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
