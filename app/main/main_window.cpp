/*
 * Holds the scheme session and joins the drawing area, the bank, the menu, the speed bar and the
 * status line around it. Commands come from menu rows, speed buttons and key presses, and most are
 * passed on to the file menu or to the editor, run, path and parameter parts. The session's scheme
 * mode steers this: it decides who receives a key, what must be left before a new mode starts and
 * which commands are enabled. Methods that change the mode therefore release the old one first and
 * set the new one afterwards. The constructor does not fill parts_, which the Edit and Run
 * commands, activation and closing rely on.
 */
#include "app/main/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/descriptions_window.h"
#include "app/dialogs/parameter_table_window.h"
#include "app/dialogs/path_window.h"
#include "app/editor/advanced_editor_view.h"
#include "app/editor/bank_view.h"
#include "app/editor/editor_wiring.h"
#include "app/editor/scheme_view.h"
#include "app/lang/block_names.h"
#include "app/lang/ui_text.h"
#include "app/main/about_window.h"
#include "app/main/main_menu.h"
#include "app/main/parameters_wiring.h"
#include "app/main/solve_wiring.h"
#include "app/main/speed_bar.h"
#include "app/main/status_clock.h"
#include "app/main/status_line.h"
#include "app/main/window_set.h"
#include "app/port/calculator.h"
#include "app/port/pending_key.h"
#include "app/port/prompts.h"
#include "app/port/qt_ui.h"
#include "app/port/temp_folder.h"
#include "app/printing/print_preview_window.h"
#include "app/printing/scheme_print.h"
#include "core/blocks/catalogue.h"
#include "core/scheme/file_commands.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

// Size of the area without menu bar and speed bar; the constructor adds the heights of both to the
// second value.
constexpr int kClientWidth = 629;
constexpr int kClientHeight = 390;

}  // namespace

// The ui takes the pending key and the session takes the ui, and members are initialised in the
// order of their declaration, so the class must declare keys_, ui_ and session_ in that order.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      keys_(std::make_unique<PendingKey>()),
      ui_(std::make_unique<QtUi>(services.prompts, *keys_)),
      session_(std::make_unique<Session>(*ui_)),
      startTime_(QTime::currentTime()) {
  // LanguageWiring compares this object name with the window names in the language tables, so it
  // must not change on its own.
  setObjectName(QStringLiteral("TFormMain"));
  setWindowTitle(QStringLiteral("ZARVEX for Windows"));
  // The widgets come first: the clock, the file menu and the ui below are all given the status
  // line or the view that this call creates.
  BuildLayout();
  menu_ = std::make_unique<MainMenu>(*menuBar(), *this);
  clock_ = std::make_unique<StatusClock>(*status_, startTime_);
  files_ =
      std::make_unique<FileMenu>(*session_, *view_, static_cast<FileMenuHost&>(*this),
                                 services_.prompts, services_.fileDialogs, services_.snapshots);
  // The session needed a ui before there were widgets, so the ui gets its status line and view
  // only now.
  ui_->Attach(*status_, *view_, *this);
  // The callback captures this window; the destructor has to clear it again.
  session_->scheme.SetChangeCallback([this](const CellArea& area) { view_->RedrawCells(area); });

  SetUndoCommands(false, false);
  SetButtonEnabled("SpeedButton1", false);
  const QString schemes =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Schemes"));
  // Both file dialogs start here: in "Schemes" beside the program if that folder exists, otherwise
  // in the home folder.
  files_->SetSchemesFolder(QDir(schemes).exists() ? schemes : QDir::homePath());
  SetRunModeCommands(false);
  SetEditCommands(true);
  // FormShow takes this mode as the sign that the first scheme has still to be set up.
  SetMode(SchemeMode::kNew);
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() + SpeedBar::kHeight);
  // Needs the menu to exist already, because the matching zoom item is looked up and ticked.
  SetZoom(kDefaultZoom);
  // Key preview: the window sees every key before the control that has the focus.
  qApp->installEventFilter(this);
  clock_->Start();
}

