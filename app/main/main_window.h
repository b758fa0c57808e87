#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <memory>
#include <optional>

#include "app/editor/scheme_painter.h"
#include "app/main/file_menu.h"
#include "core/scheme/editor.h"
#include "core/scheme/scheme_mode.h"
#include "core/sim/solve_dispatcher.h"

class QAbstractButton;
class QAction;

namespace zarvex {
class Session;
}

namespace zarvex::app {

class BankView;
class CalculatorLauncher;
class EditorWiring;
class FileDialogs;
class MainMenu;
class ParameterFeatures;
class PathSettings;
class PendingKey;
class Prompts;
class QtUi;
class SchemeView;
class SnapshotStore;
class SolveWiring;
class SpeedBar;
class StatusClock;
class StatusLine;
class TempFolder;
class WindowSet;

// What the main window works with besides itself: its boxes and dialogs (answered by the tests
// without a screen), the calculator, the snapshot store, the temporary folder and the other
// windows.
struct MainWindowServices {
  Prompts& prompts;
  FileDialogs& fileDialogs;
  CalculatorLauncher& calculator;
  SnapshotStore& snapshots;
  TempFolder& tempFolder;
  WindowSet& windows;
};

// The parts of the program that work in the main window's modes, made after it over its scheme
// and views: the editor (keys, bank, undo, advanced editor), the run and its solve commands, the
// parameters with the languages and the help, and the working folders.
struct MainWindowParts {
  EditorWiring& editor;
  SolveWiring& run;
  ParameterFeatures& parameters;
  PathSettings& paths;
};

// TFormMain: the speed bar, the drawing area with the bank beside it, the status bar and the
// menus; the scheme modes and the commands that switch between them.
class MainWindow : public QMainWindow, private FileMenuHost {
  Q_OBJECT

 public:
  static constexpr double kDefaultZoom = 1.5;

  explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Hands over the parts, once, before the first show.
  void Attach(MainWindowParts parts) { parts_.emplace(parts); }
  [[nodiscard]] const MainWindowParts& Parts() const { return *parts_; }

  // The program's arguments, opened at the first show.
  void SetArguments(QStringList arguments) { arguments_ = std::move(arguments); }

  [[nodiscard]] Session& GetSession() const { return *session_; }
  [[nodiscard]] QtUi& Ui() const { return *ui_; }
  [[nodiscard]] QAction* Action(const QString& name) const;
  [[nodiscard]] QAbstractButton* Button(const QString& name) const;
  [[nodiscard]] StatusLine& Status() const { return *status_; }
  [[nodiscard]] StatusClock& Clock() const { return *clock_; }
  [[nodiscard]] SchemeView& View() const { return *view_; }
  [[nodiscard]] BankView& Bank() const { return *bank_; }
  [[nodiscard]] SpeedBar& Bar() const { return *speedBar_; }
  [[nodiscard]] FileMenu& Files() { return *files_; }
  [[nodiscard]] LabelSettings& Labels() { return labels_; }
  [[nodiscard]] PendingKey& Keys() const { return *keys_; }
  [[nodiscard]] bool BankWasVisible() const { return bankWasVisible_; }
  // Set by BankBtn in Run: the bank is to be shown again after the run (the bank-selection
  // flag that RunBtn clears).
  [[nodiscard]] bool BankToBeShown() const { return bankToBeShown_; }
  // Set by "Synthesis" before the dispatcher runs; the dispatcher clears it.
  [[nodiscard]] bool& SynthesisFlag() { return synthesis_; }

  // While a simulation runs the window takes no command, no edit and no close: the run keeps
  // its order and buffers until it ends. Keys still reach the run, where Esc stops it.
  void HoldCommands(bool held);
  [[nodiscard]] bool CommandsHeld() const { return commandsHeld_; }

