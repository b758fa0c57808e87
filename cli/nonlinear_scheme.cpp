/*
 * Loads the scheme, applies the assignments and then enters run mode, so the mode starts from the
 * assigned values; the error boxes of the analysis are picked out of the scripted UI afterwards.
 */
#include "cli/nonlinear_scheme.h"

#include "cli/cli_error.h"
#include "cli/scheme_loading.h"
#include "core/sim/run_mode.h"

namespace zarvex::cli {

RunningScheme LoadRunningScheme(const std::string& path,
                                const std::vector<std::string>& assignments) {
  RunningScheme scheme;
  LoadScheme(*scheme.session, path);
  ApplyAssignments(*scheme.session, assignments);
  if (!EnterRunMode(*scheme.session))
    throw CliError(kExitSchemeError, SchemeErrorLine(scheme.session->scheme));
  return scheme;
}

std::vector<std::string> ErrorTexts(const ScriptedUi& ui) {
  return ui.Texts(ScriptedUi::Message::Kind::kError);
}

}  // namespace zarvex::cli