// Both hooks point back at this object. They go first, so that neither an application event nor a
// change in the scheme can reach the window while its members are being destroyed.
MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  session_->scheme.SetChangeCallback({});
}

// The widgets are children of the central widget, which passes to the window at the end, so the
// raw pointers kept here are never deleted by hand.
void MainWindow::BuildLayout() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  speedBar_ = new SpeedBar(*this, central);
  layout->addWidget(speedBar_);
  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  view_ = new SchemeView(session_->scheme, labels_, central);
  bank_ = new BankView(central);
  bank_->hide();
  // The stretch of 1 gives the drawing area the spare width; the bank keeps its own width beside
  // it and leaves no gap while hidden.
  middle->addWidget(view_, 1);
  middle->addWidget(bank_);
  layout->addLayout(middle, 1);
  status_ = new StatusLine(central);
  layout->addWidget(status_);
  setCentralWidget(central);

  // Carries a zoom that starts in the view on to the bank and the menu's check item.
  connect(view_, &SchemeView::zoomChanged, this, &MainWindow::SetZoom);
  connect(bank_, &BankView::smallBankClicked, this, &MainWindow::TakeFromBank);
  connect(bank_, &BankView::bigBankClicked, this, [this](int code, Qt::MouseButton button) {
    session_->scheme.saved = false;
    if (button == Qt::LeftButton) TakeFromBank(code);
  });
  connect(bank_, &BankView::bigBankHovered, this, [this](int code) {
    status_->ShowBlockName(ShownBlockName(code, session_->language.BlockNames()));
    session_->scheme.saved = false;
  });
}

QAction* MainWindow::Action(const QString& name) const {
  return menu_->Action(name);
}

QAbstractButton* MainWindow::Button(const QString& name) const {
  return speedBar_->Button(name);
}

// Changes the mode and its text in the status line together. It leaves nothing behind properly by
// itself: run arrays, bank navigation and cursor are the caller's to release beforehand.
void MainWindow::SetMode(SchemeMode mode) {
  session_->scheme.mode = mode;
  status_->SetMode(QString::fromLatin1(ModeText(mode)));
}

// Changes only the text in the status line; the scheme's mode stays as it is.
void MainWindow::ShowMode(const QString& text) {
  status_->SetMode(text);
}

void MainWindow::SetRunModeCommands(bool enabled) {
  menu_->SetRunModeCommands(enabled);
}

void MainWindow::SetEditCommands(bool enabled) {
  menu_->SetEditCommands(enabled);
}

// The name must be that of an existing speed button, as the result of the lookup is used without a
// null test.
void MainWindow::SetButtonEnabled(const char* name, bool enabled) {
  Button(QString::fromLatin1(name))->setEnabled(enabled);
}

// Button and menu action are switched as a pair, because the shortcut belongs to the action and
// would otherwise still work beside a disabled button.
void MainWindow::SetUndoCommands(bool undo, bool redo) {
  SetButtonEnabled("UndoBtn", undo);
  SetButtonEnabled("RedoBtn", redo);
  Action(QStringLiteral("Undo1"))->setEnabled(undo);
  Action(QStringLiteral("Redo1"))->setEnabled(redo);
}

void MainWindow::SetButtonDown(const char* name, bool down) {
  Button(QString::fromLatin1(name))->setChecked(down);
}

void MainWindow::Present(QWidget& window) {
  window.show();
  window.raise();
}

// Draws the current element at the cursor and keeps what lies beneath. The old ghost must go
// before the surface is saved; otherwise it would be part of the saved patch and come back with
// the next erase.
void MainWindow::ShowCursor() {
  const Scheme& scheme = session_->scheme;
  EraseCursor();
  view_->SaveUnderCursor(scheme.cursor.x, scheme.cursor.y);
  view_->DrawGhost(scheme.cursor.x, scheme.cursor.y, scheme.currentElement);
  cursorShown_ = true;
}

