#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::cli {

// A scheme read, its assignments applied and entered into the mode "Run": an unreadable file or
// a bad assignment is a usage error (1), a scheme that cannot run a scheme error (2).
struct RunningScheme {
  std::unique_ptr<ScriptedUi> ui = std::make_unique<ScriptedUi>();
  std::unique_ptr<Session> session = std::make_unique<Session>(*ui);
};
RunningScheme LoadRunningScheme(const std::string& path,
                                const std::vector<std::string>& assignments);

// What the analysis put in error boxes, in order.
std::vector<std::string> ErrorTexts(const ScriptedUi& ui);

}  // namespace zarvex::cli
