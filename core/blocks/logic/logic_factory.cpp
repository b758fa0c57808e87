#include <array>

#include "core/blocks/families.h"
#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/logic/commutators.h"
#include "core/blocks/logic/logic_gates.h"
#include "core/blocks/logic/pulse_counters.h"
#include "core/blocks/logic/triggers.h"

namespace zarvex {
namespace {

struct CodeRange {
  int first;
  int last;
  BlockFactory factory;
};

constexpr std::array kLogicKinds = {
    CodeRange{44, 44, &Toggle::Create},
    CodeRange{48, 48, &LogicGate::Create},
    CodeRange{52, 53, &RelayContact::Create},
    CodeRange{54, 59, &AdditionalInputSelector::Create},
    CodeRange{81, 81, &Commutator::Create},
    CodeRange{91, 96, &LogicGate::Create},
    CodeRange{125, 126, &SelectorCommutator::Create},
    CodeRange{127, 135, &Trigger::Create},
    CodeRange{136, 136, &Multiplexer::Create},
    CodeRange{137, 137, &PulseCounter::Create},
};

}  // namespace

BlockFactory LogicFactory(int code) {
  for (const CodeRange& range : kLogicKinds) {
    if (code >= range.first && code <= range.last) return range.factory;
  }
  return nullptr;
}

}  // namespace zarvex