// The patch is put back at the scheme's present cursor position, so erase before moving the
// cursor, not after. Calling it with no cursor shown is harmless.
void MainWindow::EraseCursor() {
  if (cursorShown_ && view_->CursorSaved())
    view_->RestoreUnderCursor(session_->scheme.cursor.x, session_->scheme.cursor.y);
  cursorShown_ = false;
}

void MainWindow::RedrawScheme() {
  view_->RedrawScheme();
  // The redraw has already painted over the ghost and made the saved patch stale. Clearing the
  // flag keeps ShowCursor from restoring that old patch onto the fresh picture.
  if (cursorShown_ && session_->scheme.mode == SchemeMode::kEdit) {
    cursorShown_ = false;
    ShowCursor();
  }
}

void MainWindow::TakeFromBank(int code) {
  EraseCursor();
  // One byte holds the element, so the code must lie between 0 and 255; 256 would become 0.
  session_->scheme.currentElement = static_cast<std::uint8_t>(code);
  // Choosing an element ends the navigation in the bank and returns to editing; in other modes the
  // mode stays.
  if (session_->scheme.mode == SchemeMode::kBank) {
    bank_->SetHighlight(std::nullopt);
    SetMode(SchemeMode::kEdit);
  }
  ShowCursor();
}

void MainWindow::SetZoom(double zoom) {
  view_->SetZoom(zoom);
  // The value is read back from the view, so the bank follows the zoom really in use and not the
  // one asked for.
  bank_->SetZoom(view_->Zoom());
  // Builds the name of the menu item from the rounded percentage: 1.25 gives 125.5, cut to 125,
  // hence "Zoom125". The added half guards against products that fall just short of a whole
  // number. A zoom of 1.1 gives "Zoom110", which is not in the menu, and the next step is skipped.
  const QString name = QStringLiteral("Zoom%1").arg(static_cast<int>(view_->Zoom() * 100 + 0.5));
  if (QAction* action = Action(name)) action->setChecked(true);
}

// ---- File commands -------------------------------------------------------------------------

void MainWindow::NewScheme() {
  files_->New();
}

void MainWindow::OpenScheme() {
  files_->Open();
}

void MainWindow::SaveScheme() {
  files_->Save();
}

void MainWindow::SaveSchemeAs() {
  files_->SaveAs();
}

// The mode test makes this free to call from anywhere; outside the advanced editor it does
// nothing.
void MainWindow::LeaveAdvancedEditor() {
  if (session_->scheme.mode == SchemeMode::kAdvancedEditor) parts_->editor.Advanced().Leave();
}

// Cleans up after the present mode but sets no new one, so the caller has to follow with SetMode
// or an equivalent.
void MainWindow::LeaveCurrentMode() {
  const SchemeMode mode = session_->scheme.mode;
  if (mode == SchemeMode::kRun) {
    parts_->run.ReleaseRunArrays();
  } else if (mode == SchemeMode::kBank) {
    parts_->editor.LeaveBank();
    bank_->SetHighlight(std::nullopt);
  }
  EraseCursor();
}

void MainWindow::ClearDescriptionsTable() {
  services_.windows.Descriptions().ClearTable();
}

void MainWindow::RefillDescriptionsTable() {
  // The table is filled from the texts the file brought, so applying it would change nothing;
  // no redraw either, as an opened picture must stay on the surface.
  services_.windows.Descriptions().Refill();
}

void MainWindow::ShowPrintPreview() {
  PrintPreviewWindow& preview = services_.windows.Preview();
  preview.SetPicture(SchemePrintout(session_->scheme, labels_));
  status_->SetInfo(QStringLiteral("Printing..."));
  preview.exec();
  // The preview window belongs to the window set and outlives this call, so its picture is
  // replaced by an empty one once the preview ends.
  preview.SetPicture(QImage());
  status_->SetInfo(QString());
}

