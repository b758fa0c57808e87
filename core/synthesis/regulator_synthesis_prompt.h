#pragma once

#include "core/ui/ui.h"

namespace zarvex {

inline constexpr const char* kMOrderTooBigMessage = " M(p) polinom order too big, try again ";
inline constexpr const char* kNOrderTooBigMessage = " N(p) polinom order too big, try again ";

// "Sintez of the regulator" of the synthesis list: asks both plant sections and both laws with
// the value dialogs and writes the settings onto the scheme image. Cancelling any question leaves
// it; a plant the rule cannot tune is said in an error box.
void RunRegulatorSynthesisPrompt(Ui& ui);

}  // namespace zarvex
