#pragma once

#include <filesystem>

namespace zarvex {
class Editor;
}

namespace zarvex::app {

class FileDialogs;
class MainWindow;
class WindowSet;

// Plugs the run preparation and the solve dispatcher into the main window's features (Run,
// Solve, Enter, keys and mouse in "Run", the run's progress in the status bar), and the graph
// viewer and its points table into the port. The cursor keys of "Run" go through the scheme
// editor's `editor`. Enter on an analysis block and the analysis commands set the block up and
// write its coefficients to `coefficientFile` (none when empty). The wiring lives as long as the
// main window.
void InstallSolveWiring(MainWindow& main, Editor& editor, WindowSet& windows, FileDialogs& dialogs,
                        const std::filesystem::path& coefficientFile = {});

}  // namespace zarvex::app
