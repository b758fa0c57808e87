/*
 * Splits an option's text at the commas and turns the numbers into a polynomial, the item at index
 * i becoming the coefficient of power i.
 */
#include "cli/polynomial_input.h"

#include <vector>

#include "cli/cli_error.h"
#include "core/text/number_format.h"

namespace zarvex::cli {

Polynom ParseCoefficientList(const std::string& text, const std::string& option) {
  std::vector<long double> coefficients;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // After the last comma npos is passed as the count, which takes the rest: "1,2" gives "1",
    // then "2".
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    const std::optional<long double> value = ParseNumber(item);
    if (!value) {
      throw CliError(kExitUsage,
                     option + ": \"" + item + "\" is not a number (expected C0,C1,...)");
    }
    coefficients.push_back(*value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (coefficients.size() > static_cast<std::size_t>(Polynom::kMaxDegree) + 1) {
    throw CliError(kExitUsage, option + ": at most 256 coefficients");
  }
  return MakePolynom(coefficients);
}

}  // namespace zarvex::cli
