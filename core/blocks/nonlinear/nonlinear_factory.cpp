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
    CodeRange{38, 38, &StaticFunction::Create},     CodeRange{39, 39, &ImpulseElement::Create},
    CodeRange{41, 41, &MemoryDevice::Create},       CodeRange{42, 42, &PulseShaper::Create},
    CodeRange{43, 43, &StaticFunction::Create},     CodeRange{45, 45, &Backlash::Create},
    CodeRange{49, 49, &StaticFunction::Create},     CodeRange{66, 72, &ShiftedRelay::Create},
    CodeRange{73, 73, &PowerFunction::Create},      CodeRange{74, 75, &StaticFunction::Create},
    CodeRange{76, 76, &UniversalQuantiser::Create}, CodeRange{77, 77, &StaticFunction::Create},
    CodeRange{79, 79, &QuadraticFunction::Create},  CodeRange{80, 80, &SignumRelay::Create},
    CodeRange{84, 84, &Comparator::Create},         CodeRange{85, 90, &StaticFunction::Create},
    CodeRange{98, 99, &StaticFunction::Create},     CodeRange{100, 101, &ExtremumSelector::Create},
    CodeRange{123, 124, &ExtremumMemory::Create},
};

}  // namespace

BlockFactory NonlinearFactory(int code) {
  for (const CodeRange& range : kNonlinearKinds) {
    if (code >= range.first && code <= range.last) return range.factory;
  }
  return nullptr;
}

}  // namespace zarvex
