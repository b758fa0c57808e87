#include "core/blocks/logic/triggers.h"

#include <array>
#include <stdexcept>

#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/parameter_dialog.h"

namespace zarvex {
namespace {

using Law = Trigger::Law;
using Clocking = Trigger::Clocking;

struct TriggerRow {
  BlockKind kind;
  Law law;
  Clocking clocking;
};

constexpr std::array kTriggers = {
    TriggerRow{BlockKind::kAsynchronousRsTrigger, Law::kRS, Clocking::kNone},
    TriggerRow{BlockKind::kAsynchronousJkTrigger, Law::kJK, Clocking::kNone},
    TriggerRow{BlockKind::kTTrigger, Law::kT, Clocking::kNone},
    TriggerRow{BlockKind::kLevelRsTrigger, Law::kRS, Clocking::kLevel},
    TriggerRow{BlockKind::kLevelJkTrigger, Law::kJK, Clocking::kLevel},
    TriggerRow{BlockKind::kLevelDTrigger, Law::kD, Clocking::kLevel},
    TriggerRow{BlockKind::kEdgeRsTrigger, Law::kRS, Clocking::kEdge},
    TriggerRow{BlockKind::kEdgeJkTrigger, Law::kJK, Clocking::kEdge},
    TriggerRow{BlockKind::kEdgeDTrigger, Law::kD, Clocking::kEdge},
};

const TriggerRow& RowOf(BlockKind kind) {
  for (const TriggerRow& row : kTriggers) {
    if (row.kind == kind) return row;
  }
  throw std::out_of_range("no trigger for this kind");
}

bool IsBit(long double v) {
  return v == 0.0L || v == 1.0L;
}

constexpr std::size_t kNu = 0;

}  // namespace

Trigger::Trigger(const KindInfo& kind)
    : Block(kind), law_(RowOf(kind.Id()).law), clocking_(RowOf(kind.Id()).clocking) {}

void Trigger::Prepare(RunContext& /*context*/) {
  output = Parameter(kNu).value;
  inner_ = Parameter(kNu).value;
  previous_ = {};
}

bool Trigger::Valid(const Levels& in) const {
  const bool clockOk = clocking_ == Clocking::kNone || IsBit(in.clock);
  switch (law_) {
    case Law::kRS:
    case Law::kJK:
      return IsBit(in.first) && IsBit(in.second) && clockOk;
    case Law::kD:
      return IsBit(in.first) && clockOk;
    case Law::kT:
      return IsBit(in.clock);
  }
  return false;
}

long double Trigger::Next(long double state, const Levels& in) const {
  switch (law_) {
    case Law::kRS:
      // S = 1, R = 0 sets; S = 0, R = 1 resets; equal levels hold.
      return in.first != in.second ? in.first : state;
    case Law::kD:
      return in.first;
    case Law::kT:
      return in.clock != previous_.clock && in.clock == 1.0L ? 1.0L - state : state;
    case Law::kJK: {
      const bool changed = in.first != previous_.first || in.second != previous_.second;
      // The asynchronous JK reacts to changes of J and K only; the clocked ones take J whenever
      // J and K differ. J = K = 1 toggles once per change, so a held 1-1 does not oscillate
      // under a long clock; J = K = 0 holds.
      if (clocking_ == Clocking::kNone && !changed) return state;
      if (in.first != in.second) return in.first;
      return in.first == 1.0L && changed ? 1.0L - state : state;
    }
  }
  return state;
}

void Trigger::Remember(const Levels& in, bool valid) {
  // The asynchronous JK keeps J and K, the T trigger and the edge-clocked kinds keep C, even
  // from a step whose levels were not valid; everything else only from valid steps.
  if (valid || (law_ == Law::kJK && clocking_ == Clocking::kNone)) {
    previous_.first = in.first;
    previous_.second = in.second;
  }
  if (valid || law_ == Law::kT || clocking_ == Clocking::kEdge) previous_.clock = in.clock;
}

void Trigger::Step(RunContext& /*context*/) {
  const InputsBySelector wired(*this);
  const Levels in{wired.Value(1), wired.Value(2), wired.Signal()};
  const bool valid = Valid(in);
  if (valid) {
    switch (clocking_) {
      case Clocking::kNone:
        output = Next(output, in);
        break;
      case Clocking::kLevel:
        if (in.clock == 1.0L) output = Next(output, in);
        break;
      case Clocking::kEdge:
        if (in.clock == 1.0L) {
          inner_ = Next(inner_, in);
        } else if (previous_.clock == 1.0L) {
          output = inner_;
        }
        break;
    }
  }
  Remember(in, valid);
}

void Trigger::EditParameters(RunContext& context) {
  const DialogField fields[] = {{kNu, "NU", Parameter(kNu).named}};
  EditParameterDialog(context, *this, fields);
}

}  // namespace zarvex
