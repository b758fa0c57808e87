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

#include "app/editor/bank_view.h"
#include "app/editor/scheme_view.h"
#include "app/main/about_window.h"
#include "app/main/main_menu.h"
#include "app/main/placeholder_window.h"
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

constexpr int kClientWidth = 629;
constexpr int kClientHeight = 390;

// Solve dispatcher command codes.
constexpr int kSolveStart = 0;
constexpr int kSolve = 62;
constexpr int kParameterEntry = 63;
constexpr int kHarmonicLinearisation = 64;
constexpr int kPopov = 69;
constexpr int kCharacteristics = 71;
constexpr int kStability = 72;
constexpr int kQuality = 73;
constexpr int kRoots = 74;
constexpr int kOptimMaxAw = 75;
constexpr int kOther = 76;
constexpr int kSynthesis = 77;

// Editor command codes of the marked-area items.
constexpr int kMarkBegin = 23;
constexpr int kMarkEnd = 24;
constexpr int kCopyArea = 25;
constexpr int kMoveArea = 26;
constexpr int kDeleteArea = 27;
constexpr int kZoomCommand = 29;
constexpr int kReadBlock = 30;
constexpr int kWriteBlock = 31;
constexpr int kClearScreen = 32;

QString Caption(const QAction* action) {
  return action->text().remove(QLatin1Char('&')).trimmed();
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      keys_(std::make_unique<PendingKey>()),
      ui_(std::make_unique<QtUi>(services.prompts, *keys_)),
      session_(std::make_unique<Session>(*ui_)),
      startTime_(QTime::currentTime()) {
  setObjectName(QStringLiteral("TFormMain"));
  setWindowTitle(QStringLiteral("ZARVEX for Windows"));
  BuildLayout();
  menu_ = std::make_unique<MainMenu>(*menuBar(), *this);
  clock_ = std::make_unique<StatusClock>(*status_, startTime_);
  files_ =
      std::make_unique<FileMenu>(*session_, *view_, static_cast<FileMenuHost&>(*this),
                                 services_.prompts, services_.fileDialogs, services_.snapshots);
  ui_->Attach(*status_, *view_, *this);
  session_->scheme.SetChangeCallback([this](const CellArea& area) { view_->RedrawCells(area); });
  ConnectMenu();
  ConnectButtons();

  SetUndoCommands(false, false);
  SetButtonEnabled("SpeedButton1", false);
  const QString schemes =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Schemes"));
  files_->SetSchemesFolder(QDir(schemes).exists() ? schemes : QDir::homePath());
  SetRunModeCommands(false);
  SetEditCommands(true);
  SetMode("New");
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() + SpeedBar::kHeight);
  ApplyZoom(kDefaultZoom);
  // Key preview: the window sees every key before the control that has the focus.
  qApp->installEventFilter(this);
  clock_->Start();
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  session_->scheme.SetChangeCallback({});
}

void MainWindow::BuildLayout() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  speedBar_ = new SpeedBar(central);
  layout->addWidget(speedBar_);
  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  view_ = new SchemeView(session_->scheme, labels_, central);
  bank_ = new BankView(central);
  bank_->hide();
  middle->addWidget(view_, 1);
  middle->addWidget(bank_);
  layout->addLayout(middle, 1);
  status_ = new StatusLine(central);
  layout->addWidget(status_);
  setCentralWidget(central);

  connect(view_, &SchemeView::zoomChanged, this, &MainWindow::ApplyZoom);
  connect(bank_, &BankView::smallBankClicked, this, &MainWindow::TakeFromBank);
  connect(bank_, &BankView::bigBankClicked, this, [this](int code, Qt::MouseButton button) {
    session_->scheme.saved = false;
    if (button == Qt::LeftButton) TakeFromBank(code);
  });
  connect(bank_, &BankView::bigBankHovered, this, [this](int code) {
    const std::string_view name = CellNameRu(code);
    status_->ShowBlockName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    session_->scheme.saved = false;
  });
}

