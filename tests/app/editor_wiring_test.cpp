#include "app/editor/editor_wiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/editor/advanced_editor_view.h"
#include "app/editor/bank_view.h"
#include "app/editor/scheme_view.h"
#include "app/main/main_window.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// Block codes of the closed loop.
constexpr int kStep = 33;
constexpr int kSubtractBelow = 18;
constexpr int kPiRegulator = 25;
constexpr int kOscillatory = 26;
constexpr int kTimeCharacteristics = 62;
constexpr int kAmplifier = 30;

struct Cell {
  int x;
  int y;
  int code;
};

// The closed loop as both editors must leave it: blocks on row 2..4, the forward path on row 3,
// the feedback branching at (15, 3) down to row 6, left along it and up into the subtractor's
// lower (minus) side. The line codes follow the leave and enter tables for that route: arrows
// where a line meets a block, a three-way junction where the feedback leaves the forward path, a
// corner from above turning left (7) and one from the right turning up (8).
const std::vector<Cell>& ClosedLoop() {
  static const std::vector<Cell> cells = [] {
    std::vector<Cell> c = {{2, 2, kStep},
                           {6, 3, kSubtractBelow},
                           {8, 2, kPiRegulator},
                           {12, 2, kOscillatory},
                           {17, 2, kTimeCharacteristics},
                           {5, 3, 1},
                           {7, 3, 1},
                           {11, 3, 1},
                           {15, 3, 13},
                           {16, 3, 1},
                           {15, 4, 6},
                           {15, 5, 6},
                           {15, 6, 7},
                           {6, 6, 8},
                           {6, 5, 6},
                           {6, 4, 3}};
    for (int x = 7; x <= 14; ++x)
      c.push_back({x, 6, 5});
    return c;
  }();
  return cells;
}

class EditorWiringTest : public QObject {
  Q_OBJECT

 private:
  static EditorWiring& Wiring(const ProgramFixture& fx) {
    return *fx.Main().findChild<EditorWiring*>();
  }
  static Scheme& SchemeOf(const ProgramFixture& fx) { return fx.Main().GetSession().scheme; }

