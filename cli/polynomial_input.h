#pragma once

#include <string>

#include "core/numeric/polynom.h"

namespace zarvex::cli {

// A polynomial typed as its coefficients C0,C1,...,Cn (lowest power first); a list that is empty
// or holds something other than numbers is a usage error naming the option.
Polynom ParseCoefficientList(const std::string& text, const std::string& option);

}  // namespace zarvex::cli
