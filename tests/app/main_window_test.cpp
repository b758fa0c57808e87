/*
 * Drives the main window through actions, buttons, keys and events, and compares what the window,
 * its status bar, its session and its files show afterwards. A ProgramFixture builds the program
 * and stands in for the message boxes and the calculator, recording what was shown or started and
 * giving the answers set beforehand. Where the run itself matters, ScriptedRun takes the place of
 * the solve wiring through Attach, so a test decides whether the check before a run passes and
 * sees which code is dispatched. StatusLine and StatusClock are also tested on their own, without
 * the program.
 */
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>

#include "app/dialogs/descriptions_window.h"
#include "app/dialogs/parameter_table_window.h"
#include "app/editor/bank_view.h"
#include "app/editor/scheme_view.h"
#include "app/main/about_window.h"
#include "app/main/main_menu.h"
#include "app/main/solve_wiring.h"
#include "app/main/status_clock.h"
#include "app/main/status_line.h"
#include "app/main/window_set.h"
#include "app/port/temp_folder.h"
#include "core/session/session.h"
#include "tests/app/every_kind_scheme.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {
namespace {

using testing::ProgramFixture;

// The thirteen Run-mode commands and the edit commands, as their groups are described.
const QStringList kRunModeCommands = {"Solve1",
                                      "ChangeParameters1",
                                      "Step1",
                                      "GarmonicLinearization1",
                                      "Popov1",
                                      "OptimMethods1",
                                      "Characteristics1",
                                      "Stability1",
                                      "Quality1",
                                      "Roots1",
                                      "OptimMaxAw1",
                                      "Sintez1",
                                      "Other1"};
// Enabled in Edit and disabled in Run, the reverse of the list above. Run2 and Edit2 are in
// neither list because they switch between the two modes.
const QStringList kEditCommands = {"Banck1",        "MarkBegin1", "MarkEnd1", "Cut1",
                                   "Copy1",         "Paste1",     "Zoom1",    "ReadBlockFrom1",
                                   "WriteBlockTo1", "Delete1"};

// Stops at the first command in the wrong state and logs it, since a bare false would not tell
// which of the names failed. Each name has to belong to an existing action, which is dereferenced
// at once.
bool AllEnabled(const MainWindow& w, const QStringList& names, bool enabled) {
  for (const QString& name : names) {
    if (w.Action(name)->isEnabled() != enabled) {
      qWarning("%s is %s", qPrintable(name), enabled ? "disabled" : "enabled");
      return false;
    }
  }
  return true;
}

// The run in the main window's place of the solve wiring: it records what it is asked.
struct ScriptedRun : SolveWiring {
  // Without a prepare function the check passes and the run goes ahead; a test that wants a
  // refusal sets one that returns false.
  bool PrepareRun() override { return prepare ? prepare() : true; }
  void DispatchSolve(SolveCode code) override { dispatched = static_cast<int>(code); }
  void RunKey(int) override {}
  void ReleaseRunArrays() override { released = true; }

  std::function<bool()> prepare;
  QStringList modesSeen;
  // -1 means that nothing was dispatched. 0 could not serve for that, as entering Run dispatches
  // code 0.
  int dispatched = -1;
  bool released = false;
};

QStringList VisibleItems(const QMenu& menu) {
  QStringList names;
  for (const QAction* a : menu.actions()) {
    // isVisible() on an action is its own flag, so this works without the menu being open on the
    // screen.
    if (!a->isSeparator() && a->isVisible()) names << a->objectName();
  }
  return names;
}

}  // namespace

