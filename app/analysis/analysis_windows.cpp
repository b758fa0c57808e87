/*
 * Supplies the callback through which the analysis methods show a D-decomposition map: it opens
 * the modal window in the session's current language and, once that closes, asks the Ui to redraw
 * the scheme. The callback keeps a reference to the main window, so it must not outlive it.
 */
#include "app/analysis/analysis_windows.h"

#include "app/analysis/d_decomposition_window.h"
#include "app/main/main_window.h"
#include "core/session/session.h"

namespace zarvex::app {

AnalysisMethodOptions AnalysisWindowOptions(MainWindow& main) {
  AnalysisMethodOptions options;
  options.showDDecomposition = [&main](Ui& ui, const DDecompositionMap& map,
                                       const std::vector<std::string>& names) {
    ShowDDecompositionWindow(map, names, main.GetSession().language.checked, &main);
    ui.RedrawScheme();
  };
  return options;
}

}  // namespace zarvex::app
