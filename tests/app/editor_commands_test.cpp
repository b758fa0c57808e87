/*
 * Drives the main window with real key, mouse and menu events and checks the advanced editor, the
 * clipboard and undo and redo. The helpers work in cells or logical pixels and scale them by the
 * view's zoom, so the tests hold at whatever zoom the window opens with. Each test starts in a new
 * fixture, puts an amplifier at cell (5, 5) if it needs a block, and then compares the scheme, the
 * mode and the state of buttons and actions.
 */
#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <cmath>

#include "app/editor/scheme_view.h"
#include "app/main/main_window.h"
#include "app/main/status_line.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

constexpr std::uint8_t kAmplifier = 30;

Scheme& SchemeOf(const ProgramFixture& f) {
  return f.Main().GetSession().scheme;
}

QWidget& Surface(const ProgramFixture& f) {
  return *f.Main().View().widget();
}

// Turns logical pixels into widget pixels, rounded to the nearest: at a zoom of 1.5, (115, 60)
// becomes (173, 90).
QPoint Scaled(int x, int y, double zoom) {
  return {static_cast<int>(std::lround(x * zoom)), static_cast<int>(std::lround(y * zoom))};
}

// The held element put down at cell (x, y) with a double click, as a user does.
void PutAt(const ProgramFixture& f, std::uint8_t element, int x, int y) {
  // The element must be held before the double click, which puts down whatever is current.
  SchemeOf(f).currentElement = element;
  QTest::mouseDClick(&Surface(f), Qt::LeftButton, {},
                     Scaled(21 * x + 10, 11 * y + 5, f.Main().View().Zoom()));
}

// A rubber band dragged over the logical pixels from..to of the drawing surface.
void Band(const ProgramFixture& f, QPoint from, QPoint to) {
  // With from equal to to, the band shrinks to a plain click, which the clipboard test uses to
  // choose the place for pasting.
  const double zoom = f.Main().View().Zoom();
  QTest::mousePress(&Surface(f), Qt::LeftButton, {}, Scaled(from.x(), from.y(), zoom));
  QTest::mouseMove(&Surface(f), Scaled(to.x(), to.y(), zoom));
  QTest::mouseRelease(&Surface(f), Qt::LeftButton, {}, Scaled(to.x(), to.y(), zoom));
}

void Ctrl(const ProgramFixture& f, Qt::Key key) {
  // Sent to the main window and not to the drawing surface, so the shortcuts must work from there.
  QTest::keyClick(&f.Main(), key, Qt::ControlModifier);
}

bool Enabled(const ProgramFixture& f, const char* button) {
  return f.Main().Button(QString::fromLatin1(button))->isEnabled();
}

}  // namespace

class EditorCommandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ctrlASwitchesTheAdvancedEditorOnAndOff();
  void clipboardKeysWorkInTheAdvancedEditor();
  void undoAndRedoByKeysAndMenu_data();
  void undoAndRedoByKeysAndMenu();
  void leavingTheAdvancedEditorByAKeyUnlocksTheModes_data();
  void leavingTheAdvancedEditorByAKeyUnlocksTheModes();
};

void EditorCommandsTest::ctrlASwitchesTheAdvancedEditorOnAndOff() {
  ProgramFixture f;
  Ctrl(f, Qt::Key_A);
  QCOMPARE(f.Mode(), QStringLiteral("AdvRed"));
  // The button was not clicked, yet it has to follow the mode that the key switched.
  QVERIFY(f.Main().Button(QStringLiteral("editor"))->isChecked());
  Ctrl(f, Qt::Key_A);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QVERIFY(!f.Main().Button(QStringLiteral("editor"))->isChecked());
}

