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
    CodeRange{44, 44, &MakeBlock<Toggle>},
    CodeRange{48, 48, &MakeBlock<LogicGate>},
    CodeRange{52, 53, &MakeBlock<RelayContact>},
    CodeRange{54, 59, &MakeBlock<AdditionalInputSelector>},
    CodeRange{81, 81, &MakeBlock<Commutator>},
    CodeRange{91, 96, &MakeBlock<LogicGate>},
    CodeRange{125, 126, &MakeBlock<SelectorCommutator>},
    CodeRange{127, 135, &MakeBlock<Trigger>},
    CodeRange{136, 136, &MakeBlock<Multiplexer>},
    CodeRange{137, 137, &MakeBlock<PulseCounter>},
};

}  // namespace

BlockFactory LogicFactory(int code) {
  for (const CodeRange& range : kLogicKinds) {
    if (code >= range.first && code <= range.last) return range.factory;
  }
  return nullptr;
}

}  // namespace zarvex