void MainWindow::ConnectMenu() {
  const auto on = [this](const char* name, auto handler) {
    connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
  };
  const auto dispatch = [this](const char* name, int code) {
    QAction* action = Action(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, action, code] {
      if (features_.dispatchSolve) {
        features_.dispatchSolve(code);
      } else {
        NotAvailable(Caption(action));
      }
    });
  };
  const auto editorCommand = [this](const char* name, int command) {
    QAction* action = Action(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, action, command] {
      if (features_.editorCommand) {
        features_.editorCommand(command);
      } else {
        NotAvailable(Caption(action));
      }
    });
  };

  on("New1", &MainWindow::New1Click);
  on("Open1", &MainWindow::Open1Click);
  on("Save1", &MainWindow::Save1Click);
  on("SaveAs1", &MainWindow::SaveAs1Click);
  on("PrintPrew1", &MainWindow::PrintPrew1Click);
  on("PrinterSetup1", &MainWindow::PrinterSetup1Click);
  on("Print1", &MainWindow::Print1Click);
  on("Exit1", [this] { close(); });

  on("Edit2", &MainWindow::Edit2Click);
  on("Banck1", &MainWindow::Banck1Click);
  // A checkable button's click toggles it itself.
  on("N20", [this] { Button(QStringLiteral("editor"))->click(); });
  on("Undo1", [this] {
    if (features_.undo) features_.undo();
  });
  on("Redo1", [this] {
    if (features_.redo) features_.redo();
  });
  editorCommand("MarkBegin1", kMarkBegin);
  editorCommand("MarkEnd1", kMarkEnd);
  editorCommand("Cut1", kDeleteArea);
  editorCommand("Copy1", kCopyArea);
  editorCommand("Paste1", kMoveArea);
  editorCommand("Zoom1", kZoomCommand);
  editorCommand("ReadBlockFrom1", kReadBlock);
  editorCommand("WriteBlockTo1", kWriteBlock);
  editorCommand("Delete1", kClearScreen);
  on("N7", &MainWindow::RedrawScheme);
  on("N26", [this] {
    if (session_->scheme.BlockCount() == 0) return;
    RunBtnClick();
    ShowWindow("TDiscrip", false);
  });
  on("N24", [this](bool checked) {
    labels_.showNames = checked;
    RedrawScheme();
  });
  on("N25", [this](bool checked) {
    labels_.showDescriptions = checked;
    RedrawScheme();
  });

  on("Run2", &MainWindow::Run2Click);
  on("Solve1", &MainWindow::Solve1Click);
  on("ChangeParameters1", &MainWindow::EditEnterClick);
  on("Constant1",
     [this] { menu_->Menu(QStringLiteral("Step1"))->setTitle(QStringLiteral("Шаг: Постоянный")); });
  on("Var1",
     [this] { menu_->Menu(QStringLiteral("Step1"))->setTitle(QStringLiteral("Шаг: Переменный")); });
  dispatch("GarmonicLinearization1", kHarmonicLinearisation);
  dispatch("Popov1", kPopov);
  dispatch("Characteristics1", kCharacteristics);
  dispatch("Stability1", kStability);
  dispatch("Quality1", kQuality);
  dispatch("Roots1", kRoots);
  dispatch("OptimMaxAw1", kOptimMaxAw);
  on("Sintez1", [this] { synthesis_ = true; });
  dispatch("Sintez1", kSynthesis);
  dispatch("Other1", kOther);

  on("Calcul1", &MainWindow::Calcul1Click);

  on("ZoomIn", [this] { view_->ZoomIn(); });
  on("ZoomOut", [this] { view_->ZoomOut(); });
  on("ZoomActual", [this] { ApplyZoom(1.0); });
  for (double zoom : SchemeView::ZoomSteps()) {
    const QString name = QStringLiteral("Zoom%1").arg(static_cast<int>(zoom * 100));
    connect(Action(name), &QAction::triggered, this, [this, zoom] { ApplyZoom(zoom); });
  }

  on("CurrentTime1", [this] { clock_->ShowCurrentTime(); });
  on("TimeOfWork1", [this] { clock_->ShowTimeOfWork(); });
  on("Path1", [this] {
    if (features_.showPaths) {
      features_.showPaths();
      return;
    }
    PlaceholderWindow path(QStringLiteral("TPathForm"), QStringLiteral("Путь"), this);
    path.exec();
  });
  on("ShowSpeedBar1", [this](bool checked) { speedBar_->setVisible(checked); });
  on("ShowHints1", [this](bool checked) { speedBar_->SetHintsShown(checked); });
  const auto language = [this](const char* name, int code) {
    QAction* action = Action(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, action, code] {
      if (features_.setLanguage) {
        features_.setLanguage(code);
      } else {
        NotAvailable(Caption(action));
      }
    });
  };
  language("RomanianLang", 0);
  language("RussianLang", 1);
  language("EnglishLang", 2);
  const auto help = [this](const char* name, int command) {
    QAction* action = Action(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, action, command] {
      if (features_.help) {
        features_.help(command);
      } else {
        NotAvailable(Caption(action));
      }
    });
  };
  help("Contents1", 0);
  help("SearchforHelpOn1", 1);
  help("HowtoUseHelp1", 2);
  on("About1", &MainWindow::About1Click);
}

