/*
 * Runs the relay family by table: a row ties a kind to its time-domain characteristic, its
 * describing function and the start of its amplitude search. The constructor keeps the
 * characteristic, and Step feeds it the signal, the shifts met so far and the previous output,
 * which the hysteresis kinds need as their memory. The harmonic methods look the row up again and
 * work from the unshifted parameters. Inverse turns a balance of imaginary parts into an
 * amplitude, in closed form for the ideal relay and by bisection for the kinds whose row names a
 * start.
 */
#include "core/blocks/nonlinear/shifted_relays.h"

#include <array>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/nonlinear/describing_functions.h"
#include "core/blocks/parameter_dialog.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

using Shift = ShiftedRelay::Shift;
using Characteristic = ShiftedRelay::Characteristic;
namespace df = describing;

constexpr std::size_t kHysteresisNu = 4;
constexpr int kShiftX = 1;
constexpr int kShiftY = 2;

// Each characteristic names its parameters by their place in the kind's parameter list; a
// threshold is compared (and measured from) with X0 added.
long double IdealRelay(const Shift& s, long double x, long double /*y*/) {
  return (x >= s.Threshold(0) ? s.Level(1) : s.Level(2)) + s.y0;
}

long double Saturation(const Shift& s, long double x, long double /*y*/) {
  const long double a = s.Level(0);
  const long double b = s.Threshold(1);
  const long double c = s.Level(2);
  const long double d = s.Threshold(3);
  if (x >= b) return a + s.y0;
  if (x <= d) return c + s.y0;
  // The line through (d, c) and (b, a). The two returns above leave only d < x < b, so b - d is
  // positive here even if the thresholds are badly ordered. With levels 1 and -1 at thresholds 1
  // and -1, x = 0.5 gives 1.5 * 2 / 2 - 1 = 0.5.
  return (x - d) * (a - c) / (b - d) + c + s.y0;
}

long double SaturationDeadZone(const Shift& s, long double x, long double y) {
  const long double a = s.Level(0);
  const long double b = s.Threshold(1);
  const long double c = s.Threshold(2);
  const long double d = s.Level(3);
  const long double e = s.Threshold(4);
  const long double f = s.Threshold(5);
  if (x >= c) return a + s.y0;
  // The strict bounds keep c - b above 0, so equal thresholds never reach the division.
  if (b < x && x < c) return (x - b) * (a + s.y0) / (c - b);
  if (e <= x && x <= b) return s.y0;
  if (f < x && x < e) return (x - e) * (d + s.y0) / (f - e);
  if (x <= f) return d + s.y0;
  return y;  // only thresholds out of order leave a gap
}

long double DeadZone(const Shift& s, long double x, long double /*y*/) {
  const long double a = s.Threshold(0);
  const long double b = s.Threshold(1);
  const long double k = s.Level(2);
  if (x >= a) return k * (x - a);
  if (x <= b) return k * (x - b);
  return s.y0;
}

long double DeadZoneRelay(const Shift& s, long double x, long double /*y*/) {
  if (x >= s.Threshold(1)) return s.Level(0) + s.y0;
  if (x <= s.Threshold(3)) return s.Level(2) + s.y0;
  return s.y0;
}

// Between the thresholds the previous output stays, so the result depends on where x came from:
// with thresholds 1 and -1, x = 0 gives the upper level after x = 2 and the lower one after x =
// -2. The kept value includes the Y0 in force when it was set.
long double HysteresisRelay(const Shift& s, long double x, long double y) {
  if (x >= s.Threshold(1)) return s.Level(0) + s.y0;
  if (x <= s.Threshold(3)) return s.Level(2) + s.y0;
  return y;
}

long double HysteresisDeadZoneRelay(const Shift& s, long double x, long double y) {
  // The inner band clears the memory, and the outer tests below set it; in between, y passes
  // through. With release at 1 and switch-on at 2, x = 1.5 gives 0 when rising from 0 but the
  // level when falling from 3 (Y0 = 0). At exactly 1 the level still holds, as the bound is
  // strict.
  if (s.Threshold(5) < x && x < s.Threshold(1)) y = s.y0;
  if (x >= s.Threshold(2)) return s.Level(0) + s.y0;
  if (x <= s.Threshold(4)) return s.Level(3) + s.y0;
  return y;
}

// The describing functions use the positive side of each characteristic.
using Describe = df::Coefficients (*)(const Block& b, long double a);

long double P(const Block& b, std::size_t i) {
  return b.Parameter(i).value;
}

// The lowEnd field is an index into the parameters, not an amplitude. A row without a describe
// function must keep lowEnd at -1, because the search calls describe without testing it for null.
struct RelayRow {
  BlockKind kind;
  Characteristic characteristic;
  Describe describe;  // nullptr: the kind has none
  int lowEnd;         // parameter where the amplitude search starts; -1: no search
};

