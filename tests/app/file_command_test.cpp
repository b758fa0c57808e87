/*
 * Drives New, Open, Save As and the start with a named file on a main window whose message boxes
 * and file dialogs take their replies from queues, then checks which scheme, mode and files are
 * left. A reply has to be queued before the command is triggered, because the command runs to its
 * end inside that call; a file dialog with no reply counts as cancelled. Each test builds its own
 * fixture, so no drawn scheme passes to the next. The failure tests share one rule: a command that
 * could not finish leaves the drawn block in place.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "app/main/main_window.h"
#include "app/main/status_line.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

constexpr std::uint8_t kAmplifier = 30;

// The fixture comes in const, but the returned scheme is the session's live one: changes made
// through it are what the next command works on.
Scheme& SchemeOf(const ProgramFixture& f) {
  return f.Main().GetSession().scheme;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A QVERIFY here would leave just this helper and let the test run on without its file, so a
  // failure ends the whole program.
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
}

// The program as the desktop starts it: its settings in a folder, the arguments, activated.
struct StartedWith : ProgramFixture {
  StartedWith(ProgramFolders folders, QStringList arguments)
      : ProgramFixture(std::move(folders), std::move(arguments), true) {}
};

// A scheme with one block that has not been saved since it was drawn.
void DrawUnsaved(const ProgramFixture& f) {
  SchemeOf(f).PutCell(5, 5, kAmplifier);
  // Set by hand, because PutCell leaves the flag as it was.
  SchemeOf(f).saved = false;
}

}  // namespace

class FileCommandTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newAsksBeforeDroppingAnUnsavedScheme_data();
  void newAsksBeforeDroppingAnUnsavedScheme();
  void newOfASavedSchemeAsksNothing();
  void failedSaveNamesTheScheme();
  void failedOpenGoesOnEditingTheSchemeBefore_data();
  void failedOpenGoesOnEditingTheSchemeBefore();
  void emptySchemeFileOpensAsAnEmptyScheme();
  void openOfAFileThatIsNoSchemeSaysSo();
  void openThatLoadsNothingLosesNothing_data();
  void openThatLoadsNothingLosesNothing();
  void schemeNamedOnTheCommandLineNamesTheWindow();
};

void FileCommandTest::newAsksBeforeDroppingAnUnsavedScheme_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<int>("blocksAfter");
  QTest::addColumn<bool>("written");
  QTest::newRow("no: dropped") << int(QMessageBox::No) << 0 << false;
  QTest::newRow("yes: saved, then dropped") << int(QMessageBox::Yes) << 0 << true;
  // Cancel keeps the one drawn block and writes nothing; the other two answers both end with an
  // empty scheme and differ in the file.
  QTest::newRow("cancel: kept") << int(QMessageBox::Cancel) << 1 << false;
}

void FileCommandTest::newAsksBeforeDroppingAnUnsavedScheme() {
  QFETCH(int, answer);
  QFETCH(int, blocksAfter);
  QFETCH(bool, written);
  QTemporaryDir dir;
  const QString file = dir.filePath("kept.shm");
  ProgramFixture f;
  DrawUnsaved(f);
  // With a name already set, the answer Yes can write at once and needs no file dialog.
  SchemeOf(f).fileName = file.toStdString();
  f.prompts->answers.enqueue(QMessageBox::StandardButton(answer));
  QTest::keyClick(&f.Main(), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Предупреждение"));
  QCOMPARE(f.prompts->shown[0].text, QStringLiteral("Схема не была сохранена. Сохранить схему?"));
  QVERIFY((f.prompts->shown[0].buttons & QMessageBox::Cancel) != 0);
  QCOMPARE(SchemeOf(f).BlockCount(), blocksAfter);
  QCOMPARE(QFile::exists(file), written);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
}

void FileCommandTest::newOfASavedSchemeAsksNothing() {
  ProgramFixture f;
  SchemeOf(f).PutCell(5, 5, kAmplifier);
  // The flag alone decides about the question: the scheme holds a block, yet it is dropped
  // unasked.
  SchemeOf(f).saved = true;
  f.Trigger("New1");
  QVERIFY(f.prompts->shown.isEmpty());
  QCOMPARE(SchemeOf(f).BlockCount(), 0);
}

void FileCommandTest::failedSaveNamesTheScheme() {
  QTemporaryDir dir;
  // A file where the folder should be: no file can be written into it, not even by root.
  WriteBytes(dir.filePath("blocked"), "a file, not a folder");
  ProgramFixture f;
  DrawUnsaved(f);
  // A description gives the save a second file to write, loop.sdf beside loop.shm; the message
  // must still name the scheme.
  SchemeOf(f).descriptions[1] = "Усилитель";
  f.dialogs->answers.enqueue(dir.filePath("blocked/loop.shm"));
  f.Trigger("SaveAs1");
  QCOMPARE(f.prompts->shown.size(), 1);
  const QString text = f.prompts->shown[0].text;
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Ошибка"));
  QVERIFY2(text.contains(QStringLiteral("loop.shm")), qPrintable(text));
  QVERIFY2(!text.contains(QStringLiteral("loop.sdf")), qPrintable(text));
  // A failed save must not mark the scheme as saved, or the next New would drop the drawing
  // without asking.
  QVERIFY(!SchemeOf(f).saved);
}

void FileCommandTest::failedOpenGoesOnEditingTheSchemeBefore_data() {
  QTest::addColumn<bool>("folder");
  QTest::newRow("missing file") << false;
  QTest::newRow("a folder named like a scheme") << true;
}

void FileCommandTest::failedOpenGoesOnEditingTheSchemeBefore() {
  QFETCH(bool, folder);
  QTemporaryDir dir;
  const QString file = dir.filePath("broken.shm");
  // Here the path exists but is a folder, so a check for existence alone would not catch it.
  if (folder) QVERIFY(QDir(dir.path()).mkdir("broken.shm"));
  ProgramFixture f;
  SchemeOf(f).PutCell(5, 5, kAmplifier);
  f.dialogs->answers.enqueue(file);
  f.Trigger("Open1");
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Ошибка"));
  QCOMPARE(SchemeOf(f).BlockCount(), 1);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QCOMPARE(f.Main().Status().Mode(), QStringLiteral("Edit"));
  // The keys reach the editor again.
  const int x = SchemeOf(f).cursor.x;
  QTest::keyClick(&f.Main(), Qt::Key_Right);
  QCOMPARE(SchemeOf(f).cursor.x, x + 1);
}

void FileCommandTest::emptySchemeFileOpensAsAnEmptyScheme() {
  QTemporaryDir dir;
  const QString file = dir.filePath("empty.shm");
  // Zero bytes, shorter even than the three a saved empty scheme takes, still count as a scheme:
  // the old block goes and no error is shown.
  WriteBytes(file, QByteArray());
  ProgramFixture f;
  SchemeOf(f).PutCell(5, 5, kAmplifier);
  f.dialogs->answers.enqueue(file);
  f.Trigger("Open1");
  QVERIFY(f.prompts->shown.isEmpty());
  QCOMPARE(SchemeOf(f).BlockCount(), 0);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QCOMPARE(f.Main().Status().Mode(), QStringLiteral("Edit"));
}

void FileCommandTest::openOfAFileThatIsNoSchemeSaysSo() {
  QTemporaryDir dir;
  const QString file = dir.filePath("points.csv");
  WriteBytes(file, "t,y\n0,0\n1,0.8\n");
  ProgramFixture f;
  SchemeOf(f).PutCell(5, 5, kAmplifier);
  f.dialogs->answers.enqueue(file);
  f.Trigger("Open1");
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Ошибка"));
  QVERIFY(f.prompts->shown[0].text.contains(file));
  QVERIFY(f.prompts->shown[0].text.contains(QStringLiteral("не является схемой")));
  QCOMPARE(SchemeOf(f).BlockCount(), 1);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
}

void FileCommandTest::openThatLoadsNothingLosesNothing_data() {
  QTest::addColumn<QString>("chosen");  // empty: the dialog is cancelled
  QTest::newRow("cancelled") << QString();
  QTest::newRow("not a scheme") << "points.csv";
  QTest::newRow("missing file") << "gone.shm";
}

void FileCommandTest::openThatLoadsNothingLosesNothing() {
  QFETCH(QString, chosen);
  QTemporaryDir dir;
  WriteBytes(dir.filePath("points.csv"), "t,y\n0,0\n");
  ProgramFixture f;
  DrawUnsaved(f);
  // A block count alone would miss an Open that cleared the texts before it had read the new
  // scheme, so both are filled and compared.
  SchemeOf(f).descriptions[1] = "Усилитель";
  SchemeOf(f).trailerText = "под рисунком";
  // No declines the save but is no leave to drop the scheme: it has to stay until another one has
  // been read.
  f.prompts->answers.enqueue(QMessageBox::No);
  if (!chosen.isEmpty()) f.dialogs->answers.enqueue(dir.filePath(chosen));
  f.Trigger("Open1");
  QCOMPARE(SchemeOf(f).BlockCount(), 1);
  QCOMPARE(SchemeOf(f).descriptions[1], std::string("Усилитель"));
  QCOMPARE(SchemeOf(f).trailerText, std::string("под рисунком"));
  // Still unsaved: leaving the program asks again.
  QVERIFY(!SchemeOf(f).saved);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
}

void FileCommandTest::schemeNamedOnTheCommandLineNamesTheWindow() {
  QTemporaryDir dir;
  const QString file = dir.filePath("loop.shm");
  {
    Scheme scheme;
    PutLagChain(scheme);
    // Written before the program starts, since the fixture's arguments are opened while it is
    // being built.
    WriteScheme(scheme, std::filesystem::path(file.toStdString()));
  }
  StartedWith f(FoldersIn(dir.path().toStdString()), {file});
  const QString caption = QStringLiteral("ZARVEX For Windows : loop.shm");
  QCOMPARE(SchemeOf(f).BlockCount(), 3);
  QCOMPARE(f.Main().windowTitle(), caption);
  // Another window of the program active for a while, then the main window again.
  QWidget other;
  other.show();
  other.activateWindow();
  // Activation comes from the window system with a delay; without the wait the main window might
  // never lose it and the check would prove nothing.
  QVERIFY(QTest::qWaitForWindowActive(&other));
  other.hide();
  f.Main().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f.Main()));
  QCOMPARE(f.Main().windowTitle(), caption);
  QTest::keyClick(&f.Main(), Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(&f.Main(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(f.Main().windowTitle(), caption);
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::FileCommandTest)
#include "file_command_test.moc"
