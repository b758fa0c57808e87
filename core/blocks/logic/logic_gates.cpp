/*
 * Computes two-valued outputs from a table that pairs each kind with a truth function. The
 * constructor looks the function up once and keeps the pointer, so a step needs no search. Step
 * packs the wired inputs into a contiguous list and passes it on with the level, which only the
 * converter reads.
 */
#include "core/blocks/logic/logic_gates.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <stdexcept>

#include "core/blocks/parameter_dialog.h"

namespace zarvex {
namespace {

using Levels = std::span<const long double>;
using Truth = LogicGate::Truth;

bool IsZero(long double v) {
  return v == 0.0L;
}
bool IsNonZero(long double v) {
  return v != 0.0L;
}

struct GateRow {
  BlockKind kind;
  Truth truth;
};

// The exclusive OR is 0 only for a sum of exactly 2, so two zeros give 1 and three ones give 1:
// the element is defined that way, not as a parity.
constexpr std::array kGates = {
    GateRow{BlockKind::kAnalogueToLogic, [](Levels in, long double k) { return in.front() > k; }},
    GateRow{BlockKind::kNot, [](Levels in, long double) { return IsZero(in.front()); }},
    GateRow{BlockKind::kAnd3,
            [](Levels in, long double) { return std::none_of(in.begin(), in.end(), IsZero); }},
    GateRow{BlockKind::kOr3,
            [](Levels in, long double) { return std::any_of(in.begin(), in.end(), IsNonZero); }},
    GateRow{BlockKind::kNand3,
            [](Levels in, long double) { return std::any_of(in.begin(), in.end(), IsZero); }},
    GateRow{BlockKind::kNor3,
            [](Levels in, long double) { return std::none_of(in.begin(), in.end(), IsNonZero); }},
    GateRow{
        BlockKind::kExclusiveOr,
        [](Levels in, long double) { return std::accumulate(in.begin(), in.end(), 0.0L) != 2; }},
};

// Throwing here makes construction fail, so no gate can exist with a null function to call.
Truth TruthOf(BlockKind kind) {
  for (const GateRow& row : kGates) {
    if (row.kind == kind) return row.truth;
  }
  throw std::out_of_range("no logic gate for this kind");
}

}  // namespace

LogicGate::LogicGate(const KindInfo& kind) : Block(kind), truth_(TruthOf(kind.Id())) {}

void LogicGate::Step(RunContext& /*context*/) {
  std::array<long double, kMaxInputs> levels{};
  std::size_t count = 0;
  // The cap keeps the writes below within the fixed array.
  const std::size_t wired = std::min<std::size_t>(Kind().inputs, kMaxInputs);
  for (std::size_t k = 0; k < wired; ++k) {
    // Unwired inputs are left out, not read as 0: a three-input AND with two inputs wired, both 1,
    // gives 1.
    if (HasInput(k)) levels.at(count++) = Input(k);
  }
  // A one-input element waits for its input; the three-input gates judge whatever is wired.
  if (Kind().inputs == 1 && count == 0) return;
  const long double level = ParameterCount() > 0 ? static_cast<long double>(Parameter(0).value) : 0;
  // With nothing wired, AND and NOR give 1 while OR and NAND give 0, because none_of is true and
  // any_of false on an empty range.
  output = truth_(Levels(levels.data(), count), level) ? 1.0L : 0.0L;
}

void LogicGate::EditParameters(RunContext& context) {
  // Only the converter has its own dialog field; the other kinds keep the base class behaviour.
  if (!Is(BlockKind::kAnalogueToLogic)) {
    Block::EditParameters(context);
    return;
  }
  const DialogField fields[] = {{0, "Level Zero", Parameter(0).named}};
  EditParameterDialog(context, *this, fields);
}

}  // namespace zarvex
