/*
 * Prints the transfer function W(s) of a scheme's analysis block in one of three forms: a script,
 * JSON or plain text lines. The options are checked first, then the scheme is loaded into an
 * AnalysisInput, and the chosen form is written from its numerator and denominator.
 */
#include "cli/tf_command.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "core/analysis/transfer_function_script.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

// A polynomial without a coefficient array gives an empty list, whatever its degree says.
std::vector<double> Coefficients(const Polynom& p) {
  std::vector<double> out;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i)
    out.push_back(static_cast<double>(PolyCoef(p, i)));
  return out;
}

std::string Line(const Polynom& p) {
  std::string line;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i)
    line += " " + FormatGeneral(PolyCoef(p, i), 15);
  return line;
}

// No --format means nullopt, and then the time grid of the script is not checked at all.
std::optional<ScriptFormat> RequestedFormat(const TfOptions& options) {
  if (options.format.empty()) return std::nullopt;
  const std::optional<ScriptFormat> format = ParseScriptFormat(options.format);
  if (!format) throw CliError(kExitUsage, "--format must be octave, python or scilab");
  if (options.json) throw CliError(kExitUsage, "--format and --json cannot be given together");
  // The comparisons are negated so that NaN, which fails them, is refused too. The defaults, time
  // 10 and step 0.01, make 1000 steps, far below the limit.
  if (!(options.step > 0) || !(options.time >= options.step) || options.time / options.step > 1e7)
    throw CliError(kExitUsage, "--step must be above 0 and at most --time, with at most 1e7 steps");
  return format;
}

}  // namespace

int RunTf(const TfOptions& options) {
  const std::optional<ScriptFormat> format = RequestedFormat(options);
  const AnalysisInput input = LoadAnalysisInput(options.input);
  if (format) {
    ScriptRequest request;
    // The file name alone goes into the origin text, so the script does not depend on the folder
    // part of the path the scheme was given with.
    request.origin = "W(s) of analysis block " + std::to_string(int(input.block->number)) + " of " +
                     std::filesystem::path(options.input.scheme).filename().string() +
                     ", from zarvex";
    request.timeEnd = options.time;
    request.step = options.step;
    std::cout << TransferFunctionScript(input.tf, *format, request);
    return kExitOk;
  }
  if (options.json) {
    const nlohmann::json report = {{"num", Coefficients(input.tf.numerator)},
                                   {"den", Coefficients(input.tf.denominator)}};
    std::cout << report.dump() << '\n';
    return kExitOk;
  }
  std::cout << "W(s) at block " << int(input.block->number) << " from block "
            << input.block->Entry() << ", coefficients of s^0, s^1, ...\n";
  std::cout << "num:" << Line(input.tf.numerator) << '\n';
  std::cout << "den:" << Line(input.tf.denominator) << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
