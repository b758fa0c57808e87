/*
 * Answers a dialog request from the injected entry when one is active, otherwise from the screen.
 */
#include "core/blocks/run_context.h"

namespace zarvex {

bool RunContext::AskParameters(ParameterRequest& request) {
  if (!programmaticEntry.active) return ui_.AskParameters(request);
  // An index outside the rows changes nothing, yet the request counts as accepted.
  if (programmaticEntry.index >= 1 && programmaticEntry.index <= request.count) {
    request.Row(programmaticEntry.index).value = programmaticEntry.value;
  }
  return true;
}

}  // namespace zarvex