// Slots run in the order they are declared. A test builds its own program or status line, so no
// window state passes from one test to the next.
class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startUpCreatesTheWindowsInOrder();
  void firstShowLeavesAnEmptySchemeInEdit();
  // Qt Test pairs a slot with its _data slot by name and runs the test once per row, so the two
  // have to be renamed together.
  void menuItemsHaveTheirCaptionsAndKeys_data();
  void menuItemsHaveTheirCaptionsAndKeys();
  void hiddenItemsStayOutOfTheMenusButKeepTheirKeys();
  void modesSwitchTheCommandGroups_data();
  void modesSwitchTheCommandGroups();
  void aFailedCheckReturnsToEdit();
  void solveOutsideRunSaysSo();
  void stepKindRenamesItsMenu();
  void stepKindIsTheSessions();
  void statusMessagesAlternateWithinTwoSeconds();
  void hintsAppearInTheStatusBar();
  void theClockSwitchesWithCtrlT();
  void f5TwiceReturnsTheWindowToMaximised();
  void calculatorFailuresAreReported_data();
  void calculatorFailuresAreReported();
  void zoomScalesViewAndBankTogether();
  void closingWithoutChangesAsksNothingAndRemovesTheTemporaryFiles();
  void closingAnUnsavedSchemeAsks_data();
  void closingAnUnsavedSchemeAsks();
  void screenshotOfEveryBlockKind_data();
  void screenshotOfEveryBlockKind();
};

void MainWindowTest::startUpCreatesTheWindowsInOrder() {
  ProgramFixture f;
  const auto table = WindowSet::Table();
  const std::vector<QWidget*>& created = f.program->Windows().Created();
  // The first two rows of the table are not among the created windows, so window i belongs to row
  // i + 2: created[0] is compared with table[2].
  QCOMPARE(created.size(), table.size() - 2);
  for (std::size_t i = 0; i < created.size(); ++i) {
    QCOMPARE(created[i]->objectName(), QString::fromUtf8(table[i + 2].className));
    QCOMPARE(created[i]->windowTitle(), QString::fromUtf8(table[i + 2].caption));
    QVERIFY(!created[i]->isVisible());
  }
  QCOMPARE(f.program->Windows().Descriptions().windowTitle(),
           QStringLiteral("Введите описание блоков"));
  QCOMPARE(f.program->Windows().ParameterTable().windowTitle(), QStringLiteral("Параметры"));
}

void MainWindowTest::firstShowLeavesAnEmptySchemeInEdit() {
  ProgramFixture f;
  MainWindow& w = f.Main();
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QCOMPARE(w.Status().Mode(), QStringLiteral("Edit"));
  QCOMPARE(w.windowTitle(), QStringLiteral("ZARVEX For Windows : NoName.shm"));
  // The leading blank comes from the status line, which puts one space before a message.
  QCOMPARE(w.Status().Info(), QStringLiteral(" Создан."));
  QCOMPARE(w.GetSession().scheme.BlockCount(), 0);
  // A new empty scheme counts as saved, which is why closing it at once asks nothing.
  QVERIFY(w.GetSession().scheme.saved);
  QVERIFY(w.Bank().isHidden());
  QVERIFY(AllEnabled(w, kRunModeCommands, false));
  QVERIFY(AllEnabled(w, kEditCommands, true));
  QVERIFY(w.Action("Run2")->isEnabled());
  QVERIFY(w.Action("Edit2")->isEnabled());
  for (const char* checked : {"N23", "N24", "N25", "TimeOfProgress1", "Constant1", "EnglishLang"})
    QVERIFY2(w.Action(checked)->isChecked(), checked);
  QVERIFY(!w.Action("N27")->isChecked());
  QVERIFY(w.Button("EditBtn")->isChecked());
  QVERIFY(!w.Button("SpeedButton1")->isEnabled());
  QVERIFY(!w.Button("UndoBtn")->isEnabled());
  QCOMPARE(w.Button("SpeedButton1")->text(), QStringLiteral("Параметры"));
  QCOMPARE(w.Button("NewBtn")->toolTip(), QStringLiteral("New"));
  QVERIFY(!w.Status().Time().isEmpty());
}

