#pragma once

#include "core/analysis/analysis_methods.h"

namespace zarvex::app {

class MainWindow;

// The analysis methods' windows in the program: the D-decomposition map is shown in its own
// window over the main window, in the interface language.
AnalysisMethodOptions AnalysisWindowOptions(MainWindow& main);

}  // namespace zarvex::app