void MainWindow::ConnectButtons() {
  const auto on = [this](const char* name, auto handler) {
    connect(Button(QString::fromLatin1(name)), &QAbstractButton::clicked, this, handler);
  };
  const auto notYet = [this](const char* name) {
    QAbstractButton* button = Button(QString::fromLatin1(name));
    connect(button, &QAbstractButton::clicked, this, [this, button] {
      NotAvailable(button->toolTip().isEmpty() ? button->objectName() : button->toolTip());
    });
  };
  on("NewBtn", &MainWindow::NewBtnClick);
  on("OpenBtn", &MainWindow::Open1Click);
  on("SaveBtn", &MainWindow::Save1Click);
  on("EditBtn", &MainWindow::EditBtnClick);
  on("BankBtn", &MainWindow::BankBtnClick);
  on("RunBtn", &MainWindow::RunBtnClick);
  on("SolveBtn", &MainWindow::SolveBtnClick);
  on("UndoBtn", [this] {
    if (features_.undo) features_.undo();
  });
  on("RedoBtn", [this] {
    if (features_.redo) features_.redo();
  });
  notYet("CutBtn");
  notYet("CopyBtn");
  notYet("PasteBtn");
  notYet("DelBtn");
  on("editor", [this](bool checked) {
    if (features_.advancedEditor) {
      features_.advancedEditor(checked);
      return;
    }
    Button(QStringLiteral("editor"))->setChecked(false);
    NotAvailable(Caption(Action(QStringLiteral("N20"))));
  });
  on("SpeedButton1", &MainWindow::SpeedButton1Click);
  on("ExitBtn", [this] { close(); });
}

QAction* MainWindow::Action(const QString& name) const {
  return menu_->Action(name);
}

QAbstractButton* MainWindow::Button(const QString& name) const {
  return speedBar_->Button(name);
}

void MainWindow::SetMode(const char* mode) {
  session_->scheme.mode = mode;
  status_->SetMode(QString::fromLatin1(mode));
}

void MainWindow::ShowMode(const QString& text) {
  status_->SetMode(text);
}

void MainWindow::SetRunModeCommands(bool enabled) {
  menu_->SetRunModeCommands(enabled);
}

void MainWindow::SetEditCommands(bool enabled) {
  menu_->SetEditCommands(enabled);
}

void MainWindow::SetButtonEnabled(const char* name, bool enabled) {
  Button(QString::fromLatin1(name))->setEnabled(enabled);
}

void MainWindow::SetUndoCommands(bool undo, bool redo) {
  SetButtonEnabled("UndoBtn", undo);
  SetButtonEnabled("RedoBtn", redo);
  Action(QStringLiteral("Undo1"))->setEnabled(undo);
  Action(QStringLiteral("Redo1"))->setEnabled(redo);
}

void MainWindow::SetButtonDown(const char* name, bool down) {
  Button(QString::fromLatin1(name))->setChecked(down);
}

