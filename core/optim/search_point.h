#pragma once

#include <array>
#include <cstdint>

#include "core/numeric/real6.h"

namespace zarvex {

// A trial point of a search: up to ten coordinates, of which the first n are used.
inline constexpr int kMaxSearchCoordinates = 10;
using SearchPoint = std::array<Real6, kMaxSearchCoordinates>;

// What the search methods minimise. `Evaluate` is the criterion function of the methods that
// count their evaluations (Poisk 2 and 4, Nelder-Mead, Hooke-Jeeves); `EvaluateBySimulation` is
// the plain run-and-read of the Gradient and Coordinate Down methods.
class SearchCriterion {
 public:
  virtual ~SearchCriterion() = default;

  // The criterion at x; `counter` grows by one for every evaluation that reaches its end.
  virtual long double Evaluate(std::uint16_t& counter, const SearchPoint& x) = 0;
  // Set by an evaluation that saw Esc or a fatal criterion error; the methods stop at it.
  [[nodiscard]] virtual bool Aborted() const = 0;

  // The value after one simulation run at x; no Esc check, no counting.
  virtual long double EvaluateBySimulation(const SearchPoint& x) = 0;
  // True when the last simulation run was stopped by the user.
  [[nodiscard]] virtual bool Interrupted() const = 0;
};

}  // namespace zarvex
