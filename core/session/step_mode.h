#pragma once

#include <cstdint>

namespace zarvex {

// The step the user chose for simulations: the constant step D, or the adaptive variable step.
enum class StepMode : std::uint8_t { kConstant, kVariable };

}  // namespace zarvex
