#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

// A process whose output or state passes 1e15 has diverged: the run stops as unstable.
class DivergenceCheck {
 public:
  static constexpr long double kLimit = 1e15L;

  [[nodiscard]] static bool Beyond(long double value) { return std::fabs(value) > kLimit; }
  // A stored output, tested as the double it is kept in (the limit is exact in a double): one
  // comparison, no conversion.
  [[nodiscard]] static bool Beyond(Real6 value) {
    return std::fabs(value.Value()) > static_cast<double>(kLimit);
  }

  // The first state beyond the limit, by 0-based index.
  [[nodiscard]] static std::optional<std::size_t> FirstBeyond(const std::vector<long double>& x) {
    for (std::size_t k = 0; k < x.size(); ++k) {
      if (Beyond(x[k])) return k;
    }
    return std::nullopt;
  }
};

}  // namespace zarvex
