#pragma once

#include <string_view>

namespace zarvex {

class Session;

inline constexpr std::string_view kSchemeErrorText = " Внимание! Ошибка в схеме ";

// Enters the scheme mode "Run": traces the connections, checks the structure, cuts the loops,
// orders the blocks and wires their inputs. On a scheme error the error cells are set, the error
// box is shown, the mode becomes "ToEdit" and false is returned.
bool EnterRunMode(Session& session);

// Leaves "Run": releases the blocks' run buffers and the plan.
void LeaveRunMode(Session& session);

}  // namespace zarvex