void MainWindowTest::menuItemsHaveTheirCaptionsAndKeys_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("key");
  // The object name doubles as the row name, so a failure names the menu item. Captions go through
  // UTF-8 because some are Russian. An empty key becomes an empty QKeySequence, which equals the
  // shortcut of an action that has none.
  const auto row = [](const char* name, const char* caption, const char* key) {
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                        << QString::fromLatin1(key);
  };
  row("New1", "&New", "Ctrl+N");
  row("Open1", "&Open...", "Ctrl+O");
  row("Save1", "&Save", "Ctrl+S");
  row("SaveAs1", "Save &As...", "");
  row("PrintPrew1", "Print Preview", "");
  row("PrinterSetup1", "Printer Setup", "");
  row("Print1", "&Print...", "Ctrl+P");
  row("Exit1", "E&xit", "Alt+X");
  row("Edit2", "&Edit", "Ctrl+E");
  row("Banck1", "&Banck of Blocks", "F2");
  row("N20", "Редактор схем", "Ctrl+A");
  row("MarkBegin1", "MarkBe&gin", "Ctrl+B");
  row("MarkEnd1", "MarkEn&d", "Ctrl+K");
  // Names and captions part ways here: Cut1 reads Delete, Paste1 reads Move and Delete1 reads
  // Clear screen. The tests find actions by object name, so go by that and not by the caption.
  row("Cut1", "Dele&te", "Del");
  row("Copy1", "&Copy", "");
  row("Paste1", "&Move", "");
  row("ReadBlockFrom1", "&Read block from ...", "");
  row("WriteBlockTo1", "&Write Block To...", "");
  row("Zoom1", "&Zoom", "Ctrl+M");
  row("Delete1", "Clear &screen", "");
  row("N7", "Обновить экран", "F3");
  row("Run2", "&Run", "Ctrl+R");
  row("Solve1", "&Solve", "F6");
  row("ChangeParameters1", "&Change Parameters", "");
  row("Constant1", "&Constant", "");
  row("Var1", "&Variable", "");
  row("GarmonicLinearization1", "Garmonic &Linearization", "");
  row("Popov1", "&Popov", "");
  row("OptimMethods1", "Optim. Methods: Poisk 2", "");
  row("Characteristics1", "C&haracteristics", "F9");
  row("Stability1", "S&tability", "");
  row("Quality1", "&Quality", "");
  row("Roots1", "R&oots", "");
  row("OptimMaxAw1", "Optim &Max A(w)", "");
  row("Sintez1", "S&ynthesis", "");
  row("Other1", "Oth&er", "");
  row("Calcul1", "&Calculator", "F8");
  row("N24", "Подсказки к элементам", "");
  row("N25", "Пояснение к элементам", "");
  row("N26", "Надписи и текстовые комментарии", "F4");
  row("N23", "Автоматическое проставление стрелок", "");
  // The blank at the end belongs to the caption, as do the two blanks inside the one of
  // TimeOfWork1; the comparison is exact.
  row("N27", "Элемент в центре рабочей области ", "");
  row("CurrentTime1", "&Current Time", "");
  row("TimeOfWork1", "&Time of  Work", "");
  row("TimeOfProgress1", "Time of &Progress", "");
  row("ShowSpeedBar1", "&Speed Bar", "");
  row("ShowHints1", "&Hints", "");
  row("EnglishLang", "&English", "");
  row("RussianLang", "&Russian", "");
  row("RomanianLang", "R&omanian", "");
  row("Path1", "&Path...", "");
  row("Contents1", "&Contents", "");
  row("SearchforHelpOn1", "&Search for Help On...", "");
  row("HowtoUseHelp1", "&How to Use Help", "");
  row("About1", "&About...", "");
}

void MainWindowTest::menuItemsHaveTheirCaptionsAndKeys() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, key);
  ProgramFixture f({}, false);
  const QAction* action = f.Main().Action(name);
  QVERIFY(action != nullptr);
  QCOMPARE(action->text(), caption);
  QCOMPARE(action->shortcut(), QKeySequence(key));
}

