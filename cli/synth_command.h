#pragma once

#include <string>

namespace zarvex::cli {

struct SynthOptions {
  std::string m1, n1, m3, n3;  // C0,C1,... lowest power first
  std::string rg1 = "P";       // the outer regulator's law: P, PI or PID
  std::string rg2 = "P";       // the inner regulator's law
  bool json = false;
};

// The settings k, ti, td of both regulators of the cascade.
int RunSynth(const SynthOptions& options);

}  // namespace zarvex::cli