void EditorCommandsTest::clipboardKeysWorkInTheAdvancedEditor() {
  ProgramFixture f;
  PutAt(f, kAmplifier, 5, 5);
  QCOMPARE(SchemeOf(f).BlockCount(), 1);
  Ctrl(f, Qt::Key_A);
  QCOMPARE(f.Mode(), QStringLiteral("AdvRed"));

  // The block anchored at cell (5, 5) covers pixels (105, 55)..(166, 86).
  Band(f, {80, 50}, {180, 90});
  Ctrl(f, Qt::Key_C);
  // A click elsewhere drops the selection and marks where the paste goes.
  Band(f, {400, 200}, {400, 200});
  Ctrl(f, Qt::Key_V);
  QCOMPARE(SchemeOf(f).BlockCount(), 2);

  // The band covers only the original, as the copy went in near pixel (400, 200). Cutting
  // therefore leaves one block and frees the anchor at (5, 5).
  Band(f, {80, 50}, {180, 90});
  Ctrl(f, Qt::Key_X);
  QCOMPARE(SchemeOf(f).BlockCount(), 1);
  QVERIFY(!SchemeOf(f).IsBlockAnchor(5, 5));
}

void EditorCommandsTest::undoAndRedoByKeysAndMenu_data() {
  QTest::addColumn<bool>("advanced");
  QTest::addColumn<bool>("byMenu");
  QTest::newRow("keys in the editor") << false << false;
  QTest::newRow("menu in the editor") << false << true;
  QTest::newRow("keys in the advanced editor") << true << false;
  QTest::newRow("menu in the advanced editor") << true << true;
}

void EditorCommandsTest::undoAndRedoByKeysAndMenu() {
  QFETCH(bool, advanced);
  QFETCH(bool, byMenu);
  ProgramFixture f;
  PutAt(f, kAmplifier, 5, 5);
  QCOMPARE(SchemeOf(f).BlockCount(), 1);
  // The block was put down before the switch, so the undo history has to survive entering the
  // advanced editor.
  if (advanced) Ctrl(f, Qt::Key_A);
  QVERIFY(Enabled(f, "UndoBtn"));
  // Checked first so that a missing action fails the test here and is not dereferenced on the next
  // line.
  QVERIFY(f.Main().Action(QStringLiteral("Undo1")) != nullptr);
  QCOMPARE(f.Main().Action(QStringLiteral("Undo1"))->isEnabled(), true);
  QCOMPARE(f.Main().Action(QStringLiteral("Redo1"))->isEnabled(), false);

  if (byMenu) {
    f.Trigger("Undo1");
  } else {
    Ctrl(f, Qt::Key_Z);
  }
  QCOMPARE(SchemeOf(f).BlockCount(), 0);
  QCOMPARE(f.Main().Action(QStringLiteral("Redo1"))->isEnabled(), true);

  if (byMenu) {
    f.Trigger("Redo1");
  } else {
    Ctrl(f, Qt::Key_Y);
  }
  QCOMPARE(SchemeOf(f).BlockCount(), 1);
  // Undo and redo change the scheme but must keep the editor the user is in.
  QCOMPARE(f.Mode(), advanced ? QStringLiteral("AdvRed") : QStringLiteral("Edit"));
}

void EditorCommandsTest::leavingTheAdvancedEditorByAKeyUnlocksTheModes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("mode");
  // The two keys leave for different modes: F4 ends in Run, Ctrl+E in Edit. Key and modifiers
  // travel as plain integers and are cast back before the key is sent.
  QTest::newRow("F4, the labels window") << int(Qt::Key_F4) << 0 << "Run";
  QTest::newRow("Ctrl+E, the editor") << int(Qt::Key_E) << int(Qt::ControlModifier) << "Edit";
}

void EditorCommandsTest::leavingTheAdvancedEditorByAKeyUnlocksTheModes() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, mode);
  ProgramFixture f;
  PutAt(f, kAmplifier, 5, 5);
  Ctrl(f, Qt::Key_A);
  QCOMPARE(f.Mode(), QStringLiteral("AdvRed"));
  QTest::keyClick(&f.Main(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(f.Mode(), mode);
  // The status line must name the same mode as the fixture reports.
  QCOMPARE(f.Main().Status().Mode(), mode);
  QVERIFY(!f.Main().Button(QStringLiteral("editor"))->isChecked());
  for (const char* name : {"EditBtn", "BankBtn", "RunBtn", "SolveBtn"})
    QVERIFY2(Enabled(f, name), name);
  // Run2 is available only from Edit; after F4 the program is already in Run, so the action must
  // be off.
  QVERIFY(f.Main().Action(QStringLiteral("Run2"))->isEnabled() == (mode == "Edit"));
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::EditorCommandsTest)
#include "editor_commands_test.moc"