void MainWindowTest::hiddenItemsStayOutOfTheMenusButKeepTheirKeys() {
  ProgramFixture f;
  MainWindow& w = f.Main();
  QMenu* edit = w.findChild<QMenu*>("Edit1");
  QVERIFY(edit != nullptr);
  const QStringList shown = VisibleItems(*edit);
  for (const char* hidden : {"MarkBegin1", "MarkEnd1", "Cut1", "Copy1", "Paste1", "ReadBlockFrom1",
                             "WriteBlockTo1", "Zoom1", "Delete1", "N24", "N25"})
    QVERIFY2(!shown.contains(hidden), hidden);
  for (const char* visible : {"Edit2", "Banck1", "N20", "N7", "N26", "N23", "N27"})
    QVERIFY2(shown.contains(visible), visible);
  const QStringList run = VisibleItems(*w.findChild<QMenu*>("Run1"));
  for (const char* hidden : {"ChangeParameters1", "OptimMethods1"})
    QVERIFY2(!run.contains(hidden), hidden);
  // Every analysis group is reachable from the menu, Quality and Optim Max A(w) among them.
  for (const char* visible :
       {"Characteristics1", "Stability1", "Quality1", "Roots1", "OptimMaxAw1", "Sintez1", "Other1"})
    QVERIFY2(run.contains(visible), visible);
  // A hidden item still answers its key: Ctrl+B reaches the editor's mark-begin command, which
  // puts the marked area's first corner under the cursor.
  Scheme& scheme = w.GetSession().scheme;
  // The two coordinates differ, so a swap of x and y would show in the checks below.
  scheme.cursor = {7, 4};
  QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
  QCOMPARE(scheme.marked.x1, 7);
  QCOMPARE(scheme.marked.y1, 4);
}

void MainWindowTest::modesSwitchTheCommandGroups_data() {
  QTest::addColumn<QStringList>("commands");
  QTest::addColumn<QString>("mode");
  QTest::addColumn<bool>("runCommands");
  QTest::addColumn<bool>("editCommands");
  QTest::addColumn<bool>("bankShown");
  QTest::newRow("Run") << QStringList{"Run2"} << "Run" << true << false << false;
  QTest::newRow("Run, then Edit") << QStringList{"Run2", "Edit2"} << "Edit" << false << true
                                  << false;
  QTest::newRow("bank shown") << QStringList{"Banck1"} << "Edit" << false << true << true;
  // Banck1 is a toggle: the second trigger hides the bank again.
  QTest::newRow("bank shown and hidden")
      << QStringList{"Banck1", "Banck1"} << "Edit" << false << true << false;
  QTest::newRow("Run hides the bank")
      << QStringList{"Banck1", "Run2"} << "Run" << true << false << false;
  // New1 has to work from Run as well, and brings the window back to Edit.
  QTest::newRow("New leaves Run") << QStringList{"Run2", "New1"} << "Edit" << false << true
                                  << false;
}

void MainWindowTest::modesSwitchTheCommandGroups() {
  QFETCH(QStringList, commands);
  QFETCH(QString, mode);
  QFETCH(bool, runCommands);
  QFETCH(bool, editCommands);
  QFETCH(bool, bankShown);
  ProgramFixture f;
  MainWindow& w = f.Main();
  // Triggering a disabled action does nothing, so a sequence such as Run2, Edit2 also proves that
  // the second command is still enabled after the first.
  for (const QString& command : commands)
    w.Action(command)->trigger();
  QCOMPARE(f.Mode(), mode);
  QCOMPARE(w.Status().Mode(), mode);
  QVERIFY(AllEnabled(w, kRunModeCommands, runCommands));
  // Run2 is off exactly while the run commands are on, so its item cannot enter Run a second time.
  QCOMPARE(w.Action("Run2")->isEnabled(), !runCommands);
  QVERIFY(AllEnabled(w, kEditCommands, editCommands));
  // isHidden() reports the bank's own state, where isVisible() would also depend on the parent
  // windows being shown.
  QCOMPARE(!w.Bank().isHidden(), bankShown);
  QCOMPARE(w.Button("BankBtn")->isChecked(), bankShown);
  QCOMPARE(w.Button("RunBtn")->isChecked(), mode == "Run");
  QCOMPARE(w.Button("EditBtn")->isChecked(), mode == "Edit");
}

