#pragma once

#include <string>

namespace zarvex::cli {

struct FreqOptions {
  std::string num = "1";  // C0,C1,... of the numerator
  std::string den;        // C0,C1,... of the denominator
  std::string kind;       // W, A, L, phi, Re or Im
  std::string band;       // BEGIN,END,STEP; empty: 0,5,0.01
  std::string out;        // a points file to write instead of printing the points
  bool json = false;
};

// The sweep of one frequency characteristic of W = num/den.
int RunFreq(const FreqOptions& options);

}  // namespace zarvex::cli
