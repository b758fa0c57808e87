#pragma once

#include <string_view>

namespace zarvex {

class Session;

inline constexpr std::string_view kSchemeErrorText = " Внимание! Ошибка в схеме ";

// Enters the scheme mode "Run": traces the connections, checks the structure, cuts the loops,
// orders the blocks and wires their inputs. On a scheme error the error cells are set, the error
// box is shown, the mode becomes "ToEdit" and false is returned.
bool EnterRunMode(Session& session);

// Whether the traced scheme holds a kind that runs with a constant step only; such a scheme runs
// with a constant step whatever the settings say.
bool SchemeNeedsConstantStep(const Session& session);

// Leaves "Run": releases the blocks' run buffers and the plan.
void LeaveRunMode(Session& session);

}  // namespace zarvex
