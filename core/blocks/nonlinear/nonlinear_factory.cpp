#include <array>

#include "core/blocks/families.h"
#include "core/blocks/nonlinear/memory_elements.h"
#include "core/blocks/nonlinear/selector_functions.h"
#include "core/blocks/nonlinear/shifted_relays.h"
#include "core/blocks/nonlinear/signum_relay.h"
#include "core/blocks/nonlinear/static_functions.h"

namespace zarvex {
namespace {

constexpr std::array kNonlinearKinds = {
    KindRange{38, 38, &MakeBlock<StaticFunction>},
    KindRange{39, 39, &MakeBlock<ImpulseElement>},
    KindRange{41, 41, &MakeBlock<MemoryDevice>},
    KindRange{42, 42, &MakeBlock<PulseShaper>},
    KindRange{43, 43, &MakeBlock<StaticFunction>},
    KindRange{45, 45, &MakeBlock<Backlash>},
    KindRange{49, 49, &MakeBlock<StaticFunction>},
    KindRange{66, 72, &MakeBlock<ShiftedRelay>},
    KindRange{73, 73, &MakeBlock<PowerFunction>},
    KindRange{74, 75, &MakeBlock<StaticFunction>},
    KindRange{76, 76, &MakeBlock<UniversalQuantiser>},
    KindRange{77, 77, &MakeBlock<StaticFunction>},
    KindRange{79, 79, &MakeBlock<QuadraticFunction>},
    KindRange{80, 80, &MakeBlock<SignumRelay>},
    KindRange{84, 84, &MakeBlock<Comparator>},
    KindRange{85, 90, &MakeBlock<StaticFunction>},
    KindRange{98, 99, &MakeBlock<StaticFunction>},
    KindRange{100, 101, &MakeBlock<ExtremumSelector>},
    KindRange{123, 124, &MakeBlock<ExtremumMemory>},
};

}  // namespace

BlockFactory NonlinearFactory(int code) {
  return FactoryIn(kNonlinearKinds, code);
}

}  // namespace zarvex
