#pragma once

#include <string>
#include <vector>

namespace zarvex {

// A named set of points: what observers record, the viewer shows and points files hold.
struct Curve {
  std::string name;
  std::vector<double> x;
  std::vector<double> y;
  [[nodiscard]] std::size_t Size() const { return x.size(); }
};

}  // namespace zarvex
