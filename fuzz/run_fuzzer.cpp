// A fuzzed scheme entered into the run mode and run for a bounded model time and number of output
// points, with a constant and with a variable step: a scheme that is wrong or diverges is
// reported, never a crash.
#include <chrono>
#include <optional>

#include "core/blocks/payload.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/sim/run_pacing.h"
#include "core/ui/scripted_ui.h"
#include "fuzz/fuzz_bytes.h"

namespace {

// A variable-step run looks at the keys at every output point here, and the user presses Esc at
// the 10th: a scheme that needs millions of steps between output points (a switch flipping at
// 2 MHz) is a slow run the user stops, not a hang, and each input stays quick.
constexpr int kPollsBeforeEsc = 10;

class ImpatientUi : public zarvex::ScriptedUi {
 public:
  std::optional<int> PollKey() override {
    if (++polls_ >= kPollsBeforeEsc) return zarvex::key::kEscape;
    return ScriptedUi::PollKey();
  }

 private:
  int polls_ = 0;
};

zarvex::RunPacing EveryOutputPoint() {
  zarvex::RunPacing pacing;
  pacing.interval = std::chrono::steady_clock::duration::zero();
  pacing.constantStepsPerClockReading = 1;
  return pacing;
}

void Run(const std::uint8_t* data, std::size_t size, bool variable) {
  ImpatientUi ui;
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
  // The constant step's 20 steps all run: the clock keeps its polls to one in 50 ms.
  (void)zarvex::RunCommand(session, false, variable ? EveryOutputPoint() : zarvex::RunPacing{});
  zarvex::LeaveRunMode(session);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run(data, size, false);
  Run(data, size, true);
  return 0;
}