void MainWindowTest::aFailedCheckReturnsToEdit() {
  ProgramFixture f;
  MainWindow& w = f.Main();
  ScriptedRun run;
  // Called from inside the button click below. It notes the mode at that moment, marks cell 5, 5
  // as an error and refuses the run.
  run.prepare = [&] {
    run.modesSeen << f.Mode();
    w.GetSession().scheme.errorCells.push_back({5, 5});
    return false;
  };
  const MainWindowParts parts = w.Parts();
  // Only the run is exchanged; the editor, the parameters and the paths that the window already
  // had are passed back to it.
  w.Attach({parts.editor, run, parts.parameters, parts.paths});
  w.Button("RunBtn")->click();
  // The window is already in Run while the check goes on, and the refusal is what takes it back to
  // Edit.
  QCOMPARE(run.modesSeen, QStringList{"Run"});
  // A refused run still has its arrays released.
  QVERIFY(run.released);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QVERIFY(AllEnabled(w, kEditCommands, true));
  QVERIFY(AllEnabled(w, kRunModeCommands, false));
  // The error cell is drawn in the error style: navy ground.
  QCOMPARE(QColor(w.View().Surface().PixelAt(5 * 21 + 1, 5 * 11 + 1)), QColor(0, 0, 128));
}

void MainWindowTest::solveOutsideRunSaysSo() {
  ProgramFixture f;
  ScriptedRun run;
  const MainWindowParts parts = f.Main().Parts();
  f.Main().Attach({parts.editor, run, parts.parameters, parts.paths});
  // A reference, so the comparisons below read the value as it changes.
  const int& dispatched = run.dispatched;
  // Outside Run the item is disabled; the command itself answers with a plain box.
  f.Main().SolveScheme();
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].text, QStringLiteral("Solve in Run Regime only !"));
  QCOMPARE(f.prompts->shown[0].icon, QMessageBox::NoIcon);
  // The box replaces the run: no code has been dispatched yet.
  QCOMPARE(dispatched, -1);
  // Entering Run dispatches 0 at once, as the scripted check passes. After that a command sends
  // its own code, 62 for Solve1 and 72 for Stability1.
  f.Trigger("Run2");
  QCOMPARE(dispatched, 0);
  f.Trigger("Solve1");
  QCOMPARE(dispatched, 62);
  f.Trigger("Stability1");
  QCOMPARE(dispatched, 72);
}

void MainWindowTest::stepKindRenamesItsMenu() {
  ProgramFixture f;
  QMenu* step = f.Main().findChild<QMenu*>("Step1");
  QCOMPARE(step->title(), QStringLiteral("Step: Constant"));
  f.Trigger("Var1");
  QVERIFY(!f.Main().Action("Constant1")->isChecked());
  // The title is Russian from here on, though it started in English; going back to Constant gives
  // the Russian form too and not the starting one.
  QCOMPARE(step->title(), QStringLiteral("Шаг: Переменный"));
  f.Trigger("Constant1");
  QVERIFY(!f.Main().Action("Var1")->isChecked());
  QCOMPARE(step->title(), QStringLiteral("Шаг: Постоянный"));
}

void MainWindowTest::stepKindIsTheSessions() {
  ProgramFixture f;
  // Held by reference to watch the same session that the menu commands change.
  const Session& session = f.Main().GetSession();
  QVERIFY(session.stepMode == StepMode::kConstant);
  f.Trigger("Var1");
  QVERIFY(session.stepMode == StepMode::kVariable);
  f.Trigger("Constant1");
  QVERIFY(session.stepMode == StepMode::kConstant);
}

