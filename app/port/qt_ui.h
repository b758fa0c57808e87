#pragma once

#include <functional>
#include <memory>

#include "core/ui/ui.h"

class QProgressDialog;
class QWidget;

namespace zarvex::app {

class PendingKey;
class Prompts;
class SchemeView;
class StatusLine;

// The port through which the logic talks to the screen, implemented with the program's windows:
// modal boxes, the status line, a nested event loop for key waits, and the drawing surface.
class QtUi : public Ui {
 public:
  // The windows that later parts of the program provide; until then their requests are
  // answered as cancelled.
  struct Windows {
    std::function<bool(ParameterRequest&)> askParameters;
    std::function<int(const GraphRequest&)> showGraphs;
    std::function<void(MethodArea, const std::vector<std::string>&)> methodText;
    // The optimisation form, opened for an optimisation block.
    std::function<void(int)> openOptimisation;
  };

  QtUi(Prompts& prompts, PendingKey& keys);
  ~QtUi() override;

  // The status line and drawing surface exist once the main window is built.
  void Attach(StatusLine& status, SchemeView& view, QWidget& window);
  void SetWindows(Windows windows) { windows_ = std::move(windows); }
  // One window at a time, for the parts that plug in separately.
  [[nodiscard]] Windows& MutableWindows() { return windows_; }
  // The parameter dialog alone, leaving the other windows as they are.
  void SetAskParameters(std::function<bool(ParameterRequest&)> ask) {
    windows_.askParameters = std::move(ask);
  }

  void ErrorBox(const std::string& text) override;
  void InfoBox(const std::string& text) override;
  bool Confirm(const std::string& text, const std::string& caption) override;
  void ShowStatus(const std::string& text) override;
  std::optional<int> PollKey() override;
  int WaitKey() override;
  void ProcessEvents() override;
  void Progress(double fraction, const std::string& text) override;
  bool AskParameters(ParameterRequest& request) override;
  bool EditRegimeAreas(RegimeAreasRequest& request) override;
  int AskCriterion(bool menuShown) override;
  void OpenOptimisation(int criterionBlock) override;
  int ShowGraphs(const GraphRequest& request) override;
  void SetMethodText(MethodArea area, const std::vector<std::string>& lines) override;
  void DrawSchemeText(int x, int y, const std::string& text, int colour) override;
  void FillSchemeRect(int x1, int y1, int x2, int y2, int colour) override;
  void RedrawCells(int x1, int y1, int x2, int y2) override;
  void RedrawScheme() override;

 private:
  Prompts& prompts_;
  PendingKey& keys_;
  StatusLine* status_ = nullptr;
  SchemeView* view_ = nullptr;
  QWidget* window_ = nullptr;
  std::unique_ptr<QProgressDialog> progress_;
  Windows windows_;
};

}  // namespace zarvex::app
