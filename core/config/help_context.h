#pragma once

#include <optional>

#include "core/scheme/scheme_mode.h"

namespace zarvex {

// The help topic of a cell code in a scheme mode; nullopt for the codes that
// have none (40, 42, 61, 144 and codes above 186).
std::optional<int> HelpContextOf(int code, SchemeMode mode);

// The main window's help context after the cursor reaches a cell: a code without a topic leaves
// the current context as it is.
int HelpContext(int code, SchemeMode mode, int current);

// The topics of the help pop-up's "&About Help".
std::optional<int> AboutHelpContext(SchemeMode mode);

}  // namespace zarvex
