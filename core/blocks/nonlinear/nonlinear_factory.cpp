#include <array>

#include "core/blocks/families.h"
#include "core/blocks/nonlinear/memory_elements.h"
#include "core/blocks/nonlinear/selector_functions.h"
#include "core/blocks/nonlinear/shifted_relays.h"
#include "core/blocks/nonlinear/signum_relay.h"
#include "core/blocks/nonlinear/static_functions.h"

namespace zarvex {
namespace {

struct CodeRange {
  int first;
  int last;
  BlockFactory factory;
};

constexpr std::array kNonlinearKinds = {
    CodeRange{38, 38, &MakeBlock<StaticFunction>},
    CodeRange{39, 39, &MakeBlock<ImpulseElement>},
    CodeRange{41, 41, &MakeBlock<MemoryDevice>},
    CodeRange{42, 42, &MakeBlock<PulseShaper>},
    CodeRange{43, 43, &MakeBlock<StaticFunction>},
    CodeRange{45, 45, &MakeBlock<Backlash>},
    CodeRange{49, 49, &MakeBlock<StaticFunction>},
    CodeRange{66, 72, &MakeBlock<ShiftedRelay>},
    CodeRange{73, 73, &MakeBlock<PowerFunction>},
    CodeRange{74, 75, &MakeBlock<StaticFunction>},
    CodeRange{76, 76, &MakeBlock<UniversalQuantiser>},
    CodeRange{77, 77, &MakeBlock<StaticFunction>},
    CodeRange{79, 79, &MakeBlock<QuadraticFunction>},
    CodeRange{80, 80, &MakeBlock<SignumRelay>},
    CodeRange{84, 84, &MakeBlock<Comparator>},
    CodeRange{85, 90, &MakeBlock<StaticFunction>},
    CodeRange{98, 99, &MakeBlock<StaticFunction>},
    CodeRange{100, 101, &MakeBlock<ExtremumSelector>},
    CodeRange{123, 124, &MakeBlock<ExtremumMemory>},
};

}  // namespace

BlockFactory NonlinearFactory(int code) {
  for (const CodeRange& range : kNonlinearKinds) {
    if (code >= range.first && code <= range.last) return range.factory;
  }
  return nullptr;
}

}  // namespace zarvex
