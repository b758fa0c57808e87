#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

// The tables of the regime-parameters block as its dialog edits them: the number of areas and,
// for each varied parameter, the value it starts a run with and the switches that follow.
struct RegimeAreasRequest {
  static constexpr int kMaxAreas = 50;

  struct Switch {
    Real6 time;   // from this time of the run on...
    Real6 value;  // ...the parameter has this value
  };
  struct Row {
    std::string name;              // as the varied-parameter list names it, e.g. "K5"
    std::optional<Real6> initial;  // none: the parameter keeps its own value at the start
    std::array<Switch, kMaxAreas> switches{};
  };

  int areas = 0;  // only the first `areas` switches of each row take part
  std::vector<Row> rows;
};

}  // namespace zarvex