void MainWindow::NotAvailable(const QString& what) {
  status_->ShowStatus(what + QStringLiteral(": not available yet"));
}

void MainWindow::ShowWindow(const char* className, bool modal) {
  QWidget* window = services_.windows.Window(QString::fromLatin1(className));
  if (window == nullptr) return;
  auto* dialog = qobject_cast<QDialog*>(window);
  if (modal && dialog != nullptr) {
    dialog->exec();
  } else {
    window->show();
    window->raise();
  }
}

void MainWindow::ShowCursor() {
  const Scheme& scheme = session_->scheme;
  EraseCursor();
  view_->SaveUnderCursor(scheme.cursor.x, scheme.cursor.y);
  view_->DrawGhost(scheme.cursor.x, scheme.cursor.y, scheme.currentElement);
  cursorShown_ = true;
}

void MainWindow::EraseCursor() {
  if (cursorShown_ && view_->CursorSaved())
    view_->RestoreUnderCursor(session_->scheme.cursor.x, session_->scheme.cursor.y);
  cursorShown_ = false;
}

void MainWindow::RedrawScheme() {
  view_->RedrawScheme();
  if (cursorShown_ && session_->scheme.mode == "Edit") {
    cursorShown_ = false;
    ShowCursor();
  }
}

void MainWindow::TakeFromBank(int code) {
  EraseCursor();
  session_->scheme.currentElement = static_cast<std::uint8_t>(code);
  if (session_->scheme.mode == "Bank") {
    bank_->SetHighlight(std::nullopt);
    SetMode("Edit");
  }
  ShowCursor();
}

void MainWindow::ApplyZoom(double zoom) {
  view_->SetZoom(zoom);
  bank_->SetZoom(view_->Zoom());
  const QString name = QStringLiteral("Zoom%1").arg(static_cast<int>(view_->Zoom() * 100 + 0.5));
  if (QAction* action = Action(name)) action->setChecked(true);
}

// ---- File commands -------------------------------------------------------------------------

void MainWindow::New1Click() {
  files_->New();
}

void MainWindow::Open1Click() {
  files_->Open();
}

void MainWindow::Save1Click() {
  files_->Save();
}

void MainWindow::SaveAs1Click() {
  files_->SaveAs();
}

void MainWindow::LeaveAdvancedEditor() {
  if (session_->scheme.mode == "AdvRed" && features_.leaveAdvancedEditor)
    features_.leaveAdvancedEditor();
}

void MainWindow::LeaveCurrentMode() {
  const std::string& mode = session_->scheme.mode;
  if (mode == "Run") {
    if (features_.releaseRunArrays) features_.releaseRunArrays();
  } else if (mode == "Bank") {
    if (features_.leaveBankNavigation) features_.leaveBankNavigation();
    bank_->SetHighlight(std::nullopt);
  }
  EraseCursor();
}

void MainWindow::ClearDescriptionsTable() {
  if (features_.clearDescriptions) features_.clearDescriptions();
}

void MainWindow::RefillDescriptionsTable() {
  if (features_.refillDescriptions) features_.refillDescriptions();
}

void MainWindow::PrintPrew1Click() {
  PrintPreviewWindow& preview = services_.windows.Preview();
  preview.SetPicture(SchemePrintout(session_->scheme, labels_));
  status_->SetInfo(QStringLiteral("Printing..."));
  preview.exec();
  preview.SetPicture(QImage());
  status_->SetInfo(QString());
}

void MainWindow::PrinterSetup1Click() {
  services_.windows.Preview().PrinterSetup();
}

void MainWindow::Print1Click() {
  LeaveAdvancedEditor();
  QPrinter& printer = services_.windows.Preview().Printer();
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  status_->SetInfo(QStringLiteral("Printing..."));
  const Printout printout = SchemePrintout(session_->scheme, labels_);
  if (!printout.IsNull()) PrintPictureOn(printer, printout);
  status_->SetInfo(QString());
}

// ---- Modes ---------------------------------------------------------------------------------

