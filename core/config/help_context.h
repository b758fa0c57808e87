#pragma once

#include <optional>
#include <string_view>

namespace zarvex {

// The help topic of a cell code in a scheme mode ("Edit", "Run", ...); nullopt for the codes that
// have none (40, 42, 61, 144 and codes above 186).
std::optional<int> HelpContextOf(int code, std::string_view mode);

// The main window's help context after the cursor reaches a cell: a code without a topic leaves
// the current context as it is.
int HelpContext(int code, std::string_view mode, int current);

// The topics of the help pop-up's "&About Help".
std::optional<int> AboutHelpContext(std::string_view mode);

}  // namespace zarvex