void MainWindowTest::statusMessagesAlternateWithinTwoSeconds() {
  StatusLine status;
  status.ShowStatus(QStringLiteral("Сохранен."));
  QCOMPARE(status.Info(), QStringLiteral(" Сохранен."));
  QVERIFY(status.InfoPanel().font().bold());
  // A message that comes while another is still shown clears the panel instead of replacing it,
  // and the one after that is shown again. These calls have to run within kMessageMilliseconds, or
  // the timer would clear the text first and shift the order.
  status.ShowStatus(QStringLiteral("Открыт."));
  QCOMPARE(status.Info(), QString());
  QVERIFY(!status.InfoPanel().font().bold());
  status.ShowStatus(QStringLiteral("Открыт."));
  QCOMPARE(status.Info(), QStringLiteral(" Открыт."));
  // The last message goes away by its own timer; the extra second leaves room for a slow machine.
  QTRY_COMPARE_WITH_TIMEOUT(status.Info(), QString(), StatusLine::kMessageMilliseconds + 1000);
  QVERIFY(!status.MessageShown());
}

void MainWindowTest::hintsAppearInTheStatusBar() {
  ProgramFixture f;
  MainWindow& w = f.Main();
  // "Создан." of the start has had its time.
  f.SettleStatus();
  // Qt sends this event when the pointer is over an item with a status tip. Sending it directly
  // spares the test any mouse movement.
  QStatusTipEvent tip(QStringLiteral("Открыть файл (Ctrl+O)"));
  QCoreApplication::sendEvent(&w, &tip);
  // A hint has two leading spaces where a status message has one, and it is drawn in cyan.
  QCOMPARE(w.Status().Info(), QStringLiteral("  Открыть файл (Ctrl+O)"));
  QCOMPARE(w.Status().InfoPanel().palette().color(QPalette::WindowText), QColor(0, 255, 255));
  QVERIFY(w.Status().InfoPanel().font().bold());
  // Hints switched off leave the buttons without tool tips; on again, they come back.
  w.Action("ShowHints1")->trigger();
  QCOMPARE(w.Button("OpenBtn")->toolTip(), QString());
  w.Action("ShowHints1")->trigger();
  QCOMPARE(w.Button("OpenBtn")->toolTip(), QStringLiteral("Open"));
}

void MainWindowTest::theClockSwitchesWithCtrlT() {
  ProgramFixture f;
  MainWindow& w = f.Main();
  QVERIFY(!w.Clock().ShowsTimeOfWork());
  QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
  QVERIFY(w.Clock().ShowsTimeOfWork());
  // Holds for the first ten minutes of the program's life, 00:00:00 to 00:09:59.
  QVERIFY(w.Status().Time().startsWith(QStringLiteral("00:0")));
  QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
  QVERIFY(!w.Clock().ShowsTimeOfWork());

  StatusLine status;
  QTime now(10, 0, 5);
  // The clock is given its start time and a source of the current time, so the result does not
  // depend on the real one. From 9:58:00 to 10:00:05 is two minutes and five seconds, shown as
  // 00:02:05.
  StatusClock clock(status, QTime(9, 58, 0), [&now] { return now; });
  clock.ShowTimeOfWork();
  QCOMPARE(status.Time(), QStringLiteral("00:02:05"));
  clock.ShowCurrentTime();
  QCOMPARE(status.Time(), QStringLiteral("10:00:05"));
}

void MainWindowTest::f5TwiceReturnsTheWindowToMaximised() {
  ProgramFixture f;
  MainWindow& w = f.Main();
  w.showMaximized();
  // Maximising goes through the window system and can take effect later, so the state is polled
  // before F5 is pressed.
  QTRY_VERIFY(w.isMaximized());
  QTest::keyClick(&w, Qt::Key_F5);
  QVERIFY(!w.isMaximized());
  QTest::keyClick(&w, Qt::Key_F5);
  QVERIFY(w.isMaximized());
}

void MainWindowTest::calculatorFailuresAreReported_data() {
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("status");
  // The result travels as an int, which Qt Test can store in a column without the enum being
  // registered. A started calculator leaves the status empty.
  QTest::newRow("started") << static_cast<int>(CalculatorLauncher::Result::kStarted) << QString();
  QTest::newRow("not found") << static_cast<int>(CalculatorLauncher::Result::kNotFound)
                             << QStringLiteral(" Calculator not found!");
  QTest::newRow("failed") << static_cast<int>(CalculatorLauncher::Result::kFailed)
                          << QStringLiteral(" Unknown error! No calculator!");
}

