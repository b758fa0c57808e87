#include "app/main/solve_wiring.h"

#include <QAction>
#include <QDir>
#include <QObject>
#include <QPainter>

#include "app/analysis/analysis_windows.h"
#include "app/analysis/method_window.h"
#include "app/analysis/roots_calculator_window.h"
#include "app/dialogs/parameter_table_window.h"
#include "app/editor/scheme_view.h"
#include "app/main/main_window.h"
#include "app/main/placeholder_window.h"
#include "app/main/status_line.h"
#include "app/main/window_set.h"
#include "app/optim/optimisation_window.h"
#include "app/port/qt_ui.h"
#include "app/synthesis/functional_formula_widget.h"
#include "app/synthesis/square_functional_window.h"
#include "app/synthesis/synthesis_wiring.h"
#include "app/synthesis/system_parameters_window.h"
#include "app/viewer/graph_viewer_window.h"
#include "app/viewer/points_table_window.h"
#include "app/viewer/text_pad_window.h"
#include "core/analysis/analysis_methods.h"
#include "core/analysis/analysis_run.h"
#include "core/nonlinear/nonlinear_methods.h"
#include "core/optim/maximum_of_a_method.h"
#include "core/scheme/editor.h"
#include "core/session/session.h"
#include "core/sim/run_mode.h"
#include "core/sim/solve_dispatcher.h"
#include "core/synthesis/square_functional_method.h"

namespace zarvex::app {
namespace {

// The main window takes no command while the scope lasts, however it is left.
class CommandHold {
 public:
  explicit CommandHold(MainWindow& main) : main_(main) { main_.HoldCommands(true); }
  CommandHold(const CommandHold&) = delete;
  CommandHold& operator=(const CommandHold&) = delete;
  ~CommandHold() { main_.HoldCommands(false); }

 private:
  MainWindow& main_;
};

// Owns the dispatcher, which moves the cursor through the editor's own keys so that Edit and Run
// share one cursor; a child of the main window, so it goes when the window goes.
class DispatcherWiring : public QObject, public SolveWiring {
 public:
  DispatcherWiring(MainWindow& main, Editor& editor, WindowSet& windows, FileDialogs& dialogs,
                   const std::filesystem::path& coefficientFile)
      : QObject(&main),
        main_(main),
        windows_(windows),
        session_(main.GetSession()),
        runner_(methods_, coefficientFile),
        dispatcher_(session_, editor, AnalysisHooksOfTheProgram()) {
    RegisterAnalysisMethods(methods_, AnalysisWindowOptions(main));
    RegisterSynthesisWindows(methods_, windows);
    RegisterNonlinearMethods(methods_, NonlinearOptionsOfTheProgram());
    RegisterMaximumOfAMethod(methods_, windows.Optimisation().State());
    InstallViewer(windows, dialogs);
    InstallMethodWindow(windows.Methods(), coefficientFile);
    InstallMouse();
  }

 private:
  // Opening the analysis block shows the method window with the lists of the group, unless a
  // method chosen there is being carried out; the function panel then shows what the block wrote.
  AnalysisHooks AnalysisHooksOfTheProgram() {
    AnalysisHooks hooks = runner_.Hooks();
    hooks.frequencyBlockOperation = [this, operation = hooks.frequencyBlockOperation](
                                        Session& session, Block& block, std::string_view group) {
      const bool opening = !runner_.Running();
      if (opening) windows_.Methods().Open(group, dispatcher_.synthesis);
      operation(session, block, group);
      if (opening) windows_.Methods().Refresh();
    };
    return hooks;
  }

  // A harmonic sweep names its two graphs after the swept parameter in the method window's list
  // and shows the one chosen there until the window's choice ends it.
  NonlinearMethodOptions NonlinearOptionsOfTheProgram() {
    NonlinearMethodOptions options;
    options.sweepChoice = [this](const std::vector<std::string>& items) {
      MethodWindow& window = windows_.Methods();
      QStringList names;
      for (const std::string& item : items)
        names << QString::fromStdString(item);
      window.SetListItems(method_list::kHarmonic, names);
      window.ShowList(method_list::kHarmonic, true);
      const int code = window.WaitForCode();
      // Its items mean nothing once the sweep is over.
      if (code == method_code::kNoFurther) window.ShowList(method_list::kHarmonic, false);
      return code;
    };
    return options;
  }

  void InstallMethodWindow(MethodWindow& window, const std::filesystem::path& coefficientFile) {
    MethodWindow::Services services;
    services.chooseCode = [this](int code) { runner_.Choose(code, [this] { RepeatLastBlock(); }); };
    services.runCriterion = [this](ImmediateCriterion criterion) {
      runner_.Choose(criterion, [this] { RepeatLastBlock(); });
    };
    services.enableMain = [this](bool enabled) { main_.HoldCommands(!enabled); };
    services.coefficientFile = [coefficientFile] { return coefficientFile; };
    services.openTool = [this](MethodWindow::Tool tool) {
      QWidget& shown = ToolWindow(tool);
      shown.show();
      shown.raise();
    };
    window.SetServices(std::move(services));
    QImage formulas(FunctionalFormulaWidget::PictureSize(), QImage::Format_RGB32);
    formulas.fill(Qt::white);
    QPainter painter(&formulas);
    FunctionalFormulaWidget::Paint(painter, QPoint(0, 0));
    painter.end();
    window.SetPictureFor(method_code::kSquareIntegral, formulas);
    runner_.nextCode = [&window] { return window.WaitForCode(); };
    main_.Ui().MutableWindows().methodText = [&window](MethodArea area,
                                                       const std::vector<std::string>& lines) {
      window.SetText(area, lines);
    };
  }