  // The commands of the menus (the menu table names them) and of the speed bar.
  // File.
  void NewScheme();
  void OpenScheme();
  void SaveScheme();
  void SaveSchemeAs();
  void ShowPrintPreview();
  void SetUpPrinter();
  void PrintScheme();
  // Edit.
  void Undo();
  void Redo();
  void StartEditing();
  void ShowOrHideBank();
  // The menu's item clicks the speed button, which turns the advanced editor on or off.
  void SwitchAdvancedEditor();
  void SetAdvancedEditor(bool on);
  // A command of the keyboard editor on the marked area or a block file.
  void RunEditorCommand(zarvex::EditorCommand command);
  void RedrawScheme();
  void ShowDescriptionsWindow();
  void ShowBlockNames(bool shown);
  void ShowBlockDescriptions(bool shown);
  // Run.
  void RunScheme();
  void SolveScheme();
  // Enter: puts the held element down in Edit, asks for a block's parameters in Run, takes the
  // bank's element in Bank.
  void PressEnter();
  void ShowStepKind(bool variable);
  // One of the analyses of the solve dispatcher, by its command code.
  void Analyse(zarvex::SolveCode code);
  void Synthesise();
  // Tools, view, options, help.
  void StartCalculator();
  void ZoomIn();
  void ZoomOut();
  void SetZoom(double zoom);
  void ShowSpeedBar(bool shown);
  void ShowHints(bool shown);
  void ShowPaths();
  // The language by its number in the settings file (0 Romanian, 1 Russian, 2 English).
  void ChooseLanguage(int number);
  // Help: 0 contents, 1 search, 2 help on help.
  void ShowHelp(int command);
  void ShowAbout();
  void ToggleMaximised();

  // The speed buttons that do more than their menu items.
  void NewFromSpeedBar();
  void EditFromSpeedBar();
  void BankFromSpeedBar();
  void RunFromSpeedBar();
  void SolveFromSpeedBar();
  void ShowParameterTable();

  // The Undo and Redo buttons and their Edit-menu items, enabled together.
  void SetUndoCommands(bool undo, bool redo);

  // The editor's cursor: the held element's ghost drawn over the saved pixels, and erased.
  void ShowCursor();
  void EraseCursor();

 Q_SIGNALS:
  // The window has closed for good: the program ends.
  void closed();
  // The first show has run: the splash can go.
  void firstShown();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // FileMenuHost.
  void LeaveAdvancedEditor() override;
  void LeaveCurrentMode() override;
  void SetEditCommands(bool enabled) override;
  void ShowMode(const QString& text) override;
  void EnterEditor() override { StartEditing(); }
  void SetCaption(const QString& caption) override { setWindowTitle(caption); }
  void ClearDescriptionsTable() override;
  void RefillDescriptionsTable() override;

  void BuildLayout();
  void FormShow();
  void FormActivate();
  bool FormKeyDown(const QKeyEvent& key);
  void SetMode(zarvex::SchemeMode mode);
  void SetRunModeCommands(bool enabled);
  void SetButtonEnabled(const char* name, bool enabled);
  void SetButtonDown(const char* name, bool down);
  static void Present(QWidget& window);
  // A click on the bank: the element becomes the one the editor holds.
  void TakeFromBank(int code);

  MainWindowServices services_;
  std::optional<MainWindowParts> parts_;
  std::unique_ptr<PendingKey> keys_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<Session> session_;
  LabelSettings labels_;
  SpeedBar* speedBar_ = nullptr;
  SchemeView* view_ = nullptr;
  BankView* bank_ = nullptr;
  StatusLine* status_ = nullptr;
  std::unique_ptr<StatusClock> clock_;
  std::unique_ptr<MainMenu> menu_;
  std::unique_ptr<FileMenu> files_;
  QStringList arguments_;
  QTime startTime_;
  bool shown_ = false;
  bool activating_ = false;
  bool closing_ = false;
  bool cursorShown_ = false;
  bool bankWasVisible_ = false;
  bool bankToBeShown_ = false;
  bool synthesis_ = false;
  bool commandsHeld_ = false;
  QList<QPointer<QAction>> heldActions_;
};

}  // namespace zarvex::app