void MainWindow::SetUpPrinter() {
  services_.windows.Preview().PrinterSetup();
}

void MainWindow::PrintScheme() {
  LeaveAdvancedEditor();
  // This is a reference to the preview window's printer, so settings accepted in the dialog are
  // still there for the next print.
  QPrinter& printer = services_.windows.Preview().Printer();
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  status_->SetInfo(QStringLiteral("Printing..."));
  const Printout printout = SchemePrintout(session_->scheme, labels_);
  // A null printout means there is nothing to print; the status text is cleared either way.
  if (!printout.IsNull()) PrintPictureOn(printer, printout);
  status_->SetInfo(QString());
}

// ---- Edit commands -------------------------------------------------------------------------

void MainWindow::Undo() {
  parts_->editor.UndoClick();
}

void MainWindow::Redo() {
  parts_->editor.RedoClick();
}

void MainWindow::StartEditing() {
  // Has to run before the mode is overwritten below, since it acts only while the mode is still
  // that of the advanced editor.
  LeaveAdvancedEditor();
  SetButtonDown("EditBtn", true);
  for (const char* name : {"CutBtn", "CopyBtn", "PasteBtn", "DelBtn"})
    SetButtonEnabled(name, false);
  SetRunModeCommands(false);
  SetEditCommands(true);
  // The old mode is tested before SetMode replaces it; the other way round, the run arrays would
  // never be released here.
  if (session_->scheme.mode == SchemeMode::kRun) parts_->run.ReleaseRunArrays();
  SetMode(SchemeMode::kEdit);
  parts_->editor.StartEditor();
}

void MainWindow::ShowOrHideBank() {
  // Navigation inside the bank is ended before the panel is toggled, so the mode cannot stay kBank
  // with the panel hidden.
  if (session_->scheme.mode == SchemeMode::kBank) {
    parts_->editor.LeaveBank();
    bank_->SetHighlight(std::nullopt);
    SetMode(SchemeMode::kEdit);
  }
  // isHidden tells whether the panel itself was hidden, whereas isVisible is also false while the
  // main window is not on the screen.
  bank_->setVisible(bank_->isHidden());
  SetButtonDown("BankBtn", !bank_->isHidden());
}

void MainWindow::SwitchAdvancedEditor() {
  // A checkable button's click toggles it itself.
  Button(QStringLiteral("editor"))->click();
}

void MainWindow::SetAdvancedEditor(bool on) {
  parts_->editor.Advanced().Switch(on);
}

void MainWindow::RunEditorCommand(EditorCommand command) {
  parts_->editor.RunEditorCommand(command);
}

void MainWindow::ShowDescriptionsWindow() {
  // A scheme without blocks opens no window and does not start a run.
  if (session_->scheme.BlockCount() == 0) return;
  RunFromSpeedBar();
  Present(services_.windows.Descriptions());
}

// The label settings are shared by the drawing area and the printouts, so the choice shows in
// both; the redraw brings it to the screen.
void MainWindow::ShowBlockNames(bool shown) {
  labels_.showNames = shown;
  RedrawScheme();
}

void MainWindow::ShowBlockDescriptions(bool shown) {
  labels_.showDescriptions = shown;
  RedrawScheme();
}

// ---- Run commands --------------------------------------------------------------------------

