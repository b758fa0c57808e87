/*
 * Finds regulator gains for a wanted oscillation index from the open-loop frequency response of an
 * analysis block. RunTune checks the options, loads the scheme, samples the response over the band
 * and then splits by law: P gives one gain, PI and PID give a table of gains over Ti and a
 * recommended setting. The two print functions write the outcome as text or as JSON.
 */
#include "cli/tune_command.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/band_input.h"
#include "cli/cli_error.h"
#include "cli/polynomial_input.h"
#include "cli/regulator_law_option.h"
#include "core/synthesis/oscillation_index_tuning.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

std::string Text(long double x) {
  return FormatGeneral(x, 9);
}

TiRange RangeOf(const TuneOptions& o) {
  TiRange range;
  // An empty --ti leaves the bounds that TiRange starts with. Otherwise the list parser for
  // polynomials is reused: BEGIN, END and STEP arrive as coefficients 0, 1 and 2, hence the test
  // for degree 2.
  if (!o.ti.empty()) {
    const Polynom values = ParseCoefficientList(o.ti, "--ti");
    if (values.degree != 2) throw CliError(kExitUsage, "--ti takes BEGIN,END,STEP");
    range.begin = values.coef[0];
    range.end = values.coef[1];
    range.step = values.coef[2];
  }
  if (o.alpha) range.alpha = *o.alpha;
  // RunTune gets here for the P law too, so a malformed --ti is refused there although TuneP takes
  // no Ti.
  if (!TiIntervals(range)) {
    throw CliError(kExitUsage, "--ti: STEP must be positive, END not below BEGIN, at most " +
                                   std::to_string(kMaxTiColumns) + " values");
  }
  return range;
}

int PrintP(const PTuning& tuning, bool json) {
  const TouchCircle& c = tuning.circle;
  if (json) {
    std::cout << nlohmann::json{{"law", "P"},
                                {"kr", static_cast<double>(c.kr)},
                                {"radius", static_cast<double>(c.r)},
                                {"l", static_cast<double>(std::fabs(c.c))}}
                     .dump(2)
              << '\n';
  } else {
    std::cout << "Kr = " << Text(c.kr) << "\nRadius = " << Text(c.r)
              << "\nL = " << Text(std::fabs(c.c)) << '\n';
  }
  return kExitOk;
}

int PrintTable(const std::string& law, const TuningTable& table, bool json) {
  // An empty result means the table offered nothing to recommend. That is a run failure and not a
  // usage error, as the options themselves were accepted.
  const std::optional<TuningRecommendation> r = RecommendSetting(table.columns);
  if (!r) throw CliError(kExitRunFailure, "the Ti range gives no values");
  // The small addend keeps the division finite at Ti = 0, where Ki comes out as 1e8. At Ti = 2 it
  // merely shifts Ki from 0.5 to about 0.4999999975.
  const long double ki = 1.0L / (r->ti + 1e-8L);
  if (json) {
    nlohmann::json columns = nlohmann::json::array();
    for (const TuningColumn& c : table.columns)
      columns.push_back({{"ti", static_cast<double>(c.ti)}, {"kr", static_cast<double>(c.kr)}});
    std::cout << nlohmann::json{{"law", law},
                                {"table", columns},
                                {"recommended",
                                 {{"ti", static_cast<double>(r->ti)},
                                  {"kr", static_cast<double>(r->kr)},
                                  {"ki", static_cast<double>(ki)}}}}
                     .dump(2)
              << '\n';
    return kExitOk;
  }
  for (const TuningColumn& c : table.columns)
    std::cout << "Ti = " << Text(c.ti) << "   Kr = " << Text(c.kr) << '\n';
  std::cout << "Recommended: Kr = " << Text(r->kr) << "   Ti = " << Text(r->ti)
            << "   Ki = 1/Ti = " << Text(ki) << '\n';
  return kExitOk;
}

}  // namespace

int RunTune(const TuneOptions& options) {
  const RegulatorLaw law = RegulatorLawOption(options.law, "--law");
  // Negated so that NaN is refused as well.
  if (!(options.m >= kSmallestM)) throw CliError(kExitUsage, "--M must be at least 1.01");
  // The band and the Ti range are read before the scheme is loaded, so a mistyped option is
  // reported without that work.
  const FrequencySweep sweep = SweepFrom(options.band);
  const TiRange range = RangeOf(options);
  const AnalysisInput input = LoadAnalysisInput(options.input);
  const std::vector<ResponsePoint> response =
      OpenLoopResponse(input.tf.numerator, input.tf.denominator, sweep);
  // Stops here so that neither tuning path is started on an empty response.
  if (response.empty()) {
    throw CliError(kExitRunFailure, "the frequency response has no points in this band");
  }
  if (law == RegulatorLaw::kP) return PrintP(TuneP(response, options.m), options.json);
  return PrintTable(options.law, TuneOverTi(response, options.m, law, range, sweep.step),
                    options.json);
}

}  // namespace zarvex::cli