void MainWindow::Edit2Click() {
  LeaveAdvancedEditor();
  SetButtonDown("EditBtn", true);
  for (const char* name : {"CutBtn", "CopyBtn", "PasteBtn", "DelBtn"})
    SetButtonEnabled(name, false);
  SetRunModeCommands(false);
  SetEditCommands(true);
  if (session_->scheme.mode == "Run" && features_.releaseRunArrays) features_.releaseRunArrays();
  SetMode("Edit");
  if (features_.startEditor) {
    features_.startEditor();
  } else {
    ShowCursor();
  }
}

void MainWindow::Banck1Click() {
  if (session_->scheme.mode == "Bank") {
    if (features_.leaveBankNavigation) features_.leaveBankNavigation();
    bank_->SetHighlight(std::nullopt);
    SetMode("Edit");
  }
  bank_->setVisible(bank_->isHidden());
  SetButtonDown("BankBtn", !bank_->isHidden());
}

void MainWindow::Run2Click() {
  LeaveAdvancedEditor();
  Scheme& scheme = session_->scheme;
  SetEditCommands(false);
  SetRunModeCommands(true);
  if (scheme.mode != "Run") {
    EraseCursor();
    if (scheme.mode == "Bank") {
      if (features_.leaveBankNavigation) features_.leaveBankNavigation();
      bank_->SetHighlight(std::nullopt);
    }
    bankWasVisible_ = !bank_->isHidden();
  }
  SetMode("Run");
  scheme.currentElement = 0;
  bank_->hide();
  SetButtonDown("BankBtn", false);
  SetButtonDown("RunBtn", true);
  for (const char* name : {"CutBtn", "CopyBtn", "PasteBtn"})
    SetButtonEnabled(name, false);
  const bool prepared = features_.prepareRun ? features_.prepareRun() : true;
  if (!prepared) {
    view_->RedrawScheme();
    ShowCursor();
    SetMode("ToEdit");
  }
  if (scheme.mode == "Run") {
    if (features_.dispatchSolve) {
      features_.dispatchSolve(kSolveStart);
    } else {
      ShowCursor();
    }
  }
  if (scheme.mode == "ToEdit") {
    if (features_.releaseRunArrays) features_.releaseRunArrays();
    Edit2Click();
  }
  // However Run was reached (Ctrl+R, the menu, the button), its parameter table is at hand.
  if (scheme.mode == "Run") SetButtonEnabled("SpeedButton1", true);
  if (features_.refreshParameterTable) features_.refreshParameterTable();
}

void MainWindow::Solve1Click() {
  if (session_->scheme.mode != "Run") {
    services_.prompts.Message(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                              QStringLiteral("Solve in Run Regime only !"));
    return;
  }
  if (features_.dispatchSolve) {
    features_.dispatchSolve(kSolve);
  } else {
    NotAvailable(Caption(Action(QStringLiteral("Solve1"))));
  }
}

void MainWindow::EditEnterClick() {
  const std::string& mode = session_->scheme.mode;
  if (mode == "Edit") {
    if (features_.editorKey) features_.editorKey(key::kEnter);
  } else if (mode == "Run") {
    if (features_.dispatchSolve) {
      features_.dispatchSolve(kParameterEntry);
    } else {
      NotAvailable(Caption(Action(QStringLiteral("ChangeParameters1"))));
    }
  } else if (mode == "Bank") {
    if (features_.bankKey) features_.bankKey(key::kEnter);
  }
}