void MainWindowTest::calculatorFailuresAreReported() {
  QFETCH(int, result);
  QFETCH(QString, status);
  ProgramFixture f;
  // The fixture's launcher hands this result to the command and counts its starts, so the outcome
  // has to be chosen before the trigger.
  f.calculator->result = static_cast<CalculatorLauncher::Result>(result);
  // Let the message of the first show go, so that this one is shown rather than clearing it.
  f.Main().Status().ShowStatus(QString());
  f.Main().Status().SetInfo(QString());
  f.Trigger("Calcul1");
  QCOMPARE(f.calculator->starts, 1);
  QCOMPARE(f.Main().Status().Info(), status);
}

void MainWindowTest::zoomScalesViewAndBankTogether() {
  ProgramFixture f;
  MainWindow& w = f.Main();
  w.Action("Zoom100")->trigger();
  QCOMPARE(w.View().Zoom(), 1.0);
  QCOMPARE(w.Bank().width(), BankView::kPanelWidth);
  // The steps are uneven: one step up from 1.0 is 1.25, while one step down from 2.0 is 1.5.
  w.Action("ZoomIn")->trigger();
  QCOMPARE(w.View().Zoom(), 1.25);
  w.Action("Zoom200")->trigger();
  QCOMPARE(w.View().Zoom(), 2.0);
  QCOMPARE(w.Bank().Zoom(), 2.0);
  QCOMPARE(w.Bank().width(), 2 * BankView::kPanelWidth);
  // The unscaled drawing is 1890 by 990 pixels, 90 cells of 21 across and 90 of 11 down, so at
  // zoom 2 the grab is 3780 by 1980.
  QCOMPARE(w.View().Grab().size(), QSize(2 * 1890, 2 * 990));
  QVERIFY(w.Action("Zoom200")->isChecked());
  w.Action("ZoomOut")->trigger();
  QCOMPARE(w.View().Zoom(), 1.5);
  w.Action("ZoomActual")->trigger();
  QCOMPARE(w.View().Zoom(), 1.0);
  // Ctrl and the wheel zoom in and out.
  QWidget* surface = w.View().widget();
  // An angle delta of 120 is one notch of an ordinary wheel, so the zoom goes up by a single step,
  // from 1.0 to 1.25.
  QWheelEvent up(QPointF(10, 10), surface->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                 Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w.View().viewport(), &up);
  QCOMPARE(w.View().Zoom(), 1.25);
}

