#pragma once

#include <string>

namespace zarvex::cli {

struct SquarefuncOptions {
  std::string coef;   // C0,...,Cn
  std::string roots;  // RE:IM,... every root, conjugates included
  bool json = false;
};

// T1^2..Tn^2 of the minimised square functional of a characteristic polynomial of order 1..5.
int RunSquarefunc(const SquarefuncOptions& options);

}  // namespace zarvex::cli
