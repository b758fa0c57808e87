#pragma once

#include <string>

namespace zarvex::cli {

struct RootsOptions {
  std::string coef;  // C0,C1,...,Cn
  bool json = false;
};

// The roots of a polynomial, by descending real part as the roots listing gives them.
int RunRoots(const RootsOptions& options);

}  // namespace zarvex::cli
