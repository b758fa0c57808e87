#pragma once

#include <QWidget>
#include <span>
#include <vector>

namespace zarvex::app {

class AboutWindow;
class DescriptionsWindow;
class GraphViewerWindow;
class MainWindow;
class MethodWindow;
class OptimisationWindow;
class ParameterDialogWindow;
class ParameterNoteWindow;
class ParameterTableWindow;
class PlaceholderWindow;
class PointsTableWindow;
class PrintPreviewWindow;
class RegulatorsWindow;
class RootsCalculatorWindow;
class SquareFunctionalWindow;
class SystemParametersWindow;
class TestDescriptionWindow;
class TextPadWindow;
class TuningTableWindow;

// The windows the program creates once at start, in their order, with their captions at
// creation.
class WindowSet {
 public:
  struct Entry {
    const char* className;
    const char* caption;
  };
  // Orders 0 (splash) and 1 (main window) first, then the windows this set creates.
  static std::span<const Entry> Table();

  WindowSet() = default;
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;
  ~WindowSet();

  // Creates orders 2..21 over the main window.
  void Create(MainWindow& main);
  [[nodiscard]] const std::vector<QWidget*>& Created() const { return windows_; }
  void HideAll() const;

  [[nodiscard]] GraphViewerWindow& Viewer() const { return *viewer_; }
  [[nodiscard]] ParameterDialogWindow& ParameterDialog() const { return *parameterDialog_; }
  // The "?" note of the parameter dialog, opened over it.
  [[nodiscard]] ParameterNoteWindow& ParameterNote() const { return *parameterNote_; }
  [[nodiscard]] PrintPreviewWindow& Preview() const { return *preview_; }
  [[nodiscard]] ParameterTableWindow& ParameterTable() const { return *parameterTable_; }
  [[nodiscard]] PointsTableWindow& PointsTable() const { return *pointsTable_; }
  // The text pads printed over and under a graph picture.
  [[nodiscard]] TextPadWindow& TitlePad() const { return *titlePad_; }
  [[nodiscard]] TextPadWindow& CommentsPad() const { return *commentsPad_; }
  [[nodiscard]] TestDescriptionWindow& TestDescription() const { return *testDescription_; }
  [[nodiscard]] DescriptionsWindow& Descriptions() const { return *descriptions_; }
  [[nodiscard]] AboutWindow& About() const { return *about_; }
  [[nodiscard]] OptimisationWindow& Optimisation() const { return *optimisation_; }
  // TMethodForm, where the analyses are chosen and their texts shown.
  [[nodiscard]] MethodWindow& Methods() const { return *methods_; }

  [[nodiscard]] RootsCalculatorWindow& RootsTool() const { return *roots_; }
  [[nodiscard]] SquareFunctionalWindow& Integral() const { return *integral_; }
  [[nodiscard]] SystemParametersWindow& SystemParameters() const { return *systemParameters_; }
  [[nodiscard]] RegulatorsWindow& Regulators() const { return *regulators_; }
  [[nodiscard]] TuningTableWindow& Synthesis() const { return *synthesis_; }
  // Two windows that are made and never shown.
  [[nodiscard]] PlaceholderWindow& SynthesisTimes() const { return *synthesisTimes_; }
  [[nodiscard]] PlaceholderWindow& SynthesisProgress() const { return *synthesisProgress_; }

 private:
  std::vector<QWidget*> windows_;
  GraphViewerWindow* viewer_ = nullptr;
  ParameterDialogWindow* parameterDialog_ = nullptr;
  ParameterNoteWindow* parameterNote_ = nullptr;
  PrintPreviewWindow* preview_ = nullptr;
  ParameterTableWindow* parameterTable_ = nullptr;
  PointsTableWindow* pointsTable_ = nullptr;
  TextPadWindow* titlePad_ = nullptr;
  TextPadWindow* commentsPad_ = nullptr;
  TestDescriptionWindow* testDescription_ = nullptr;
  DescriptionsWindow* descriptions_ = nullptr;
  AboutWindow* about_ = nullptr;
  MethodWindow* methods_ = nullptr;
  OptimisationWindow* optimisation_ = nullptr;
  RootsCalculatorWindow* roots_ = nullptr;
  SquareFunctionalWindow* integral_ = nullptr;
  SystemParametersWindow* systemParameters_ = nullptr;
  RegulatorsWindow* regulators_ = nullptr;
  TuningTableWindow* synthesis_ = nullptr;
  PlaceholderWindow* synthesisTimes_ = nullptr;
  PlaceholderWindow* synthesisProgress_ = nullptr;
};

}  // namespace zarvex::app
