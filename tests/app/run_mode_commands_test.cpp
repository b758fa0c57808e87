/*
 * Drives the main window by keys, buttons and menu actions to check how its commands behave in Run
 * mode. Each test puts a scheme into the session, switches to Run and then compares the mode, the
 * state of the actions or the data of the blocks. Dialogs that would block are answered by a
 * ModalScript or by a replaced parameter handler, either of which has to be in place before the
 * command that opens them. The last two tests cover leaving a run that is still active and
 * commands given while one is going on.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/dialogs/parameter_table_window.h"
#include "app/dialogs/regime_areas_dialog.h"
#include "app/help/test_scheme_commands.h"
#include "app/main/main_window.h"
#include "app/main/window_set.h"
#include "app/port/qt_ui.h"
#include "core/blocks/observers/regime_parameters_block.h"
#include "core/config/test_schemes.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kHarmonic = 34;
constexpr std::uint8_t kRegime = 78;
constexpr int kAperiodic = 22;

// Gives the session's own scheme by reference, so a test's edits and cursor moves act on the
// program at once.
Scheme& SchemeOf(const ProgramFixture& f) {
  return f.Main().GetSession().scheme;
}

// The anchor cell of the first block of a kind.
CellPos AnchorOf(const Scheme& scheme, int code) {
  // The search goes row by row from the top, so the topmost block wins, then the leftmost. Without
  // a match it gives (-1, -1), which is why callers test x >= 0.
  for (int y = 0; y < Scheme::kGridSize; ++y) {
    for (int x = 0; x < Scheme::kGridSize; ++x) {
      if (scheme.IsBlockAnchor(x, y) && scheme.CellCode(x, y) == code) return {x, y};
    }
  }
  return {-1, -1};
}

void PressEnter(const ProgramFixture& f) {
  QTest::keyClick(&f.Main(), Qt::Key_Return);
}

// Acts on the first modal dialog that opens and closes whatever it left open, so a command
// whose dialog never comes, or a check that fails inside it, cannot hang the test.
class ModalScript : public QObject {
 public:
  // Build it before the command that opens the dialog: that command does not return while the
  // dialog is open, and the timer fires from the dialog's own event loop.
  explicit ModalScript(std::function<void(QWidget&)> act) : act_(std::move(act)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) {
        // At 5 ms a tick, the 501st tick without a dialog comes after about 2.5 s and ends the
        // polling.
        if (++idle_ > 500) timer_.stop();
        return;
      }
      // Stopped before acting, so that events processed inside act_ cannot start it a second time.
      timer_.stop();
      act_(*modal);
      // If act_ has accepted the dialog it is no longer visible and its result stands; otherwise
      // it is rejected, so that the command waiting on it returns.
      if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible())
        dialog->reject();
    });
    timer_.start(5);
  }

 private:
  std::function<void(QWidget&)> act_;
  QTimer timer_;
  int idle_ = 0;
};

}  // namespace

class RunModeCommandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void parameterTableIsAtHandInRunReachedByKey();
  void enterOnTheRegimeBlockEditsItsAreas();
  void enterWhileTheParameterTableIsOpenDoesNothing();
  void testSchemeLoadedFromRunEndsTheRun();
  void commandsWaitWhileARunGoesOn();
};

void RunModeCommandsTest::parameterTableIsAtHandInRunReachedByKey() {
  ProgramFixture f;
  PutLagChain(SchemeOf(f));
  QAbstractButton* table = f.Main().Button(QStringLiteral("SpeedButton1"));
  // The button is disabled before Run; the same button is checked again after Ctrl+R, so the
  // switch of mode is what enables it.
  QVERIFY(!table->isEnabled());
  QTest::keyClick(&f.Main(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(f.Mode(), QStringLiteral("Run"));
  QVERIFY(table->isEnabled());
  QTest::mouseClick(table, Qt::LeftButton);
  QVERIFY(f.program->Windows().ParameterTable().isVisible());
}

void RunModeCommandsTest::enterOnTheRegimeBlockEditsItsAreas() {
  const QString scheme =
      QStringLiteral(ZARVEX_TEST_SCHEMES_FOLDER) + QStringLiteral("/el_4_3_3(4_4_1).sht");
  // The scheme goes in as a program argument and is in the session when the constructor returns,
  // so its blocks can be looked up next.
  ProgramFixture f({scheme});
  const CellPos regimeCell = AnchorOf(SchemeOf(f), kRegime);
  const CellPos harmonicCell = AnchorOf(SchemeOf(f), kHarmonic);
  QVERIFY(regimeCell.x >= 0 && harmonicCell.x >= 0);
  // One parameter is marked as varied, and the dialog is expected to list exactly one row.
  SchemeOf(f).BlockWithAnchor(harmonicCell.x, harmonicCell.y)->Parameter(0).varied = 1;
  QTest::keyClick(&f.Main(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(f.Mode(), QStringLiteral("Run"));
  // Enter acts on the block under the cursor, so the cursor is put on the regime block's anchor
  // directly.
  SchemeOf(f).cursor = regimeCell;

  QString title;
  QStringList rows;
  const ModalScript script([&](QWidget& modal) {
    title = modal.windowTitle();
    auto* dialog = qobject_cast<RegimeAreasDialog*>(&modal);
    // On an unexpected window or row count the script just returns and ModalScript closes the
    // dialog; the checks after PressEnter report the mismatch.
    if (dialog == nullptr) return;
    QTableWidget& grid = dialog->Grid();
    for (int row = 0; row < grid.rowCount(); ++row)
      rows.append(grid.verticalHeaderItem(row)->text());
    if (grid.rowCount() != 1) return;
    // The count is set first because the cells of the second area are filled below, and item()
    // gives null for a cell that does not exist.
    dialog->Areas().setValue(2);
    grid.item(0, 0)->setText(QStringLiteral("0.25"));
    grid.item(0, RegimeAreasDialog::TimeColumn(0))->setText(QStringLiteral("1.5"));
    grid.item(0, RegimeAreasDialog::ValueColumn(0))->setText(QStringLiteral("2"));
    grid.item(0, RegimeAreasDialog::TimeColumn(1))->setText(QStringLiteral("3"));
    // The decimal comma is deliberate: "-1,5" has to be read as -1.5, just as "1.5" is read with a
    // point.
    grid.item(0, RegimeAreasDialog::ValueColumn(1))->setText(QStringLiteral("-1,5"));
    dialog->accept();
  });
  PressEnter(f);
  QCOMPARE(title, QStringLiteral("Области разбиения"));
  QCOMPARE(rows.size(), 1);
  auto* regime =
      dynamic_cast<RegimeParametersBlock*>(SchemeOf(f).BlockWithAnchor(regimeCell.x, regimeCell.y));
  QVERIFY(regime != nullptr);
  QCOMPARE(regime->Areas(), 2);
  QCOMPARE(static_cast<double>(regime->SwitchAt(0, 0).time), 1.5);
  QCOMPARE(static_cast<double>(regime->SwitchAt(0, 0).value), 2.0);
  QCOMPARE(static_cast<double>(regime->SwitchAt(0, 1).time), 3.0);
  QCOMPARE(static_cast<double>(regime->SwitchAt(0, 1).value), -1.5);
}

void RunModeCommandsTest::enterWhileTheParameterTableIsOpenDoesNothing() {
  ProgramFixture f;
  PutLagChain(SchemeOf(f));
  int asked = 0;
  // Returning false acts as a cancelled dialog, so Enter leaves the parameters alone and only the
  // count changes.
  f.Main().Ui().SetAskParameters([&asked](ParameterRequest&) {
    ++asked;
    return false;
  });
  QTest::keyClick(&f.Main(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(f.Mode(), QStringLiteral("Run"));
  SchemeOf(f).cursor = {6, 2};  // the aperiodic link
  PressEnter(f);
  QCOMPARE(asked, 1);
  f.program->Windows().ParameterTable().show();
  PressEnter(f);
  // The count is still 1: the second Enter, with the table visible, did not reach the handler.
  QCOMPARE(asked, 1);
}

void RunModeCommandsTest::testSchemeLoadedFromRunEndsTheRun() {
  QTemporaryDir dir;
  const fs::path base = dir.path().toStdString();
  fs::create_directories(base / "Tests");
  {
    Scheme test;
    PutLagChain(test);
    WriteScheme(test, base / "Tests" / std::string(TestSchemeFile(kAperiodic)));
    // The stream is closed at the end of this block, so the settings are on disk before the
    // program starts and reads them.
    std::ofstream ini(base / "ZARVEX.INI", std::ios::binary);
    ini << "[Path]\nTests=" << (base / "Tests").string() << "\n";
  }
  // The window is activated because the test goes on with Ctrl+R and F6, which need an active
  // window.
  FolderFixture f(FoldersIn(base), true);
  PutLagChain(SchemeOf(f));
  QTest::keyClick(&f.Main(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(f.Mode(), QStringLiteral("Run"));
  // The time dialog answered with a step of 0.01 and a time of 1.
  f.Main().Ui().SetAskParameters([](ParameterRequest& request) {
    request.Row(1).value = 0.01L;
    request.Row(2).value = 1.0L;
    return true;
  });
  QTest::keyClick(&f.Main(), Qt::Key_F6);
  // The run is still active after F6 has returned: this is the state that loading a test scheme
  // has to end.
  QVERIFY(f.Main().GetSession().run.active);

  // Queued before Load, whose question would otherwise be answered with Cancel or No.
  f.prompts->answers.enqueue(QMessageBox::Ok);
  QCOMPARE(f.Commands().Load(kAperiodic), TestSchemeLoad::Outcome::kLoaded);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QVERIFY(!f.Main().GetSession().run.active);
  QVERIFY(!f.Main().GetSession().plan);
  QVERIFY(f.Main().Action(QStringLiteral("Run2"))->isEnabled());
  QVERIFY(!f.Main().Action(QStringLiteral("Solve1"))->isEnabled());
}

// While a run goes on the window's commands wait, and a close only stops the run: a command that
// left Run in the middle of it used to free the order the run was stepping through.
void RunModeCommandsTest::commandsWaitWhileARunGoesOn() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chain.shm"));
  {
    Scheme scheme;
    PutLagChain(scheme);
    WriteScheme(scheme, path.toStdString());
  }
  ProgramFixture f({path});
  // A billion steps: the run ends only by the close below.
  f.Main().Ui().MutableWindows().askParameters = [](ParameterRequest& request) {
    request.Row(1).value = 0.001L;
    request.Row(2).value = 1.0e6L;
    return true;
  };
  f.Trigger("Run2");
  // The results are kept in flags and checked after the run. A QVERIFY failing inside the callback
  // would return before close(), and the run would go on.
  bool held = false;
  bool stillRun = false;
  // Scheduled before Solve1 is triggered, because that call returns only when the run has ended;
  // the callback fires from the events processed during the run.
  QTimer::singleShot(100, &f.Main(), [&] {
    held = f.Main().CommandsHeld() && !f.Main().Action(QStringLiteral("Edit2"))->isEnabled();
    f.Trigger("Edit2");
    f.Main().close();
    // Read after both Edit2 and the close, so it shows that neither took the program out of Run.
    stillRun = f.Mode() == QStringLiteral("Run");
  });
  f.Trigger("Solve1");
  QVERIFY(held);
  QVERIFY(stillRun);
  QCOMPARE(f.Mode(), QStringLiteral("Run"));
  QVERIFY(!f.Main().CommandsHeld());
  QVERIFY(f.Main().Action(QStringLiteral("Edit2"))->isEnabled());
  // The close was spent on stopping the run, and the window itself stays open.
  QVERIFY(f.Main().isVisible());
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::RunModeCommandsTest)
#include "run_mode_commands_test.moc"
