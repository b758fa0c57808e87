/*
 * Turns a characteristic polynomial, given as coefficients or as a list of roots, into the values
 * of its square functional and prints them as text or JSON. PolynomialOf picks the input form and
 * hands each root to ParseRoot; the order is then checked before SquareFunctional is called. Bad
 * input ends as a usage error, a functional that does not exist as a run failure.
 */
#include "cli/squarefunc_command.h"

#include <complex>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/polynomial_input.h"
#include "core/synthesis/square_functional.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

// Without a colon the root is real: "-2" gives -2 + 0i, while "-1:3" gives -1 + 3i.
std::complex<long double> ParseRoot(const std::string& item) {
  const std::size_t colon = item.find(':');
  const std::optional<long double> re = ParseNumber(item.substr(0, colon));
  const std::optional<long double> im = colon == std::string::npos
                                            ? std::optional<long double>(0.0L)
                                            : ParseNumber(item.substr(colon + 1));
  if (!re || !im) {
    throw CliError(kExitUsage, "--roots: \"" + item + "\" is not a root (expected RE:IM)");
  }
  return {*re, *im};
}

Polynom PolynomialOf(const SquarefuncOptions& o) {
  // Equal emptiness means that both options were given or neither was, and both cases are refused.
  if (o.coef.empty() == o.roots.empty()) {
    throw CliError(kExitUsage, "give either --coef or --roots");
  }
  if (!o.coef.empty()) return ParseCoefficientList(o.coef, "--coef");
  std::vector<std::complex<long double>> roots;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = o.roots.find(',', start);
    // For the last item the length is npos, so substr takes the rest of the list.
    roots.push_back(
        ParseRoot(o.roots.substr(start, comma == std::string::npos ? comma : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return PolynomialOfRoots(roots);
}

}  // namespace

int RunSquarefunc(const SquarefuncOptions& options) {
  const Polynom d = PolynomialOf(options);
  if (d.degree < 1 || d.degree > kMaxFunctionalOrder) {
    throw CliError(kExitUsage,
                   "the order must lie between 1 and " + std::to_string(kMaxFunctionalOrder));
  }
  const std::vector<long double> values = SquareFunctional(d);
  if (values.empty()) throw CliError(kExitRunFailure, "C0 is 0: the functional does not exist");
  if (options.json) {
    std::cout << nlohmann::json{{"T2", std::vector<double>(values.begin(), values.end())}}.dump(2)
              << '\n';
    return kExitOk;
  }
  for (std::size_t j = 0; j < values.size(); ++j)
    std::cout << "T" << j + 1 << "^2 = " << FormatGeneral(values[j], 9) << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
