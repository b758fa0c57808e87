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
  int code;
  Truth truth;
};

// The exclusive OR is 0 only for a sum of exactly 2, so two zeros give 1 and three ones give 1:
// the element is defined that way, not as a parity.
constexpr std::array kGates = {
    GateRow{48, [](Levels in, long double k) { return in.front() > k; }},
    GateRow{91, [](Levels in, long double) { return IsZero(in.front()); }},
    GateRow{92, [](Levels in, long double) { return std::none_of(in.begin(), in.end(), IsZero); }},
    GateRow{93,
            [](Levels in, long double) { return std::any_of(in.begin(), in.end(), IsNonZero); }},
    GateRow{94, [](Levels in, long double) { return std::any_of(in.begin(), in.end(), IsZero); }},
    GateRow{95,
            [](Levels in, long double) { return std::none_of(in.begin(), in.end(), IsNonZero); }},
    GateRow{96, [](Levels in,
                   long double) { return std::accumulate(in.begin(), in.end(), 0.0L) != 2; }},
};

Truth TruthOf(int code) {
  for (const GateRow& row : kGates) {
    if (row.code == code) return row.truth;
  }
  throw std::out_of_range("no logic gate for this kind");
}

constexpr int kConverterCode = 48;

}  // namespace

LogicGate::LogicGate(const KindInfo& kind) : Block(kind), truth_(TruthOf(kind.code)) {}

void LogicGate::Step(RunContext& /*context*/) {
  std::array<long double, kMaxInputs> levels{};
  std::size_t count = 0;
  const std::size_t wired = std::min<std::size_t>(Kind().inputs, kMaxInputs);
  for (std::size_t k = 0; k < wired; ++k) {
    if (HasInput(k)) levels.at(count++) = Input(k);
  }
  // A one-input element waits for its input; the three-input gates judge whatever is wired.
  if (Kind().inputs == 1 && count == 0) return;
  const long double level = ParameterCount() > 0 ? static_cast<long double>(Parameter(0).value) : 0;
  output = truth_(Levels(levels.data(), count), level) ? 1.0L : 0.0L;
}

void LogicGate::EditParameters(RunContext& context) {
  if (TypeCode() != kConverterCode) {
    Block::EditParameters(context);
    return;
  }
  const DialogField fields[] = {{0, "Level Zero", Parameter(0).named}};
  EditParameterDialog(context, *this, fields);
}

}  // namespace zarvex
