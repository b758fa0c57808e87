// A fuzzed scheme entered into the run mode and run for a bounded model time, with a constant
// and with a variable step: a scheme that is wrong or diverges is reported, never a crash.
#include "core/blocks/payload.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "fuzz/fuzz_bytes.h"

namespace {

void Run(const std::uint8_t* data, std::size_t size, bool variable) {
  zarvex::ScriptedUi ui;
  zarvex::Session session(ui);
  try {
    zarvex::DecodeScheme(zarvex::fuzz::Bytes(data, size), session.scheme);
  } catch (const zarvex::SchemeFileError&) {
    return;
  }
  // Enough steps to reach every block's run code, few enough to keep an input fast.
  session.settings.step = 0.05L;
  session.settings.time = 1.0L;
  session.settings.eps = 0.01L;
  session.settings.variable = variable;
  if (!zarvex::EnterRunMode(session)) return;
  (void)zarvex::RunCommand(session, false);
  zarvex::LeaveRunMode(session);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run(data, size, false);
  Run(data, size, true);
  return 0;
}
