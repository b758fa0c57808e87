/*
 * Reads a points file and prints its curve to standard output. A read that fails becomes a usage
 * error naming the file, so the printing code below the switch runs only with a loaded curve.
 */
#include "cli/points_command.h"

#include <iostream>

#include "cli/cli_error.h"
#include "core/blocks/payload.h"
#include "core/graphs/points_file.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

constexpr int kDigits = 15;

}  // namespace

int RunPoints(const PointsOptions& options) {
  PointsReadResult read;
  try {
    read = ReadPointsFile(options.file);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, "cannot read " + options.file + ": " + e.Reason());
  }
  switch (read.outcome) {
    case PointsReadResult::Outcome::kLoaded:
      break;
    case PointsReadResult::Outcome::kNotPointsName:
      throw CliError(kExitUsage, "cannot read " + options.file + ": the name does not end in .pnt");
    case PointsReadResult::Outcome::kNoSignature:
      throw CliError(kExitUsage, "cannot read " + options.file + ": not a points file");
    case PointsReadResult::Outcome::kReadError:
      // The detail is optional: message "M" with detail "D" ends the line in "M (D)", without it
      // in "M".
      throw CliError(kExitUsage, "cannot read " + options.file + ": " + read.message +
                                     (read.detail.empty() ? "" : " (" + read.detail + ")"));
  }
  const Curve& curve = read.curve;
  // CSV leaves out the curve's name and the point numbers, so the header is followed by plain data
  // rows.
  if (options.csv) {
    std::cout << "x,y\n";
    for (std::size_t i = 0; i < curve.Size(); ++i) {
      std::cout << FormatGeneral(curve.x[i], kDigits) << ',' << FormatGeneral(curve.y[i], kDigits)
                << '\n';
    }
    return kExitOk;
  }
  std::cout << curve.name << ": " << curve.Size() << " points\n";
  for (std::size_t i = 0; i < curve.Size(); ++i) {
    // Points are numbered from 1.
    std::cout << i + 1 << '\t' << FormatGeneral(curve.x[i], kDigits) << '\t'
              << FormatGeneral(curve.y[i], kDigits) << '\n';
  }
  return kExitOk;
}

}  // namespace zarvex::cli