void MainWindow::RunScheme() {
  // Entering Run goes in stages: leave the old mode, lock editing, prepare the run, then start the
  // dispatcher. If the preparation fails, the mode becomes kToEdit and the method ends in
  // StartEditing instead.
  LeaveAdvancedEditor();
  Scheme& scheme = session_->scheme;
  SetEditCommands(false);
  SetRunModeCommands(true);
  // Skipped when Run is already on. The bank is hidden by then, and reading it again would replace
  // the remembered visibility with false.
  if (scheme.mode != SchemeMode::kRun) {
    EraseCursor();
    if (scheme.mode == SchemeMode::kBank) {
      parts_->editor.LeaveBank();
      bank_->SetHighlight(std::nullopt);
    }
    bankWasVisible_ = !bank_->isHidden();
  }
  SetMode(SchemeMode::kRun);
  scheme.currentElement = 0;
  bank_->hide();
  SetButtonDown("BankBtn", false);
  SetButtonDown("RunBtn", true);
  for (const char* name : {"CutBtn", "CopyBtn", "PasteBtn"})
    SetButtonEnabled(name, false);
  // kRun is already set while the run is prepared; a failure puts the picture and the cursor back
  // and marks the return to editing.
  if (!parts_->run.PrepareRun()) {
    view_->RedrawScheme();
    ShowCursor();
    SetMode(SchemeMode::kToEdit);
  }
  // The mode is read afresh through the reference, so a failed preparation skips the dispatcher.
  if (scheme.mode == SchemeMode::kRun) parts_->run.DispatchSolve(SolveCode::kNone);
  if (scheme.mode == SchemeMode::kToEdit) {
    // StartEditing releases the arrays only in mode kRun, and the mode is kToEdit here, so this
    // call has to do it.
    parts_->run.ReleaseRunArrays();
    StartEditing();
  }
  // However Run was reached (Ctrl+R, the menu, the button), its parameter table is at hand.
  if (scheme.mode == SchemeMode::kRun) SetButtonEnabled("SpeedButton1", true);
  // Runs after success and failure alike, so the parameter table follows either outcome.
  services_.windows.ParameterTable().Refresh();
}

void MainWindow::SolveScheme() {
  // The menu command is disabled outside Run, but this method can be called in other ways, so it
  // checks for itself.
  if (session_->scheme.mode != SchemeMode::kRun) {
    services_.prompts.Message(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                              QStringLiteral("Solve in Run Regime only !"));
    return;
  }
  parts_->run.DispatchSolve(SolveCode::kSolve);
}

// Serves both the Enter key and the Change Parameters command. The mode picks the receiver:
// editor, parameter step of the run, or bank; in other modes nothing happens.
void MainWindow::PressEnter() {
  const SchemeMode mode = session_->scheme.mode;
  if (mode == SchemeMode::kEdit) {
    parts_->editor.EditorKey(key::kEnter);
  } else if (mode == SchemeMode::kRun) {
    parts_->run.DispatchSolve(SolveCode::kParameters);
  } else if (mode == SchemeMode::kBank) {
    parts_->editor.BankKey(key::kEnter);
  }
}

void MainWindow::ShowStepKind(bool variable) {
  session_->stepMode = variable ? StepMode::kVariable : StepMode::kConstant;
  // The choice is shown in the title of the submenu, which is why the menu is fetched and not a
  // single action.
  menu_->Menu(QStringLiteral("Step1"))
      ->setTitle(variable ? UiText::tr("Шаг: Переменный") : UiText::tr("Шаг: Постоянный"));
}

void MainWindow::Analyse(SolveCode code) {
  parts_->run.DispatchSolve(code);
}

void MainWindow::Synthesise() {
  // Set before the dispatch, so it is already true while the synthesis code runs.
  synthesis_ = true;
  Analyse(SolveCode::kSynthesis);
}

// ---- Tools, view, options, help ------------------------------------------------------------

void MainWindow::StartCalculator() {
  switch (services_.calculator.Start()) {
    case CalculatorLauncher::Result::kStarted:
      break;
    case CalculatorLauncher::Result::kNotFound:
      ui_->ShowStatus("Calculator not found!");
      break;
    case CalculatorLauncher::Result::kFailed:
      ui_->ShowStatus("Unknown error! No calculator!");
      break;
  }
}

void MainWindow::ZoomIn() {
  view_->ZoomIn();
}

void MainWindow::ZoomOut() {
  view_->ZoomOut();
}

void MainWindow::ShowSpeedBar(bool shown) {
  speedBar_->setVisible(shown);
}