  static void Key(const ProgramFixture& fx, Qt::Key key, int times = 1,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i)
      QTest::keyClick(&fx.Main(), key, modifiers);
  }
  static void Line(const ProgramFixture& fx, Qt::Key key, int times = 1) {
    Key(fx, key, times, Qt::ShiftModifier);
  }
  // Plain arrows, vertical first, so that the last step before a line is a horizontal one.
  static void MoveTo(const ProgramFixture& fx, int x, int y) {
    const CellPos c = SchemeOf(fx).cursor;
    Key(fx, y > c.y ? Qt::Key_Down : Qt::Key_Up, std::abs(y - c.y));
    Key(fx, x > c.x ? Qt::Key_Right : Qt::Key_Left, std::abs(x - c.x));
    QCOMPARE(SchemeOf(fx).cursor, (CellPos{x, y}));
  }
  // Tab into the bank, walk the highlight from the first element to the code, Enter.
  static void TakeByKeys(const ProgramFixture& fx, int code) {
    Key(fx, Qt::Key_Tab);
    QCOMPARE(fx.Mode(), QStringLiteral("Bank"));
    int row = code / 9;
    int column = code % 9;
    if (code >= 22) {
      Key(fx, Qt::Key_Tab);
      row = (code - 22) / 3;
      column = (code - 22) % 3;
      Key(fx, Qt::Key_Up, 40);
      Key(fx, Qt::Key_Left, 3);
    } else {
      Key(fx, Qt::Key_Up, 3);
      Key(fx, Qt::Key_Left, 9);
    }
    Key(fx, Qt::Key_Down, row);
    Key(fx, Qt::Key_Right, column);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(code));
    Key(fx, Qt::Key_Return);
    QCOMPARE(fx.Mode(), QStringLiteral("Edit"));
    QCOMPARE(int(SchemeOf(fx).currentElement), code);
  }
  static void PutByKeys(const ProgramFixture& fx, int code, int x, int y) {
    TakeByKeys(fx, code);
    MoveTo(fx, x, y);
    Key(fx, Qt::Key_Return);
  }

  static QPoint Zoomed(const ProgramFixture& fx, int x, int y, double zoom) {
    (void)fx;
    return {static_cast<int>(std::lround(x * zoom)), static_cast<int>(std::lround(y * zoom))};
  }
  static QPoint CellPixel(const ProgramFixture& fx, int x, int y) {
    return Zoomed(fx, 21 * x + 10, 11 * y + 5, fx.Main().View().Zoom());
  }
  static QWidget& Surface(const ProgramFixture& fx) { return *fx.Main().View().widget(); }
  static void TakeByMouse(const ProgramFixture& fx, int code) {
    BankView& bank = fx.Main().Bank();
    if (code >= 22) {
      const int row = (code - 22) / 3;
      const int column = (code - 22) % 3;
      QTest::mouseClick(bank.findChild<QWidget*>(QStringLiteral("BankBigImage")), Qt::LeftButton,
                        {}, Zoomed(fx, 70 * column + 5 + 30, 40 * row + 10 + 15, bank.Zoom()));
    } else {
      const int row = code / 9;
      const int column = code % 9;
      QTest::mouseClick(bank.findChild<QWidget*>(QStringLiteral("BankSmollImage")), Qt::LeftButton,
                        {}, Zoomed(fx, 25 * column + 3 + 8, 15 * row + 11 + 5, bank.Zoom()));
    }
    QCOMPARE(int(SchemeOf(fx).currentElement), code);
  }
  static void PutByMouse(const ProgramFixture& fx, int code, int x, int y) {
    TakeByMouse(fx, code);
    QTest::mouseDClick(&Surface(fx), Qt::LeftButton, {}, CellPixel(fx, x, y));
    QCOMPARE(int(SchemeOf(fx).CellCode(x, y)), code);
  }

  static void CheckClosedLoop(const Scheme& scheme) {
    for (const Cell& c : ClosedLoop())
      QVERIFY2(scheme.CellCode(c.x, c.y) == c.code,
               qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                              .arg(c.x)
                              .arg(c.y)
                              .arg(scheme.CellCode(c.x, c.y))
                              .arg(c.code)));
    QCOMPARE(scheme.BlockCount(), 5);
  }

  // Saves through Save As, reads the file into a session of its own, traces and runs it: the
  // loop has integral action, so a stable loop follows the unit step without error.
  static void SaveAndRun(ProgramFixture& fx, const QString& file) {
    fx.dialogs->answers.enqueue(file);
    fx.Trigger("SaveAs1");
    QVERIFY(SchemeOf(fx).saved);
    ScriptedUi ui;
    Session session(ui);
    ReadScheme(session.scheme, file.toStdString());
    QVERIFY(EnterRunMode(session));
    session.settings.step = 0.01L;
    session.settings.time = 60.0L;
    session.settings.variable = false;
    const RunOutcome outcome = RunCommand(session, false);
    QCOMPARE(outcome.status, RunOutcome::Status::kCompleted);
    const Block* plant = session.scheme.BlockWithAnchor(12, 2);
    QVERIFY(plant != nullptr);
    QVERIFY2(std::fabs(plant->output.Value() - 1.0) < 0.01,
             qPrintable(QString::number(plant->output.Value())));
  }

 private Q_SLOTS:
  void theClosedLoopIsDrawnWithKeysAlone() {
    ProgramFixture fx;
    QTemporaryDir dir;
    fx.Trigger("Edit2");
    QCOMPARE(fx.Mode(), QStringLiteral("Edit"));
    PutByKeys(fx, kStep, 2, 2);
    PutByKeys(fx, kSubtractBelow, 6, 3);
    PutByKeys(fx, kPiRegulator, 8, 2);
    PutByKeys(fx, kOscillatory, 12, 2);
    PutByKeys(fx, kTimeCharacteristics, 17, 2);
    // Each line reaches a block, so automatic arrows end it.
    MoveTo(fx, 5, 3);
    Line(fx, Qt::Key_Right);
    MoveTo(fx, 7, 3);
    Line(fx, Qt::Key_Right);
    MoveTo(fx, 11, 3);
    Line(fx, Qt::Key_Right);
    MoveTo(fx, 15, 3);
    Line(fx, Qt::Key_Right, 2);
    MoveTo(fx, 15, 3);
    Line(fx, Qt::Key_Down, 3);
    Line(fx, Qt::Key_Left, 9);
    Line(fx, Qt::Key_Up, 3);
    QCOMPARE(SchemeOf(fx).cursor, (CellPos{6, 3}));
    CheckClosedLoop(SchemeOf(fx));
    SaveAndRun(fx, dir.filePath(QStringLiteral("loop_keys.shm")));
  }

  void theClosedLoopIsDrawnWithTheMouseAlone() {
    ProgramFixture fx;
    QTemporaryDir dir;
    QTest::mouseClick(fx.Main().Button(QStringLiteral("EditBtn")), Qt::LeftButton);
    if (fx.Main().Bank().isHidden())
      QTest::mouseClick(fx.Main().Button(QStringLiteral("BankBtn")), Qt::LeftButton);
    QCOMPARE(fx.Mode(), QStringLiteral("Edit"));
    for (const Cell& c : ClosedLoop()) {
      // The last cells of the bottom line are copied from their neighbour by Ctrl-drag.
      if (c.y == 6 && c.x >= 12 && c.x <= 14) continue;
      PutByMouse(fx, c.code, c.x, c.y);
    }
    for (int x = 12; x <= 14; ++x) {
      QTest::mousePress(&Surface(fx), Qt::LeftButton, Qt::ControlModifier, CellPixel(fx, 11, 6));
      QTest::mouseRelease(&Surface(fx), Qt::LeftButton, Qt::ControlModifier, CellPixel(fx, x, 6));
    }
    CheckClosedLoop(SchemeOf(fx));
    SaveAndRun(fx, dir.filePath(QStringLiteral("loop_mouse.shm")));
  }

  void ctrlRightDragMovesAnElement() {
    ProgramFixture fx;
    PutByMouse(fx, kAmplifier, 5, 5);
    QTest::mousePress(&Surface(fx), Qt::RightButton, Qt::ControlModifier, CellPixel(fx, 6, 6));
    QTest::mouseRelease(&Surface(fx), Qt::RightButton, Qt::ControlModifier, CellPixel(fx, 20, 20));
    QCOMPARE(int(SchemeOf(fx).CellCode(20, 20)), kAmplifier);
    QCOMPARE(int(SchemeOf(fx).CellCode(5, 5)), 0);
    QCOMPARE(SchemeOf(fx).BlockCount(), 1);
  }

  void undoAndRedoThroughTheButtons() {
    ProgramFixture fx;
    QAbstractButton* undo = fx.Main().Button(QStringLiteral("UndoBtn"));
    QAbstractButton* redo = fx.Main().Button(QStringLiteral("RedoBtn"));
    QVERIFY(!undo->isEnabled());
    PutByMouse(fx, kAmplifier, 10, 10);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // Undo after one change: the state before it, Undo disabled, Redo enabled.
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(int(SchemeOf(fx).CellCode(10, 10)), 0);
    QCOMPARE(SchemeOf(fx).BlockCount(), 0);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QCOMPARE(fx.Mode(), QStringLiteral("Edit"));
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(int(SchemeOf(fx).CellCode(10, 10)), kAmplifier);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // A keyboard line is one change: one Undo takes the whole line away.
    MoveTo(fx, 2, 20);
    Line(fx, Qt::Key_Right, 4);
    QCOMPARE(int(SchemeOf(fx).CellCode(4, 20)), 5);
    QTest::mouseClick(undo, Qt::LeftButton);
    for (int x = 2; x <= 5; ++x)
      QCOMPARE(int(SchemeOf(fx).CellCode(x, 20)), 0);
    QCOMPARE(int(SchemeOf(fx).CellCode(10, 10)), kAmplifier);
  }

  void theAdvancedEditorCopiesAndMovesASelection() {
    ProgramFixture fx;
    PutByMouse(fx, kAmplifier, 5, 5);
    AdvancedEditorView& view = Wiring(fx).Advanced();
    QList<QString> menus;
    view.openMenu = [&menus](QMenu& menu, QPoint) { menus.append(menu.objectName()); };
    QTest::mouseClick(fx.Main().Button(QStringLiteral("editor")), Qt::LeftButton);
    QCOMPARE(fx.Mode(), QStringLiteral("AdvRed"));
    QVERIFY(!fx.Main().Button(QStringLiteral("RunBtn"))->isEnabled());
    const double zoom = fx.Main().View().Zoom();
    const auto at = [&fx, zoom](int x, int y) { return Zoomed(fx, x, y, zoom); };
    const auto select = [&] {
      // Pixels (89, 49)..(189, 88): cells (4, 4)..(9, 8), holding the block anchored at (5, 5).
      QTest::mousePress(&Surface(fx), Qt::LeftButton, {}, at(89, 49));
      QTest::mouseMove(&Surface(fx), at(189, 88));
      QTest::mouseRelease(&Surface(fx), Qt::LeftButton, {}, at(189, 88));
      QCOMPARE(SchemeOf(fx).marked, (CellArea{4, 4, 9, 8}));
      QVERIFY(fx.Main().Button(QStringLiteral("CopyBtn"))->isEnabled());
    };
    select();
    // Dragged ten cells straight to the right: the band's left edge 89 + 210 = 299 lies in
    // cell 14, its top still in row 4, so the copy's top-left is (14, 4) and the block at
    // (5, 5) reappears at (15, 5).
    QTest::mousePress(&Surface(fx), Qt::LeftButton, {}, at(100, 60));
    QTest::mouseMove(&Surface(fx), at(310, 60));
    QTest::mouseRelease(&Surface(fx), Qt::LeftButton, {}, at(310, 60));
    QCOMPARE(menus, QList<QString>{QStringLiteral("PopupMenu3")});
    view.Item(QStringLiteral("N11"))->trigger();
    QCOMPARE(int(SchemeOf(fx).CellCode(15, 5)), kAmplifier);
    QVERIFY(SchemeOf(fx).IsBlockAnchor(15, 5));
    QVERIFY(SchemeOf(fx).IsBlockAnchor(5, 5));
    QCOMPARE(SchemeOf(fx).BlockCount(), 2);
    // Moved ten rows down: top 49 + 110 = 159 is row 14, so the block goes to (5, 15).
    select();
    QTest::mousePress(&Surface(fx), Qt::LeftButton, {}, at(100, 60));
    QTest::mouseRelease(&Surface(fx), Qt::LeftButton, {}, at(100, 170));
    view.Item(QStringLiteral("N12"))->trigger();
    QVERIFY(SchemeOf(fx).IsBlockAnchor(5, 15));
    QCOMPARE(int(SchemeOf(fx).CellCode(5, 5)), 0);
    QCOMPARE(SchemeOf(fx).BlockCount(), 2);
    // Both drops can be undone.
    QTest::mouseClick(fx.Main().Button(QStringLiteral("UndoBtn")), Qt::LeftButton);
    QVERIFY(SchemeOf(fx).IsBlockAnchor(5, 5));
    QCOMPARE(int(SchemeOf(fx).CellCode(5, 15)), 0);
    QTest::mouseClick(fx.Main().Button(QStringLiteral("editor")), Qt::LeftButton);
    QCOMPARE(fx.Mode(), QStringLiteral("Edit"));
  }

  void theCursorGhostIsPainted() {
    ProgramFixture fx;
    TakeByKeys(fx, kAmplifier);
    MoveTo(fx, 4, 4);
    const QImage shown = fx.Main().View().Grab();
    fx.Main().EraseCursor();
    const QImage bare = fx.Main().View().Grab();
    QVERIFY(shown != bare);
  }
};

}  // namespace
}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::EditorWiringTest)
#include "editor_wiring_test.moc"
