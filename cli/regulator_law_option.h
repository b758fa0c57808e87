#pragma once

#include <string>

#include "core/synthesis/regulator_settings.h"

namespace zarvex::cli {

// P, PI or PID as typed after `option`; anything else is a usage error.
RegulatorLaw RegulatorLawOption(const std::string& text, const std::string& option);

}  // namespace zarvex::cli
