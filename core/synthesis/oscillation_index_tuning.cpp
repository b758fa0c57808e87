/*
 * Tunes a P, PI or PID regulator by fitting a touch circle for the index M to the open-loop
 * frequency response. The band, M and, for PI and PID, the Ti range are asked in turn, and a
 * cancelled dialog ends the method. P takes its gain from the plain response, while the other laws
 * reshape that response for each Ti and collect one table column per value. The recommended
 * setting is a separate step that works from the table's columns alone, by drawing a tangent from
 * the origin to Kr(Ti).
 */
#include "core/synthesis/oscillation_index_tuning.h"

#include <cmath>

#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr int kGodographKind = 3;
constexpr int kGeneralKind = 0;
constexpr int kTextDigits = 15;
constexpr std::size_t kKrChars = 8;
constexpr std::size_t kTiChars = 5;
constexpr int kTiDecimals = 5;
constexpr long double kSmallestTi = 1e-4L;
// Keeps 1/Ti finite in the result memo when Ti is 0; for ordinary Ti the shift is far too small to
// matter.
constexpr long double kTiGuard = 1e-8L;

std::string Text(long double x) {
  return FormatGeneral(x, kTextDigits);
}

std::vector<std::string> CircleLines(const TouchCircle& circle) {
  return {"Radius=" + Text(circle.r), "L     =" + Text(std::fabs(circle.c))};
}

std::string KrText(long double kr) {
  return Text(kr).substr(0, kKrChars);
}

std::optional<long double> AskM(Ui& ui) {
  ParameterRequest request;
  request.count = 1;
  request.marksEnabled = false;
  request.Row(1) = {"Zadanii M", kInitialM, 0};
  for (;;) {
    if (!ui.AskParameters(request)) return std::nullopt;
    const long double m = request.Row(1).value;
    if (m >= kSmallestM) return m;
    ui.ErrorBox(kSmallMMessage);
  }
}

// The range and whether every Ti's picture is wanted (the mark of the first row).
std::optional<std::pair<TiRange, bool>> AskTiRange(Ui& ui, RegulatorLaw law) {
  // A default range seeds the dialog. The fourth row is filled for PI as well, though its dialog
  // has only three rows, because the range built below always reads it; the PI factor then ignores
  // alpha.
  const TiRange start;
  ParameterRequest request;
  request.count = law == RegulatorLaw::kPID ? 4 : 3;
  request.marksEnabled = true;
  request.Row(1) = {"Ti beg", start.begin, 0};
  request.Row(2) = {"Ti end", start.end, 0};
  request.Row(3) = {"Ti step", start.step, 0};
  request.Row(4) = {"alifa-dif", start.alpha, 0};
  for (;;) {
    if (!ui.AskParameters(request)) return std::nullopt;
    TiRange range{request.Row(1).value, request.Row(2).value, request.Row(3).value,
                  request.Row(4).value};
    if (TiIntervals(range)) return std::make_pair(range, request.Row(1).mark != 0);
    ui.InfoBox("Ti step must be above 0, Ti end not below Ti beg, at most " +
               std::to_string(kMaxTiColumns) + " values");
  }
}

void ShowTouch(Ui& ui, const std::vector<ResponsePoint>& response, const TouchCircle& circle,
               long double m) {
  GraphRequest request;
  request.slots = TouchCurves(response, circle, m);
  request.graphKind = kGodographKind;
  ui.ShowGraphs(request);
}

}  // namespace

// Kr is left out so that the touch circle can find it for the shaped response. With PID, omega 1,
// Ti 2 and alpha 0.1 the factor is 1 - 0.5j + 0.2j = 1 - 0.3j. Ti must not be 0 for PI or PID.
std::complex<long double> RegulatorFactor(RegulatorLaw law, long double omega, long double ti,
                                          long double alpha, long double step) {
  // The integral term divides by the frequency, so a zero frequency borrows the sweep step
  // instead.
  const long double w = omega == 0.0L ? step : omega;
  const std::complex<long double> jw(0.0L, w);
  std::complex<long double> factor = 1.0L + 1.0L / (jw * ti);
  if (law == RegulatorLaw::kPID) factor += jw * alpha * ti;
  return law == RegulatorLaw::kP ? std::complex<long double>(1.0L) : factor;
}

std::optional<int> TiIntervals(const TiRange& range) {
  // The conditions are written negated so that a NaN in the range is refused too.
  if (!(range.step > 0.0L) || !(range.end >= range.begin)) return std::nullopt;
  // Rounding means the last Ti may miss the end by up to half a step: from 1 to 2 by 0.6 gives 2
  // intervals and the values 1, 1.6 and 2.2. The limit below is strict because there is one column
  // more than there are intervals.
  const long double n = std::round((range.end - range.begin) / range.step);
  if (!(n < kMaxTiColumns)) return std::nullopt;
  return static_cast<int>(n);
}

PTuning TuneP(const std::vector<ResponsePoint>& response, long double m) {
  PTuning result;
  result.circle = TouchGain(response, m);
  result.memo = CircleLines(result.circle);
  result.memo.push_back("Результат настройки п-регулятора");
  result.memo.push_back("Kr =" + KrText(result.circle.kr));
  return result;
}

