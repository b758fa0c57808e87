#pragma once

#include <string>

#include "core/analysis/frequency_band.h"

namespace zarvex::cli {

// The sweep of a --band BEGIN,END,STEP option; empty text: the initial band 0 to 5 by 0.01. A
// band that gives no sweep is a usage error.
FrequencySweep SweepFrom(const std::string& text);

}  // namespace zarvex::cli
