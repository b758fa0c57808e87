/*
 * Checks QtUi with scripted prompts and a PendingKey in place of a user. Each test builds its own
 * QtUi; the status and drawing tests also attach a status line, a scheme view and a window before
 * using it. Results are read back from the recorded boxes, the pending key, the status text or the
 * pixels of the view's surface.
 */
#include "app/port/qt_ui.h"

#include <QTest>
#include <QTimer>

#include "app/editor/scheme_view.h"
#include "app/main/status_line.h"
#include "app/port/pending_key.h"
#include "core/scheme/scheme.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

class QtUiTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void boxesCarryTheirCaptionsAndIcons();
  void confirmationsAcceptOk_data();
  void confirmationsAcceptOk();
  void pollTakesThePendingKeyOnce();
  void waitRunsTheWindowUntilAKeyComes();
  void statusMessagesGoToTheStatusLine();
  void schemeTextsAndRectanglesAreDrawnOnTheSurface();
  void windowsNotBuiltYetAnswerAsCancelled();
};

void QtUiTest::boxesCarryTheirCaptionsAndIcons() {
  testing::ScriptedPrompts prompts;
  PendingKey keys;
  QtUi ui(prompts, keys);
  ui.ErrorBox("Process is not stable");
  ui.InfoBox(" Optimization is finished ");
  QCOMPARE(prompts.shown.size(), 2);
  QCOMPARE(prompts.shown[0].icon, QMessageBox::Critical);
  QCOMPARE(prompts.shown[0].caption, QStringLiteral("Ошибка"));
  QCOMPARE(prompts.shown[0].text, QStringLiteral("Process is not stable"));
  QCOMPARE(prompts.shown[1].icon, QMessageBox::Information);
  QCOMPARE(prompts.shown[1].caption, QStringLiteral("Сообщение"));
}

void QtUiTest::confirmationsAcceptOk_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("OK") << static_cast<int>(QMessageBox::Ok) << true;
  QTest::newRow("Cancel") << static_cast<int>(QMessageBox::Cancel) << false;
}

void QtUiTest::confirmationsAcceptOk() {
  QFETCH(int, answer);
  QFETCH(bool, accepted);
  testing::ScriptedPrompts prompts;
  // The button passes through the data table as an int and is cast back here. It has to be queued
  // before Confirm, which would otherwise get the scripted Cancel.
  prompts.answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));
  PendingKey keys;
  QtUi ui(prompts, keys);
  QCOMPARE(ui.Confirm("Очистить экран?", ""), accepted);
  QCOMPARE(prompts.shown[0].icon, QMessageBox::Question);
  QCOMPARE(prompts.shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  QCOMPARE(prompts.shown[0].text, QStringLiteral("Очистить экран?"));
}

void QtUiTest::pollTakesThePendingKeyOnce() {
  testing::ScriptedPrompts prompts;
  PendingKey keys;
  QtUi ui(prompts, keys);
  QCOMPARE(ui.PollKey(), std::nullopt);
  keys.Set(key::kEscape);
  QCOMPARE(ui.PollKey(), std::optional<int>(key::kEscape));
  // The first poll took the key, so a second one finds nothing.
  QCOMPARE(ui.PollKey(), std::nullopt);
}

void QtUiTest::waitRunsTheWindowUntilAKeyComes() {
  testing::ScriptedPrompts prompts;
  PendingKey keys;
  QtUi ui(prompts, keys);
  bool timerRan = false;
  // The timer can fire only if WaitKey processes events; a wait that merely blocked the thread
  // would never see the key.
  QTimer::singleShot(30, [&] {
    timerRan = true;
    keys.Set(key::kSpace);
  });
  QCOMPARE(ui.WaitKey(), key::kSpace);
  QVERIFY(timerRan);
  // The wait consumes the key as a poll does, so it cannot be taken twice.
  QVERIFY(!keys.IsSet());
}

void QtUiTest::statusMessagesGoToTheStatusLine() {
  testing::ScriptedPrompts prompts;
  PendingKey keys;
  QtUi ui(prompts, keys);
  Scheme scheme;
  LabelSettings labels;
  SchemeView view(scheme, labels);
  StatusLine status;
  QWidget window;
  ui.Attach(status, view, window);
  ui.ShowStatus("Сохранен.");
  // The line puts a space before the text it was given.
  QCOMPARE(status.Info(), QStringLiteral(" Сохранен."));
}

void QtUiTest::schemeTextsAndRectanglesAreDrawnOnTheSurface() {
  testing::ScriptedPrompts prompts;
  PendingKey keys;
  QtUi ui(prompts, keys);
  Scheme scheme;
  LabelSettings labels;
  SchemeView view(scheme, labels);
  StatusLine status;
  QWidget window;
  ui.Attach(status, view, window);
  ui.RedrawScheme();
  QCOMPARE(QColor(view.Surface().PixelAt(100, 100)), QColor(0, 128, 0));
  ui.FillSchemeRect(90, 90, 110, 110, 14);
  QCOMPARE(QColor(view.Surface().PixelAt(100, 100)), QColor(255, 255, 0));
  // The fill ends at x = 110, so the pixel at 111 keeps the green ground: the rectangle does not
  // spill over its edge.
  QCOMPARE(QColor(view.Surface().PixelAt(111, 100)), QColor(0, 128, 0));
  scheme.StoreCell(3, 3, 5);
  ui.RedrawCells(3, 3, 3, 3);
  // A cell is 21 by 11 pixels, so cell (3, 3) starts at (63, 33) and the pixel read is (73, 38),
  // on the white line drawn through its middle.
  QCOMPARE(QColor(view.Surface().PixelAt(3 * 21 + 10, 3 * 11 + 5)), QColor(Qt::white));
}

void QtUiTest::windowsNotBuiltYetAnswerAsCancelled() {
  testing::ScriptedPrompts prompts;
  PendingKey keys;
  QtUi ui(prompts, keys);
  ParameterRequest request;
  request.Row(1).value = 1.5L;
  QVERIFY(!ui.AskParameters(request));
  QCOMPARE(static_cast<long double>(request.Row(1).value), 1.5L);
  // With no window set, the graphs answer Esc at once instead of waiting for a key.
  QCOMPARE(ui.ShowGraphs(GraphRequest{}), key::kEscape);
  bool asked = false;
  // Only the parameter handler is given. Its assignment yields true, so one expression both
  // records the call and accepts the request.
  ui.SetWindows({[&asked](ParameterRequest&) { return asked = true; }, {}, {}, {}});
  QVERIFY(ui.AskParameters(request));
  QVERIFY(asked);
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::QtUiTest)
#include "qt_ui_test.moc"
