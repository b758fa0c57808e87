#include <array>

#include "core/blocks/families.h"
#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/logic/commutators.h"
#include "core/blocks/logic/logic_gates.h"
#include "core/blocks/logic/pulse_counters.h"
#include "core/blocks/logic/triggers.h"

namespace zarvex {
namespace {

constexpr std::array kLogicKinds = {
    KindRange{44, 44, &MakeBlock<Toggle>},
    KindRange{48, 48, &MakeBlock<LogicGate>},
    KindRange{52, 53, &MakeBlock<RelayContact>},
    KindRange{54, 59, &MakeBlock<AdditionalInputSelector>},
    KindRange{81, 81, &MakeBlock<Commutator>},
    KindRange{91, 96, &MakeBlock<LogicGate>},
    KindRange{125, 126, &MakeBlock<SelectorCommutator>},
    KindRange{127, 135, &MakeBlock<Trigger>},
    KindRange{136, 136, &MakeBlock<Multiplexer>},
    KindRange{137, 137, &MakeBlock<PulseCounter>},
};

}  // namespace

BlockFactory LogicFactory(int code) {
  return FactoryIn(kLogicKinds, code);
}

}  // namespace zarvex