const std::array kRelays = {
    RelayRow{BlockKind::kIdealRelay, &IdealRelay, nullptr, -1},
    RelayRow{BlockKind::kSaturation, &Saturation,
             [](const Block& b, long double a) { return df::Saturation(P(b, 0), P(b, 1), a); }, 1},
    RelayRow{BlockKind::kSaturationDeadZone, &SaturationDeadZone,
             [](const Block& b, long double a) {
               return df::SaturationDeadZone(P(b, 0), P(b, 1), P(b, 2), a);
             },
             1},
    RelayRow{BlockKind::kDeadZone, &DeadZone,
             [](const Block& b, long double a) { return df::DeadZone(P(b, 0), P(b, 2), a); }, 0},
    RelayRow{BlockKind::kDeadZoneRelay, &DeadZoneRelay,
             [](const Block& b, long double a) { return df::DeadZoneRelay(P(b, 0), P(b, 1), a); },
             1},
    RelayRow{BlockKind::kHysteresisRelay, &HysteresisRelay,
             [](const Block& b, long double a) { return df::HysteresisRelay(P(b, 0), P(b, 1), a); },
             -1},
    RelayRow{BlockKind::kHysteresisDeadZoneRelay, &HysteresisDeadZoneRelay,
             [](const Block& b, long double a) {
               return df::HysteresisDeadZoneRelay(P(b, 0), P(b, 1), P(b, 2), a);
             },
             -1},
};

// Called from the constructor, so a kind without a row fails when the block is built rather than
// in the middle of a run.
const RelayRow& RowOf(BlockKind kind) {
  for (const RelayRow& row : kRelays) {
    if (row.kind == kind) return row;
  }
  throw std::out_of_range("no relay for this kind");
}

}  // namespace

ShiftedRelay::ShiftedRelay(const KindInfo& kind)
    : Block(kind), characteristic_(RowOf(kind.Id()).characteristic) {}

void ShiftedRelay::Prepare(RunContext& /*context*/) {
  // The hysteresis relay returns its previous output until a threshold is first reached, so its
  // start value is a parameter of its own; the other kinds start from a default Real6.
  output = Is(BlockKind::kHysteresisRelay) ? Parameter(kHysteresisNu).value : Real6();
}

void ShiftedRelay::Step(RunContext& /*context*/) {
  // Made afresh in each step, so X0 and Y0 begin at 0 and nothing is carried over from the step
  // before.
  Shift shift{*this};
  // A shift acts on the signals met after it in input order, not on those before.
  ForEachRoutedInput(*this, [this, &shift](int selector, long double value) {
    switch (selector) {
      case kSignalInput:
        // With several signal inputs each result becomes the previous output of the next, and the
        // last one remains.
        output = characteristic_(shift, value, output);
        break;
      case kShiftX:
        shift.x0 = value;
        break;
      case kShiftY:
        shift.y0 = value;
        break;
      default:
        break;
    }
  });
}

void ShiftedRelay::EditParameters(RunContext& context) {
  if (!Is(BlockKind::kHysteresisRelay)) {
    Block::EditParameters(context);
    return;
  }
  std::vector<DialogField> fields;
  for (std::size_t i = 0; i < ParameterCount(); ++i) {
    // Only the label of the start value is replaced; the other fields keep the names from the
    // parameter list.
    fields.push_back({i, i == kHysteresisNu ? "N u" : Parameter(i).name, Parameter(i).named});
  }
  EditParameterDialog(context, *this, fields);
}

void ShiftedRelay::DescribingFunction(long double a, long double& q, long double& q1) const {
  const Describe describe = RowOf(Kind().Id()).describe;
  // The ideal relay has no describe function and leaves q and q1 as the caller set them.
  if (describe == nullptr) return;
  const df::Coefficients c = describe(*this, a);
  q = c.q;
  q1 = c.q1;
}

long double ShiftedRelay::InverseDescribingFunction(long double imN, long double imD) {
  // Without a screen the refusal of an ideal relay is silent and shows only as the amplitude 0.
  return Inverse(nullptr, imN, imD);
}

long double ShiftedRelay::InverseDescribingFunction(RunContext& context, long double imN,
                                                    long double imD) {
  return Inverse(&context.ui(), imN, imD);
}

long double ShiftedRelay::Inverse(Ui* ui, long double imN, long double imD) const {
  // Handled before the table is consulted, since the row of this kind has neither a describe
  // function nor a search start.
  if (Is(BlockKind::kIdealRelay)) {
    const long double bx = Parameter(0).value;
    const long double b = Parameter(1).value;
    const long double c = Parameter(2).value;
    // The closed form below holds only for switching at 0 between levels of equal size and
    // opposite sign.
    if (bx != 0.0L || b != -c) {
      if (ui != nullptr) ui->ErrorBox(" ( b <> c ) OR ( Vhu <> 0 ) ");
      return 0.0L;
    }
    // A linear part without an imaginary denominator at this frequency balances no amplitude.
    if (imD == 0.0L) return 0.0L;
    // The ideal relay has q(A) = 4b / (pi A); putting that into imN q(A) = imD and solving for A
    // gives this line. For b = 1, imN = 1 and imD = 2 the amplitude is about 0.64.
    return 4.0L / std::numbers::pi_v<long double> * b * imN / imD;
  }
  const RelayRow& relay = RowOf(Kind().Id());
  // The two hysteresis kinds end here with 0, although they have describing functions.
  if (relay.lowEnd < 0) return 0.0L;
  const auto q = [this, &relay](long double a) { return relay.describe(*this, a).q; };
  return describing::BalanceAmplitude(q, imN, imD,
                                      P(*this, static_cast<std::size_t>(relay.lowEnd)));
}

}  // namespace zarvex