void MainWindow::Calcul1Click() {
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

void MainWindow::About1Click() {
  ShowWindow("TForm4", false);
}

void MainWindow::ToggleMaximised() {
  if (isMaximized()) {
    showNormal();
  } else {
    showMaximized();
  }
}

// ---- Speed buttons -------------------------------------------------------------------------

void MainWindow::NewBtnClick() {
  if (features_.clearParameterTable) features_.clearParameterTable();
  SetButtonEnabled("SpeedButton1", false);
  New1Click();
}

void MainWindow::EditBtnClick() {
  SetButtonEnabled("editor", true);
  SetButtonEnabled("SpeedButton1", false);
  if (session_->scheme.mode == "Run") Edit2Click();
}

void MainWindow::BankBtnClick() {
  SetButtonEnabled("editor", true);
  SetButtonEnabled("SpeedButton1", false);
  if (session_->scheme.mode != "Run") {
    Banck1Click();
  } else {
    bankToBeShown_ = true;
    Banck1Click();
    Edit2Click();
  }
}

void MainWindow::RunBtnClick() {
  SetButtonEnabled("editor", false);
  SetButtonEnabled("SpeedButton1", true);
  bankToBeShown_ = false;
  if (session_->scheme.mode != "Run") Run2Click();
}

void MainWindow::SolveBtnClick() {
  SetButtonEnabled("editor", false);
  SetButtonEnabled("SpeedButton1", true);
  if (session_->scheme.mode != "Run") Run2Click();
  if (session_->scheme.mode == "Run") Solve1Click();
}

void MainWindow::SpeedButton1Click() {
  if (session_->scheme.mode == "Edit") SetButtonEnabled("SpeedButton1", false);
  if (features_.refreshParameterTable) features_.refreshParameterTable();
  ShowWindow("TGridForm", false);
}

// ---- Window events -------------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  status_->SetMode(QString::fromStdString(session_->scheme.mode));
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void MainWindow::FormShow() {
  if (session_->scheme.mode == "New") {
    SetMode("File");
    New1Click();
    bank_->DrawBank();
    Q_EMIT firstShown();
  }
  files_->OpenFromCommandLine(arguments_);
  RefillDescriptionsTable();
}

void MainWindow::FormActivate() {
  if (activating_) return;
  activating_ = true;
  if (features_.readLanguage) features_.readLanguage();
  if (!isMaximized()) showMaximized();
  activating_ = false;
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    status_->ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  return FormKeyDown(*static_cast<QKeyEvent*>(event));
}

bool MainWindow::FormKeyDown(const QKeyEvent& key) {
  const bool ctrl = (key.modifiers() & Qt::ControlModifier) != 0;
  const std::string& mode = session_->scheme.mode;
  if (ctrl && key.key() == Qt::Key_T) {
    clock_->Switch();
    return true;
  }
  if (key.key() == Qt::Key_F5) {
    ToggleMaximised();
    return true;
  }
  if (ctrl && key.key() == Qt::Key_Delete) {
    if (features_.clearScreen) {
      features_.clearScreen();
    } else {
      NotAvailable(Caption(Action(QStringLiteral("Delete1"))));
    }
    return true;
  }
  if (mode == "AdvRed" && ctrl && features_.advancedEditorKey &&
      features_.advancedEditorKey(key.key()))
    return true;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    keys_->Set(key::kEnter);
    EditEnterClick();
    return true;
  }
  const int vk = VirtualKey(key);
  if (vk == 0) return false;
  keys_->Set(vk);
  if (mode == "Edit" && features_.editorKey) {
    features_.editorKey(vk);
    return true;
  }
  if (mode == "Bank" && features_.bankKey) {
    features_.bankKey(vk);
    return true;
  }
  if (mode == "Run" && features_.runKey) {
    features_.runKey(vk);
    return true;
  }
  return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool leaveMode = true;
  if (!session_->scheme.saved) {
    const QMessageBox::StandardButton answer = services_.prompts.Ask(
        QMessageBox::Question, QString::fromUtf8(kAskSaveCaption.data(), kAskSaveCaption.size()),
        QString::fromUtf8(kAskSaveText.data(), kAskSaveText.size()),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
      event->ignore();
      return;
    }
    if (answer == QMessageBox::Yes) {
      Save1Click();
    } else {
      leaveMode = false;
    }
  }
  if (leaveMode) LeaveCurrentMode();
  clock_->Stop();
  if (features_.writeLanguage) features_.writeLanguage();
  services_.tempFolder.RemoveSnapshotFiles();
  services_.windows.HideAll();
  event->accept();
  Q_EMIT closed();
}

}  // namespace zarvex::app
