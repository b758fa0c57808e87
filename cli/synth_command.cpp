/*
 * Computes the regulator settings of a two-loop cascade from the command line: four coefficient
 * lists become the plant sections, two law names become laws, and SynthesizeRegulators derives the
 * pair from them. The input is parsed before the synthesis starts, so a usage error comes ahead of
 * a run failure. The result goes to standard output as JSON or as one text line per regulator.
 */
#include "cli/synth_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/polynomial_input.h"
#include "cli/regulator_law_option.h"
#include "core/synthesis/regulator_synthesis.h"

namespace zarvex::cli {
namespace {

Polynom PlantPolynomial(const std::string& text, const std::string& option) {
  if (text.empty()) throw CliError(kExitUsage, option + " is required");
  Polynom p = ParseCoefficientList(text, option);
  // degree + 1 is the number of coefficients, so a list of exactly kMaxCoefficients values still
  // passes.
  if (p.degree + 1 > PlantSections::kMaxCoefficients) {
    throw CliError(
        kExitUsage,
        option + ": at most " + std::to_string(PlantSections::kMaxCoefficients) + " coefficients");
  }
  return p;
}

nlohmann::json SettingsJson(const Regulator& r) {
  return {{"k", static_cast<double>(r.k)},
          {"ti", static_cast<double>(r.ti)},
          {"td", static_cast<double>(r.td)}};
}

}  // namespace

int RunSynth(const SynthOptions& options) {
  const PlantSections plant{
      PlantPolynomial(options.m1, "--m1"), PlantPolynomial(options.n1, "--n1"),
      PlantPolynomial(options.m3, "--m3"), PlantPolynomial(options.n3, "--n3")};
  const RegulatorLaw rg1 = RegulatorLawOption(options.rg1, "--rg1");
  const RegulatorLaw rg2 = RegulatorLawOption(options.rg2, "--rg2");
  RegulatorPair result;
  // A failed synthesis ends with the run-failure exit code, which lets a calling script tell it
  // from mistyped options.
  try {
    result = SynthesizeRegulators(plant, rg1, rg2);
  } catch (const SynthesisError& e) {
    throw CliError(kExitRunFailure, e.what());
  }
  if (options.json) {
    std::cout << nlohmann::json{{"rg1", SettingsJson(result.rg1)},
                                {"rg2", SettingsJson(result.rg2)}}
                     .dump(2)
              << '\n';
    return kExitOk;
  }
  for (const auto& [title, regulator] :
       {std::pair{"RG1", &result.rg1}, std::pair{"RG2", &result.rg2}}) {
    std::cout << title << ':';
    for (const std::string& line : RegulatorSettingLines(*regulator))
      std::cout << "  " << line;
    std::cout << '\n';
  }
  return kExitOk;
}

}  // namespace zarvex::cli