void MainWindow::ShowHints(bool shown) {
  speedBar_->SetHintsShown(shown);
}

void MainWindow::ShowPaths() {
  parts_->paths.Show();
}

void MainWindow::ChooseLanguage(int number) {
  parts_->parameters.ChooseLanguage(number);
}

void MainWindow::ShowHelp(int command) {
  parts_->parameters.ShowHelp(command);
}

void MainWindow::ShowAbout() {
  Present(services_.windows.About());
}

void MainWindow::ToggleMaximised() {
  if (isMaximized()) {
    showNormal();
  } else {
    showMaximized();
  }
}

// ---- Speed buttons -------------------------------------------------------------------------

void MainWindow::NewFromSpeedBar() {
  services_.windows.ParameterTable().Clear();
  SetButtonEnabled("SpeedButton1", false);
  NewScheme();
}

void MainWindow::EditFromSpeedBar() {
  SetButtonEnabled("editor", true);
  SetButtonEnabled("SpeedButton1", false);
  // Outside Run only the buttons change; an editor already at work is not restarted.
  if (session_->scheme.mode == SchemeMode::kRun) StartEditing();
}

void MainWindow::BankFromSpeedBar() {
  SetButtonEnabled("editor", true);
  SetButtonEnabled("SpeedButton1", false);
  if (session_->scheme.mode != SchemeMode::kRun) {
    ShowOrHideBank();
  } else {
    bankToBeShown_ = true;
    // Run hides the bank, so toggling makes it visible here, and StartEditing then releases the
    // run.
    ShowOrHideBank();
    StartEditing();
  }
}

void MainWindow::RunFromSpeedBar() {
  SetButtonEnabled("editor", false);
  SetButtonEnabled("SpeedButton1", true);
  bankToBeShown_ = false;
  // Pressing the button during a run does not prepare it a second time.
  if (session_->scheme.mode != SchemeMode::kRun) RunScheme();
}

void MainWindow::SolveFromSpeedBar() {
  SetButtonEnabled("editor", false);
  SetButtonEnabled("SpeedButton1", true);
  if (session_->scheme.mode != SchemeMode::kRun) RunScheme();
  // RunScheme may have fallen back to editing; without this second test the user would then get
  // the message that solving needs Run.
  if (session_->scheme.mode == SchemeMode::kRun) SolveScheme();
}

void MainWindow::ShowParameterTable() {
  if (session_->scheme.mode == SchemeMode::kEdit) SetButtonEnabled("SpeedButton1", false);
  ParameterTableWindow& table = services_.windows.ParameterTable();
  // Refreshed before it appears, so the table opens with the present values.
  table.Refresh();
  Present(table);
}

// ---- Window events -------------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  status_->SetMode(QString::fromLatin1(ModeText(session_->scheme.mode)));
  // A window can be shown several times, for instance after being hidden; the start-up work must
  // happen once.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void MainWindow::FormShow() {
  if (session_->scheme.mode == SchemeMode::kNew) {
    // Moving on from kNew makes this branch run a single time.
    SetMode(SchemeMode::kFile);
    NewScheme();
    bank_->DrawBank();
    Q_EMIT firstShown();
  }
  // Comes after the new scheme, which would otherwise empty the one just opened from the command
  // line.
  files_->OpenFromCommandLine(arguments_);
  RefillDescriptionsTable();
}

void MainWindow::FormActivate() {
  // Maximising can bring a further activation while the first is still being handled; the flag
  // lets that one pass without effect.
  if (activating_) return;
  activating_ = true;
  parts_->parameters.ReadLanguage();
  if (!isMaximized()) showMaximized();
  activating_ = false;
}

// Status tips of the menu actions arrive here as events and go to the window's own status line;
// returning true keeps QMainWindow from handling them again.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    status_->ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