TuningTable TuneOverTi(
    const std::vector<ResponsePoint>& response, long double m, RegulatorLaw law,
    const TiRange& range, long double step,
    const std::function<void(const std::vector<ResponsePoint>&, const TouchCircle&)>& perTi) {
  TuningTable table;
  // A range that is refused still yields one column, at its beginning; the interactive path checks
  // the range before it gets here.
  const int n = TiIntervals(range).value_or(0);
  for (int k = 1; k <= n + 1; ++k) {
    // Each Ti is computed from the beginning rather than by repeated addition, so rounding errors
    // do not build up along the sweep.
    long double ti = range.begin + static_cast<long double>(k - 1) * range.step;
    // An exact 0 would make the integral term divide by zero, so a small positive Ti stands in and
    // is also what the column stores.
    if (ti == 0.0L) ti = kSmallestTi;
    // Every Ti starts from the untouched response; shaping in place would pile the factors of
    // earlier columns onto later ones.
    std::vector<ResponsePoint> shaped = response;
    for (ResponsePoint& point : shaped)
      point.w *= RegulatorFactor(law, point.omega, ti, range.alpha, step);
    const TouchCircle circle = TouchGain(shaped, m);
    if (perTi) perTi(shaped, circle);
    table.columns.push_back(
        {ti, circle.kr, FormatFixed(ti, 0, kTiDecimals).substr(0, kTiChars), KrText(circle.kr)});
    for (std::string& line : CircleLines(circle))
      table.memo.push_back(std::move(line));
    table.memo.push_back("ti     =" + Text(ti));
  }
  return table;
}

// A candidate's line has slope Kr/Ti, and the search stops at the first line with no compared
// point strictly above it. For the pairs (1, 1), (2, 3), (3, 4) the first line reaches 2 at Ti 2,
// below 3, so it fails; the second reaches 4.5 at Ti 3, above 4, so index 1 is returned. An empty
// table gives 0, which is no valid index, so callers test for that first.
std::size_t TangentColumn(const std::vector<TuningColumn>& columns) {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const TuningColumn& candidate = columns[k];
    // The slope divides by Ti, so columns with zero or negative Ti cannot be candidates.
    if (!(candidate.ti > 0.0L)) continue;
    bool above = false;
    for (std::size_t j = 1; j < columns.size() && !above; ++j)
      above = columns[j].ti * candidate.kr / candidate.ti < columns[j].kr;
    if (!above) return k;
  }
  return columns.empty() ? 0 : columns.size() - 1;
}

std::optional<TuningRecommendation> RecommendSetting(const std::vector<TuningColumn>& columns) {
  if (columns.empty()) return std::nullopt;
  const TuningColumn& best = columns[TangentColumn(columns)];
  TuningRecommendation r;
  r.ti = best.ti;
  r.kr = best.kr;
  Curve curve{"Grafic Kr(Ti) ", {}, {}};
  for (const TuningColumn& column : columns) {
    curve.x.push_back(static_cast<double>(column.ti));
    curve.y.push_back(static_cast<double>(column.kr));
  }
  const long double lastKr = columns.back().kr;
  // The tangent is drawn from the origin up to the height of the last Kr. With a best pair (2, 3)
  // and a last Kr of 4 it ends at Ti = 4 * 2 / 3, about 2.67. A zero Kr has no such crossing, so
  // the end falls back to 0.
  const long double tangentEnd = best.kr != 0.0L ? lastKr * best.ti / best.kr : 0.0L;
  Curve tangent{
      "Kassatelinaia", {0.0, static_cast<double>(tangentEnd)}, {0.0, static_cast<double>(lastKr)}};
  r.curves = {curve, tangent};
  r.memo = {"Результат настройки ПИ-регулятора ",
            "Кр=" + Text(r.kr),
            "Ti=" + Text(r.ti),
            "Ki=1/Ti=" + Text(1.0L / (r.ti + kTiGuard)),
            "В случии б если вы выбрали ПИД-регулиатор то ",
            "Тд=альфа*Ти"};
  return r;
}

void ShowTuningResult(Ui& ui, const std::vector<TuningColumn>& columns) {
  const std::optional<TuningRecommendation> r = RecommendSetting(columns);
  if (!r) return;
  GraphRequest request;
  request.slots = r->curves;
  request.graphKind = kGeneralKind;
  ui.ShowGraphs(request);
  ui.SetMethodText(MethodArea::kResult, r->memo);
}

void TuneByOscillationIndex(Ui& ui, TuningMemory& memory, RegulatorLaw law, const Polynom& p,
                            const Polynom& q) {
  const std::optional<FrequencySweep> sweep = AskFrequencyBand(ui, memory.band);
  if (!sweep) return;
  const std::vector<ResponsePoint> response = OpenLoopResponse(p, q, *sweep);
  // Checked before M is asked, since without points there is nothing for the circle to touch.
  if (response.empty()) {
    ui.InfoBox("The frequency response has no points in this band");
    return;
  }
  const std::optional<long double> m = AskM(ui);
  if (!m) return;
  if (law == RegulatorLaw::kP) {
    const PTuning tuning = TuneP(response, *m);
    ShowTouch(ui, response, tuning.circle, *m);
    ui.SetMethodText(MethodArea::kResult, tuning.memo);
    return;
  }
  const auto range = AskTiRange(ui, law);
  if (!range) return;
  const bool everyTi = range->second;
  const TuningTable table = TuneOverTi(
      response, *m, law, range->first, sweep->step,
      [&ui, everyTi, m](const std::vector<ResponsePoint>& shaped, const TouchCircle& circle) {
        if (everyTi) ShowTouch(ui, shaped, circle, *m);
      });
  ui.SetMethodText(MethodArea::kResult, table.memo);
  if (memory.showTable) memory.showTable(table);
}

}  // namespace zarvex