  [[nodiscard]] QWidget& ToolWindow(MethodWindow::Tool tool) const {
    switch (tool) {
      case MethodWindow::Tool::kRoots:
        return windows_.RootsTool();
      case MethodWindow::Tool::kFunctionals:
        return windows_.Integral();
      case MethodWindow::Tool::kRegulators:
        break;
    }
    return windows_.SystemParameters();
  }

  // A method chosen in the method window runs through the analysis block opened last.
  void RepeatLastBlock() {
    HideCursor();
    dispatcher_.RepeatLast();
    if (session_.scheme.mode == SchemeMode::kRun) ShowCursor();
  }

  void ReleaseRunArrays() override {
    // The method window's choices run through the blocks of this run; they go with it.
    if (windows_.Methods().isVisible()) windows_.Methods().close();
    HideCursor();
    LeaveRunMode(session_);
  }

  void InstallViewer(WindowSet& windows, FileDialogs& dialogs) {
    GraphViewerWindow* viewer = &windows.Viewer();
    GraphViewerWindow::Services services;
    services.ui = &session_.ui();
    services.dialogs = &dialogs;
    services.preview = &windows.Preview();
    services.pointsTable = &windows.PointsTable();
    services.variableStep = [this] { return session_.settings.variable; };
    services.slots = &session_.curves;
    services.titlePad = &windows.TitlePad();
    services.commentsPad = &windows.CommentsPad();
    const QDir points(QDir::current().filePath(QStringLiteral("Points")));
    if (points.exists()) services.pointsFolder = points.path();
    viewer->SetServices(std::move(services));
    main_.Ui().MutableWindows().showGraphs = [viewer](const GraphRequest& request) {
      return viewer->ShowGraphs(request);
    };
  }

  void InstallMouse() {
    SchemeView& view = main_.View();
    QObject::connect(&view, &SchemeView::mousePressed, this,
                     [this](QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers) {
                       if (session_.scheme.mode != SchemeMode::kRun || button != Qt::LeftButton ||
                           main_.CommandsHeld())
                         return;
                       HideCursor();
                       dispatcher_.Click(pixel.x(), pixel.y());
                       ShowCursor();
                     });
    QObject::connect(&view, &SchemeView::mouseDoubleClicked, this,
                     [this](QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers) {
                       if (session_.scheme.mode != SchemeMode::kRun || button != Qt::LeftButton ||
                           main_.CommandsHeld())
                         return;
                       HideCursor();
                       NoteParameterTable();
                       dispatcher_.DoubleClick(pixel.x(), pixel.y());
                       ShowCursor();
                     });
  }

  // A second Run in "Run" keeps the prepared order and the results of the last simulation.
  bool PrepareRun() override {
    if (session_.plan) return true;
    if (EnterRunMode(session_)) return true;
    LeaveRunMode(session_);
    return false;
  }

  void DispatchSolve(SolveCode code) override {
    if (code == SolveCode::kNone) {
      dispatcher_.StartRun();
      ShowCursor();
      return;
    }
    HideCursor();
    NoteParameterTable();
    if (code == SolveCode::kSolve) {
      Simulate();
    } else {
      dispatcher_.synthesis = std::exchange(main_.SynthesisFlag(), false);
      dispatcher_.Command(code);
    }
    if (session_.scheme.mode == SchemeMode::kRun) ShowCursor();
  }

  // Enter leaves the blocks alone while the parameter table is open.
  void NoteParameterTable() {
    dispatcher_.parameterTableOpen = windows_.ParameterTable().isVisible();
  }

  void Simulate() {
    const bool variable = session_.stepMode == StepMode::kVariable;
    session_.settings.variable = variable;
    {
      const CommandHold hold(main_);
      SolveSchemeCommand(session_, dispatcher_);
    }
    // A scheme that allows only the constant step turns the choice back to it, and the Step menu
    // with it.
    if (variable && !session_.settings.variable) {
      session_.stepMode = StepMode::kConstant;
      if (QAction* constant = main_.Action(QStringLiteral("Constant1"))) constant->trigger();
    }
    main_.Status().SetInfo(QString());
    // Observers show their miniatures; the whole surface is repainted with them.
    main_.View().RedrawScheme();
  }

  void RunKey(int vk) override {
    const std::optional<KeyStep> step = TranslateKey(KeyEvent{vk});
    if (!step) return;
    HideCursor();
    dispatcher_.Key(step->key);
    ShowCursor();
  }

  void ShowCursor() {
    if (cursorShown_) HideCursor();
    const CellPos c = session_.scheme.cursor;
    main_.View().SaveUnderCursor(c.x, c.y);
    main_.View().DrawGhost(c.x, c.y, 0);
    shown_ = c;
    cursorShown_ = true;
  }

  void HideCursor() {
    if (cursorShown_ && main_.View().CursorSaved())
      main_.View().RestoreUnderCursor(shown_.x, shown_.y);
    cursorShown_ = false;
  }

  MainWindow& main_;
  WindowSet& windows_;
  Session& session_;
  // The analysis methods plug in here; a method not built yet says so when it is chosen.
  MethodRegistry methods_;
  AnalysisRunner runner_;
  SolveDispatcher dispatcher_;
  CellPos shown_;
  bool cursorShown_ = false;
};

}  // namespace

SolveWiring& InstallSolveWiring(MainWindow& main, Editor& editor, WindowSet& windows,
                                FileDialogs& dialogs,
                                const std::filesystem::path& coefficientFile) {
  return *new DispatcherWiring(main, editor, windows, dialogs, coefficientFile);
}

}  // namespace zarvex::app
