/*
 * Computes a correction for one block of a scheme and prints it as JSON or as text. The block is
 * looked up and checked first, then the corners of its loop are gathered, and BuildCorrection
 * works from those corners and the three requirements in the options. A failure leaves as a
 * CliError before the result is printed.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/nonlinear_commands.h"
#include "cli/nonlinear_scheme.h"
#include "core/blocks/transfer_function_block.h"
#include "core/nonlinear/correction.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

// RunCorrect's error message spells this number out, so the two change together.
constexpr int kCorrectionCode = 46;

// Index i of the list is the coefficient of power i; a polynomial without an array gives an empty
// list.
std::vector<double> Coefficients(const Polynom& p) {
  std::vector<double> c;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i)
    c.push_back(PolyCoef(p, i));
  return c;
}

// Starts from an explicit array, so a characteristic without segments prints as [] and not as
// null.
nlohmann::json SegmentsJson(const Characteristic& c) {
  nlohmann::json segments = nlohmann::json::array();
  for (const LafcSegment& s : c) {
    segments.push_back({{"w1", static_cast<double>(s.w1)},
                        {"l1", static_cast<double>(s.l1)},
                        {"w2", static_cast<double>(s.w2)},
                        {"l2", static_cast<double>(s.l2)},
                        {"slope", s.slope}});
  }
  return segments;
}

std::string CoefficientLine(const char* name, const Polynom& p) {
  std::string line = name;
  for (const double c : Coefficients(p))
    line += " " + FormatGeneral(c, 9);
  return line;
}

}  // namespace

int RunCorrect(const CorrectCommandOptions& options) {
  RunningScheme running = LoadRunningScheme(options.scheme, options.assignments);
  Session& session = *running.session;
  Block* block = session.scheme.BlockByNumber(options.block);
  auto* link = dynamic_cast<TransferFunctionBlock*>(block);
  // The cast gives null for a null block too, so the || stops before block->TypeCode() is called.
  // The code is compared as well because the cast alone accepts any TransferFunctionBlock.
  if (link == nullptr || block->TypeCode() != kCorrectionCode) {
    throw CliError(kExitUsage, "--block " + std::to_string(options.block) +
                                   " is not a correction block (code 46)");
  }
  // A false value after LoopCorners does not stop the calculation; it is reported as
  // cornersChecked in JSON or as an extra line of text.
  bool cornersOk = true;
  const CornerLists corners = LoopCorners(session, *link, cornersOk);
  const CorrectionResult r = BuildCorrection(
      corners, {static_cast<long double>(options.tmax), static_cast<long double>(options.sigma),
                static_cast<long double>(options.k)});
  if (r.status != CorrectionResult::Status::kDone) throw CliError(kExitRunFailure, r.message);
  if (options.json) {
    const nlohmann::json result = {{"m", static_cast<double>(r.band.nomogram.m)},
                                   {"omegaC", static_cast<double>(r.band.nomogram.omegaC)},
                                   {"numerator", Coefficients(r.numerator)},
                                   {"denominator", Coefficients(r.denominator)},
                                   {"cornersChecked", cornersOk},
                                   {"real", SegmentsJson(r.real)},
                                   {"desired", SegmentsJson(r.desired)},
                                   {"correction", SegmentsJson(r.correction)}};
    std::cout << result.dump(2) << '\n';
    return kExitOk;
  }
  std::cout << "M = " << FormatGeneral(r.band.nomogram.m, 9) << '\n'
            << "wc = " << FormatGeneral(r.band.nomogram.omegaC, 9) << '\n'
            << CoefficientLine("B(p), lowest power first:", r.numerator) << '\n'
            << CoefficientLine("A(p), lowest power first:", r.denominator) << '\n';
  if (!cornersOk) std::cout << kUnstableCornerText << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
