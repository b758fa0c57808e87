/*
 * Finds the roots of one polynomial, taken from a scheme's transfer function or from --coef, and
 * prints them as text or JSON. InputOf picks the source, and the sort before printing fixes the
 * index each root gets.
 */
#include "cli/roots_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/polynomial_input.h"
#include "core/analysis/roots_display.h"
#include "core/numeric/roots.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

// Where the polynomial comes from.
Polynom InputOf(const RootsOptions& o) {
  // Checked before the scheme is read, so a mistyped --of is reported first; an empty one passes
  // and later selects the denominator.
  if (!o.of.empty() && o.of != "num" && o.of != "den") {
    throw CliError(kExitUsage, "--of must be num or den");
  }
  if (std::optional<TransferFunction> tf =
          SchemeTransferFunction(o.input, !o.coef.empty(), "--coef"))
    return std::move(o.of == "num" ? tf->numerator : tf->denominator);
  // Reached only without a scheme's transfer function, when there is no numerator or denominator
  // to choose from.
  if (!o.of.empty()) throw CliError(kExitUsage, "--of needs a SCHEME");
  return ParseCoefficientList(o.coef, "--coef");
}

}  // namespace

int RunRoots(const RootsOptions& options) {
  PolyRoots roots = FindRoots(InputOf(options));
  if (roots.Count() == 0) throw CliError(kExitRunFailure, kNoRootsMessage);
  SortRootsDescending(roots);
  if (options.json) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < roots.Count(); ++i)
      list.push_back({{"re", roots.re[i].Value()}, {"im", roots.im[i].Value()}});
    std::cout << nlohmann::json{{"roots", list}}.dump(2) << '\n';
    return kExitOk;
  }
  for (std::size_t i = 0; i < roots.Count(); ++i) {
    std::cout << "Re" << i << " = " << FormatGeneral(roots.re[i], 9) << "   Im" << i << " = "
              << FormatGeneral(roots.im[i], 9) << '\n';
  }
  return kExitOk;
}

}  // namespace zarvex::cli
