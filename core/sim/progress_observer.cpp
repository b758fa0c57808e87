/*
 * Shows the run's progress, lets the window handle its events, then turns Esc into run.stop for
 * the run loops to read.
 */
#include "core/sim/progress_observer.h"

#include "core/blocks/run_state.h"
#include "core/text/number_format.h"
#include "core/ui/ui.h"

namespace zarvex {

void ProgressObserver::Look(long double t) {
  ui_.Progress(static_cast<double>(run_.i) / static_cast<double>(run_.n), FormatFixed(t, 8, 4));
  ui_.ProcessEvents();
  if (ui_.PollKey() == key::kEscape) run_.stop = true;
}

}  // namespace zarvex
