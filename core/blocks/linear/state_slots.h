#pragma once

#include <cstddef>
#include <span>

namespace zarvex {

// The variable-step driver numbers a block's states from 1; these turn its 1-based index into a
// position of the shared state and derivative vectors.
inline long double StateAt(std::span<const long double> state, int index) {
  return state[static_cast<std::size_t>(index) - 1];
}
inline long double& DerivativeAt(std::span<long double> derivative, int index) {
  return derivative[static_cast<std::size_t>(index) - 1];
}

}  // namespace zarvex