// The filter sits on the application and sees events of other windows too. Only key presses for a
// widget inside this window are taken, so dialogs keep their own keys.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  return FormKeyDown(*static_cast<QKeyEvent*>(event));
}

// Locks the commands and gives them back. Only actions that were enabled are remembered, so one
// that was already disabled stays so after the release. A repeated call with the same state does
// nothing.
void MainWindow::HoldCommands(bool held) {
  if (held == commandsHeld_) return;
  commandsHeld_ = held;
  speedBar_->setEnabled(!held);
  if (held) {
    for (QAction* action : findChildren<QAction*>()) {
      if (!action->isEnabled()) continue;
      heldActions_.append(action);
      action->setEnabled(false);
    }
    return;
  }
  // The list is emptied as it is read, ready for the next hold. The guarded pointers turn null if
  // an action was deleted in the meantime.
  for (const QPointer<QAction>& action : std::exchange(heldActions_, {}))
    if (action) action->setEnabled(true);
}

// Returns true when the key is used up and false when the focused control should still get it. The
// order of the tests is the priority: a held run first, then keys that work in each mode, then the
// mode's own keys.
bool MainWindow::FormKeyDown(const QKeyEvent& key) {
  const bool ctrl = (key.modifiers() & Qt::ControlModifier) != 0;
  const SchemeMode mode = session_->scheme.mode;
  if (commandsHeld_) {
    // Only the run reads keys now.
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // A key without a code gives 0 and leaves the pending key as it was, but it is swallowed all
    // the same.
    if (const int vk = enter ? key::kEnter : VirtualKey(key); vk != 0) keys_->Set(vk);
    return true;
  }
  if (ctrl && key.key() == Qt::Key_T) {
    clock_->Switch();
    return true;
  }
  if (key.key() == Qt::Key_F5) {
    ToggleMaximised();
    return true;
  }
  if (ctrl && key.key() == Qt::Key_Delete) {
    parts_->editor.ClearScreen();
    return true;
  }
  // The advanced editor is asked only about Ctrl combinations; one it does not use falls through
  // to the tests below.
  if (mode == SchemeMode::kAdvancedEditor && ctrl && parts_->editor.Advanced().Key(key.key()))
    return true;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    keys_->Set(key::kEnter);
    PressEnter();
    return true;
  }
  const int vk = VirtualKey(key);
  if (vk == 0) return false;
  // The key is stored before it is dispatched, so code started by it can already find it there.
  keys_->Set(vk);
  if (mode == SchemeMode::kEdit) {
    parts_->editor.EditorKey(vk);
    return true;
  }
  if (mode == SchemeMode::kBank) {
    parts_->editor.BankKey(vk);
    return true;
  }
  if (mode == SchemeMode::kRun) {
    parts_->run.RunKey(vk);
    return true;
  }
  return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (commandsHeld_) {
    // The run ends first, as Esc ends it; the window can be closed then.
    session_->run.stop = true;
    // The close request is dropped, not postponed: the user has to close the window again after
    // the run has ended.
    event->ignore();
    return;
  }
  bool leaveMode = true;
  if (!session_->scheme.saved) {
    const QMessageBox::StandardButton answer = services_.prompts.Ask(
        QMessageBox::Question, CoreText(kAskSaveCaption), CoreText(kAskSaveText),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
      // Cancel leaves before any clean-up, so the window goes on exactly as it was.
      event->ignore();
      return;
    }
    if (answer == QMessageBox::Yes) {
      SaveScheme();
    } else {
      leaveMode = false;
    }
  }
  if (leaveMode) LeaveCurrentMode();
  // From here on the window is certain to close; the clean-up stands below the last early return
  // for that reason.
  clock_->Stop();
  parts_->parameters.WriteLanguage();
  services_.tempFolder.RemoveSnapshotFiles();
  services_.windows.HideAll();
  event->accept();
  // Sent last, when the settings are written, the snapshot files removed and the other windows
  // hidden.
  Q_EMIT closed();
}

}  // namespace zarvex::app