void MainWindowTest::closingWithoutChangesAsksNothingAndRemovesTheTemporaryFiles() {
  ProgramFixture f;
  TempFolder& temp = f.program->Temp();
  // The QFile leaves its scope at the end of each pass, so the files are closed before the program
  // tries to remove them. other.tmp is the one that has to stay.
  for (const char* name : {"~QozTmp3.tmp", "~QozTmpC.tmp", "~QozTmpR.tmp", "other.tmp"}) {
    QFile file(temp.FilePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  // Connected before close(), since the signal is emitted during that call.
  QSignalSpy closed(&f.Main(), &MainWindow::closed);
  QVERIFY(f.Main().close());
  QCOMPARE(closed.size(), 1);
  QVERIFY(f.prompts->shown.isEmpty());
  // Goes through the full list of snapshot names, whether or not the loop above created the file.
  // Removal goes by name, so other.tmp remains.
  for (const QString& name : TempFolder::SnapshotFileNames())
    QVERIFY2(!QFile::exists(temp.FilePath(name)), qPrintable(name));
  QVERIFY(QFile::exists(temp.FilePath("other.tmp")));
  QVERIFY(!f.Main().Clock().Running());
}

void MainWindowTest::closingAnUnsavedSchemeAsks_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<bool>("written");
  // The columns are the answer, whether close() succeeds and whether the file is written. Only
  // Cancel keeps the window, and only Yes writes.
  QTest::newRow("yes saves and closes") << static_cast<int>(QMessageBox::Yes) << true << true;
  QTest::newRow("no closes without saving") << static_cast<int>(QMessageBox::No) << true << false;
  QTest::newRow("cancel keeps the program")
      << static_cast<int>(QMessageBox::Cancel) << false << false;
}

void MainWindowTest::closingAnUnsavedSchemeAsks() {
  QFETCH(int, answer);
  QFETCH(bool, closes);
  QFETCH(bool, written);
  // Declared before the fixture, so the folder outlives the program that may write into it.
  QTemporaryDir dir;
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(10, 10, 22);
  // The scheme already has a file name, so Yes can save without asking for one; exactly one prompt
  // is expected below.
  scheme.fileName = dir.filePath("unsaved.shm").toStdString();
  // The cell was put straight into the scheme, so the unsaved mark is set by hand to bring up the
  // question.
  scheme.saved = false;
  // Queued before close(), which shows the box and takes the answer within the same call.
  f.prompts->answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));
  QSignalSpy closed(&f.Main(), &MainWindow::closed);
  QCOMPARE(f.Main().close(), closes);
  QCOMPARE(closed.size(), closes ? 1 : 0);
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Предупреждение"));
  QCOMPARE(f.prompts->shown[0].text, QStringLiteral("Схема не была сохранена. Сохранить схему?"));
  QCOMPARE(f.prompts->shown[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QCOMPARE(QFile::exists(dir.filePath("unsaved.shm")), written);
}

void MainWindowTest::screenshotOfEveryBlockKind_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("100 %") << 1.0;
  QTest::newRow("200 %") << 2.0;
}

void MainWindowTest::screenshotOfEveryBlockKind() {
  QFETCH(double, zoom);
  ProgramFixture f;
  MainWindow& w = f.Main();
  testing::FillWithEveryKind(w.GetSession().scheme);
  w.GetSession().scheme.marked = {2, 2, 12, 2};
  w.resize(1400, 900);
  w.Action("Banck1")->trigger();
  // Builds the action's name from the factor: 1.0 gives Zoom100 and 2.0 gives Zoom200. A new row
  // in the data needs an action of the matching name.
  w.Action(QStringLiteral("Zoom%1").arg(static_cast<int>(zoom * 100)))->trigger();
  w.Action("N7")->trigger();
  // Lets pending repaints and layout changes run before the window is grabbed.
  QCoreApplication::processEvents();
  const QImage shot = w.grab().toImage();
  QVERIFY(!shot.isNull());
  const CellPos at = testing::EveryKindAnchor(22);
  // The point lies 30 pixels right of and below the anchor cell's corner, past one column of 21
  // and two rows of 11. The formula is the same at both zooms, as the surface is addressed in
  // unscaled pixels.
  QCOMPARE(QColor(w.View().Surface().PixelAt(21 * at.x + 30, 11 * at.y + 30)), QColor(128, 0, 128));
  const QByteArray folder = qgetenv("ZARVEX_SCREENSHOT_DIR");
  // Pictures are written only when the variable names a folder, which has to exist, since save()
  // does not create it. Otherwise the test ends with the pixel check.
  if (!folder.isEmpty()) {
    shot.save(QStringLiteral("%1/main_window_%2.png")
                  .arg(QString::fromLocal8Bit(folder))
                  .arg(static_cast<int>(zoom * 100)));
    w.Action("About1")->trigger();
    // The window has to be on the screen before its picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&f.program->Windows().About()));
    // This name has no zoom in it, so the 200 % row overwrites the picture of the 100 % row.
    f.program->Windows().About().grab().save(
        QStringLiteral("%1/about.png").arg(QString::fromLocal8Bit(folder)));
    w.Bank().BigPicture().save(QStringLiteral("%1/bank_%2.png")
                                   .arg(QString::fromLocal8Bit(folder))
                                   .arg(static_cast<int>(zoom * 100)));
  }
}

}  // namespace zarvex::app

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(zarvex::app::MainWindowTest)
#include "main_window_test.moc"
