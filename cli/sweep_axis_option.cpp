/*
 * Parses the text of one --vary option into a block number, a parameter name and a range of
 * values. The text is cut at its separators from left to right, and the first part that does not
 * fit throws a usage error quoting the whole option. Whether the block and the parameter exist is
 * not checked here, as no scheme is at hand.
 */
#include "cli/sweep_axis_option.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "cli/cli_error.h"
#include "core/text/number_format.h"

namespace zarvex::cli {

SweepAxis ParseSweepAxis(const std::string& text, bool logarithmic) {
  const auto bad = [&text](const std::string& why) {
    return CliError(kExitUsage,
                    "bad --vary " + text + ": " + why + " (expected N:NAME=FROM:TO:COUNT)");
  };
  const std::size_t colon = text.find(':');
  // The search for '=' starts at the colon, so an earlier one does not count: "3:K=1:5:9" has its
  // colon at 1 and '=' at 3, whereas "K=1:5:9" is refused.
  const std::size_t equals = text.find('=', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || equals == std::string::npos) throw bad("missing ':' or '='");
  const std::optional<long double> number = ParseNumber(text.substr(0, colon));
  if (!number || *number != std::trunc(*number) || *number < 1 || *number > 255) {
    throw bad("the block number is not a whole number from 1 to 255");
  }
  SweepAxis axis;
  axis.text = text;
  axis.block = static_cast<int>(*number);
  axis.name = text.substr(colon + 1, equals - colon - 1);
  if (axis.name.empty()) throw bad("the parameter name is missing");

  const std::string range = text.substr(equals + 1);
  const std::size_t first = range.find(':');
  // A missing first colon carries over as npos, so "1" and "1:5" fail the same test below;
  // "1:5:9:2" fails on its third colon.
  const std::size_t second = first == std::string::npos ? first : range.find(':', first + 1);
  if (second == std::string::npos || range.find(':', second + 1) != std::string::npos) {
    throw bad("the range must be three values FROM:TO:COUNT");
  }
  // The value returned is the one the 6-byte real holds. ParseNumber is asked on failure to tell a
  // number out of range from text that is no number.
  const auto value = [&bad](const std::string& field, const char* what) {
    const std::optional<Real6> parsed = ParseParameter(field);
    if (!parsed) {
      throw bad(std::string(what) + (ParseNumber(field) ? " is beyond the 6-byte real (at most " +
                                                              FormatGeneral(Real6::Max(), 9) + ")"
                                                        : " is not a number"));
    }
    return parsed->Value();
  };
  axis.range.from = value(range.substr(0, first), "FROM");
  axis.range.to = value(range.substr(first + 1, second - first - 1), "TO");
  const std::optional<long double> count = ParseNumber(range.substr(second + 1));
  if (!count || *count != std::trunc(*count)) throw bad("COUNT is not a whole number");
  // Clamping comes before the cast because converting a long double that int cannot hold is
  // undefined. A count of 1e30 becomes kMaxSweepCount + 1, which is still over the limit when
  // SweepRangeError sees it.
  axis.range.count = static_cast<int>(std::clamp<long double>(*count, -1, kMaxSweepCount + 1.0L));
  if (const std::optional<std::string> why = SweepRangeError(axis.range, logarithmic)) {
    throw bad(*why);
  }
  return axis;
}

}  // namespace zarvex::cli
