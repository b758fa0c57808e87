#pragma once

#include <filesystem>

#include "core/sim/solve_dispatcher.h"

namespace zarvex {
class Editor;
}

namespace zarvex::app {

class FileDialogs;
class MainWindow;
class WindowSet;

// The run preparation and the solve dispatcher as the main window uses them in "Run".
class SolveWiring {
 public:
  virtual ~SolveWiring() = default;

  // Checks and prepares the scheme; false when it has errors (their cells are set).
  virtual bool PrepareRun() = 0;
  // A command code (62 Solve, 63 parameter entry, ...), or 0 at the start of a prepared run.
  virtual void DispatchSolve(zarvex::SolveCode code) = 0;
  // A key step in Run (cursor keys, Space).
  virtual void RunKey(int vk) = 0;
  // Frees what a prepared run holds.
  virtual void ReleaseRunArrays() = 0;
};

// Makes the run preparation and the solve dispatcher for the main window (Run, Solve, Enter, keys
// and mouse in "Run", the run's progress in the status bar), and plugs the graph viewer and its
// points table into the port. The cursor keys of "Run" go through the scheme editor's `editor`.
// Enter on an analysis block and the analysis commands set the block up and write its
// coefficients to `coefficientFile` (none when empty). The wiring lives as long as the main
// window.
SolveWiring& InstallSolveWiring(MainWindow& main, Editor& editor, WindowSet& windows,
                                FileDialogs& dialogs,
                                const std::filesystem::path& coefficientFile = {});

}  // namespace zarvex::app
