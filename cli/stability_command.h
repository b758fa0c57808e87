#pragma once

#include <string>

namespace zarvex::cli {

struct StabilityOptions {
  std::string coef;    // C0,C1,...,Cn of the characteristic polynomial
  std::string method;  // routh, hurwitz or mikhailov
  bool json = false;
};

// A stability criterion on a characteristic polynomial: its lines as the method window shows them.
int RunStability(const StabilityOptions& options);

}  // namespace zarvex::cli
