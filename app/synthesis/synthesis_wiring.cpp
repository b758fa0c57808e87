/*
 * Registers the synthesis methods and gives them a callback that shows tuning tables in a window,
 * so the methods need not know the window class.
 */
#include "app/synthesis/synthesis_wiring.h"

#include "app/main/window_set.h"
#include "app/synthesis/tuning_table_window.h"
#include "core/synthesis/synthesis_methods.h"

namespace zarvex::app {

void RegisterSynthesisWindows(MethodRegistry& registry, WindowSet& windows) {
  SynthesisMethodOptions options;
  TuningTableWindow* table = &windows.Synthesis();
  // The pointer is captured by value because `table` is a local; the window must live as long as
  // the callback can be called.
  options.showTuningTable = [table](const TuningTable& t) { table->ShowTable(t); };
  RegisterSynthesisMethods(registry, std::move(options));
}

}  // namespace zarvex::app
