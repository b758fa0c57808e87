#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTime>
#include <memory>

#include "app/editor/scheme_painter.h"
#include "app/main/features.h"
#include "app/main/file_menu.h"

class QAbstractButton;
class QAction;

namespace zarvex {
class Session;
}

namespace zarvex::app {

class BankView;
class CalculatorLauncher;
class FileDialogs;
class MainMenu;
class PendingKey;
class Prompts;
class QtUi;
class SchemeView;
class SnapshotStore;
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

// TFormMain: the speed bar, the drawing area with the bank beside it, the status bar and the
// menus; the scheme modes and the commands that switch between them.
class MainWindow : public QMainWindow, private FileMenuHost {
  Q_OBJECT

 public:
  static constexpr double kDefaultZoom = 1.5;

  explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The program's arguments, opened at the first show.
  void SetArguments(QStringList arguments) { arguments_ = std::move(arguments); }

  [[nodiscard]] Session& GetSession() const { return *session_; }
  [[nodiscard]] QtUi& Ui() const { return *ui_; }
  [[nodiscard]] Features& GetFeatures() { return features_; }
  [[nodiscard]] QAction* Action(const QString& name) const;
  [[nodiscard]] QAbstractButton* Button(const QString& name) const;
  [[nodiscard]] StatusLine& Status() const { return *status_; }
  [[nodiscard]] StatusClock& Clock() const { return *clock_; }
  [[nodiscard]] SchemeView& View() const { return *view_; }
  [[nodiscard]] BankView& Bank() const { return *bank_; }
  [[nodiscard]] FileMenu& Files() { return *files_; }
  [[nodiscard]] LabelSettings& Labels() { return labels_; }
  [[nodiscard]] PendingKey& Keys() const { return *keys_; }
  [[nodiscard]] bool BankWasVisible() const { return bankWasVisible_; }
  // Set by BankBtn in Run: the bank is to be shown again after the run (the bank-selection
  // flag that RunBtn clears).
  [[nodiscard]] bool BankToBeShown() const { return bankToBeShown_; }
  // Set by "Synthesis" before the dispatcher runs; the dispatcher clears it.
  [[nodiscard]] bool& SynthesisFlag() { return synthesis_; }

  // The commands of the menus and buttons.
  void New1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void PrintPrew1Click();
  void PrinterSetup1Click();
  void Print1Click();
  void Edit2Click();
  void Banck1Click();
  void Run2Click();
  void Solve1Click();
  void EditEnterClick();
  void Calcul1Click();
  void About1Click();
  void ToggleMaximised();

  void NewBtnClick();
  void EditBtnClick();
  void BankBtnClick();
  void RunBtnClick();
  void SolveBtnClick();
  void SpeedButton1Click();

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
  void EnterEditor() override { Edit2Click(); }
  void SetCaption(const QString& caption) override { setWindowTitle(caption); }
  void ClearDescriptionsTable() override;
  void RefillDescriptionsTable() override;

  void BuildLayout();
  void ConnectMenu();
  void ConnectButtons();
  void FormShow();
  void FormActivate();
  bool FormKeyDown(const QKeyEvent& key);
  void SetMode(SchemeMode mode);
  void SetRunModeCommands(bool enabled);
  void SetButtonEnabled(const char* name, bool enabled);
  void SetButtonDown(const char* name, bool down);
  void NotAvailable(const QString& what);
  void ShowWindow(const char* className, bool modal);
  void ApplyZoom(double zoom);
  // A click on the bank: the element becomes the one the editor holds.
  void TakeFromBank(int code);
  void RedrawScheme();

  MainWindowServices services_;
  std::unique_ptr<PendingKey> keys_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<Session> session_;
  LabelSettings labels_;
  Features features_;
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
};

}  // namespace zarvex::app
