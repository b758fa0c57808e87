#pragma once

#include <QObject>
#include <string>

#include "app/dialogs/sweep_range_dialog.h"
#include "core/ui/parameter_request.h"

namespace zarvex::app {

class MainWindow;
class ParameterDialogWindow;
class WindowSet;

// "Sweep…" of the parameter dialog: for the dialog of a block of the running scheme it asks the
// marked parameter's range, runs the scheme once per value on every core with a progress window
// that can cancel, and shows the family of curves in the viewer's slot beyond the five.
class SweepWiring : public QObject {
  Q_OBJECT

 public:
  SweepWiring(MainWindow& main, WindowSet& windows);

  // Shows the parameter dialog, offering "Sweep…" when the request is the dialog of the block
  // under the cursor in "Run"; a sweep chosen there starts once the block has taken the values.
  bool Ask(ParameterRequest& request);

  // Runs the sweep of parameter `name` of block `block` and shows its family; false when it was
  // cancelled or no run completed (then a message says why).
  bool Run(int block, const std::string& name, const SweepChoice& choice);

  [[nodiscard]] SweepRangeDialog& RangeDialog() const { return *range_; }

 Q_SIGNALS:
  // The runs have ended (completed or cancelled), before the viewer is shown.
  void runsEnded();

 private:
  void AskRangeAndRun(int block, const std::string& name, double value);

  MainWindow& main_;
  WindowSet& windows_;
  ParameterDialogWindow& dialog_;
  SweepRangeDialog* range_ = nullptr;
};

}  // namespace zarvex::app
