#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/numeric/real6.h"

namespace zarvex {

// The buffer through which a block or an analysis asks for one to seven named values.
struct ParameterRequestRow {
  std::string name;  // at most 10 characters as shown
  Real6 value;
  std::uint8_t mark = 0;
};

struct ParameterRequest {
  static constexpr int kMaxRows = 7;

  int count = 1;             // rows 1..count are shown
  bool marksEnabled = true;  // false: the check boxes are shown disabled
  std::array<ParameterRequestRow, kMaxRows> rows{};

  ParameterRequestRow& Row(int k) { return rows.at(static_cast<std::size_t>(k) - 1); }
  [[nodiscard]] const ParameterRequestRow& Row(int k) const {
    return rows.at(static_cast<std::size_t>(k) - 1);
  }
};

}  // namespace zarvex
