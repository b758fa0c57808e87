#pragma once

#include <functional>

#include "core/analysis/method_runner.h"
#include "core/synthesis/oscillation_index_tuning.h"

namespace zarvex {

namespace method_code {
inline constexpr int kRegulatorSynthesis = 341;
}  // namespace method_code

struct SynthesisMethodOptions {
  // Shows the table of a PI or PID tuning (the window "Синтез регулятора"); unset, the table
  // only goes to the memo.
  std::function<void(const TuningTable&)> showTuningTable;
};

// Puts the synthesis and quality methods into the registry: the error coefficients (101 of the
// quality and stability lists), the tuning by the oscillation index (1979..1981 of "other"), and
// of the synthesis list the square integral estimation (331, then 106..108) and the regulator
// synthesis (341). The tuning's frequency band lives as long as the registry's methods.
void RegisterSynthesisMethods(MethodRegistry& registry, SynthesisMethodOptions options = {});

}  // namespace zarvex
