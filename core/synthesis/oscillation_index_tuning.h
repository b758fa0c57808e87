#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/frequency_band.h"
#include "core/numeric/polynom.h"
#include "core/synthesis/regulator_settings.h"
#include "core/synthesis/touch_gain.h"
#include "core/ui/ui.h"

namespace zarvex {

namespace method_code {
inline constexpr int kTuneP = 1979;
inline constexpr int kTunePI = 1980;
inline constexpr int kTunePID = 1981;
}  // namespace method_code

inline constexpr const char* kSmallMMessage = "Error!!! Please insert M>1,01";
inline constexpr long double kInitialM = 1.41L;
inline constexpr long double kSmallestM = 1.009L;

// The Ti sweep of a PI or PID tuning: begin, end, step, and for PID alpha with Td = alpha * Ti.
struct TiRange {
  long double begin = 1.0L;
  long double end = 10.0L;
  long double step = 1.0L;
  long double alpha = 0.1L;
};

// One column of the table: Ti and Kr, and the texts the grid shows for them.
struct TuningColumn {
  long double ti = 0.0L;
  long double kr = 0.0L;
  std::string tiText;
  std::string krText;
};

// The result of a PI or PID sweep, one column per Ti, with what was written to the memo.
struct TuningTable {
  std::vector<TuningColumn> columns;
  std::vector<std::string> memo;
};

// The most Ti values one sweep takes.
inline constexpr int kMaxTiColumns = 1000;

// The regulator with unit gain at w: 1 + 1/(jw Ti) for PI, that plus jw alpha Ti for PID (w = 0
// replaced by `step`).
std::complex<long double> RegulatorFactor(RegulatorLaw law, long double omega, long double ti,
                                          long double alpha, long double step);

// The number of columns past the first of a Ti sweep: round((end - begin) / step); nullopt
// for a range that is not one (step not positive, end before begin, too many columns).
std::optional<int> TiIntervals(const TiRange& range);

// The P law: Kr of the response, with the memo lines.
struct PTuning {
  TouchCircle circle;
  std::vector<std::string> memo;
};
PTuning TuneP(const std::vector<ResponsePoint>& response, long double m);

// The PI or PID sweep; `perTi` is called with each Ti's response and circle.
TuningTable TuneOverTi(
    const std::vector<ResponsePoint>& response, long double m, RegulatorLaw law,
    const TiRange& range, long double step,
    const std::function<void(const std::vector<ResponsePoint>&, const TouchCircle&)>& perTi = {});

// The column of the table where the line from the origin touches the curve Kr(Ti): the first
// whose line has no later pair (from the second on) above it, else the last.
std::size_t TangentColumn(const std::vector<TuningColumn>& columns);

// Kr and Ti of the recommended setting with the two curves "Grafic Kr(Ti) " and "Kassatelinaia"
// and the memo lines of the result.
struct TuningRecommendation {
  long double ti = 0.0L;
  long double kr = 0.0L;
  std::vector<Curve> curves;
  std::vector<std::string> memo;
};
// nullopt for an empty table.
std::optional<TuningRecommendation> RecommendSetting(const std::vector<TuningColumn>& columns);

// The setting from the table: the graph Kr(Ti) with its tangent, then the memo lines.
void ShowTuningResult(Ui& ui, const std::vector<TuningColumn>& columns);

// What a tuning keeps between calls; M and the Ti range start afresh every time.
struct TuningMemory {
  FrequencyBand band;
  // Shows the table of a PI or PID sweep; unset, the table only goes to the memo.
  std::function<void(const TuningTable&)> showTable;
};

// The method for codes 1979..1981 on W = P/Q: asks the band, M (and the Ti range), tunes, shows.
void TuneByOscillationIndex(Ui& ui, TuningMemory& memory, RegulatorLaw law, const Polynom& p,
                            const Polynom& q);

}  // namespace zarvex
