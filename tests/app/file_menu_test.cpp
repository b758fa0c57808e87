/*
 * Runs File menu commands end to end: scheme files are written to a temporary folder, then opened,
 * saved or refused through named actions, and the bytes on disk, the scheme, caption, status and
 * message boxes are checked. Replies for the dialogs are queued before the action that needs them.
 * Many tests take a reference to the session's scheme once and read it again after the command, so
 * New and Open have to change that scheme in place. WriteEveryKindFile supplies a scheme rich
 * enough that a lost kind, value or text shows up as a byte difference.
 */
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/editor/scheme_view.h"
#include "core/blocks/block.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/every_kind_scheme.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {
namespace {

using testing::ProgramFixture;

// A file that cannot be opened reads as empty, so two missing files would compare equal; the test
// comparing two files first checks that the original is there.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::filesystem::path P(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

// A scheme file holding every block kind, some of them with values other than their defaults,
// a description and a trailer text.
void WriteEveryKindFile(const QString& path) {
  Scheme scheme;
  testing::FillWithEveryKind(scheme);
  for (int number : {1, 7, 40, 90}) {
    Block* block = scheme.BlockByNumber(number);
    if (block->ParameterCount() > 0) block->Parameter(0).value = 2.5L + number;
  }
  scheme.descriptions[3] = "Регулятор";
  scheme.trailerText = "carried along";
  WriteScheme(scheme, P(path));
}

const QString kCaption = QStringLiteral("ZARVEX For Windows : ");

}  // namespace

class FileMenuTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void openedSchemeIsSavedBackByteForByte();
  void newEmptiesTheScheme();
  void saveOfAnUnnamedSchemeAsksForAName();
  void saveRefusesTestSchemes();
  void saveAsWritesSchemeNamesOnly();
  void openOfADamagedFileKeepsThePreviousScheme();
  void cancelledOpenReturnsToTheEditor();
  void openAsksToSaveAnUnsavedScheme();
  void openPutsAPictureOnTheSurface();
  void commandLineOpensTheNamedScheme_data();
  void commandLineOpensTheNamedScheme();
};

void FileMenuTest::openedSchemeIsSavedBackByteForByte() {
  QTemporaryDir dir;
  const QString original = dir.filePath("every kind.shm");
  const QString copy = dir.filePath("copy.shm");
  WriteEveryKindFile(original);
  // A block takes at least its column, row and code, one byte each, so 127 blocks need more than
  // 381 bytes.
  QVERIFY(Bytes(original).size() > 127 * 3);
  QVERIFY(QFile::exists(dir.filePath("every kind.sdf")));
  ProgramFixture f;
  // SettleStatus goes before each command whose status text is compared, so that an earlier
  // message is not read instead.
  f.SettleStatus();
  f.dialogs->answers.enqueue(original);
  f.Trigger("Open1");
  const Scheme& scheme = f.Main().GetSession().scheme;
  QCOMPARE(f.dialogs->opened.size(), 1);
  QCOMPARE(f.dialogs->opened[0].filters,
           (QStringList{"scheme (*.shm)", "test scheme (*.sht)",
                        "picture (*.bmp *.ico *.png *.wmf)", "all files (*)"}));
  QCOMPARE(f.dialogs->opened[0].defaultSuffix, QStringLiteral("shm"));
  // The file holds 143 elements, but not every one-cell element counts as a block, hence 127.
  QCOMPARE(scheme.BlockCount(), 127);
  QCOMPARE(scheme.descriptions[3], std::string("Регулятор"));
  QCOMPARE(f.Main().windowTitle(), kCaption + "every kind.shm");
  QCOMPARE(f.StatusText(), QStringLiteral(" Открыт."));
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QVERIFY(scheme.saved);

  f.dialogs->answers.enqueue(copy);
  f.Trigger("SaveAs1");
  // The dialog proposes NoName.shm even though the scheme was opened under another name.
  QCOMPARE(f.dialogs->saved[0].fileName, QStringLiteral("NoName.shm"));
  QCOMPARE(f.dialogs->saved[0].filters, (QStringList{"scheme (*.shm)", "all files (*)"}));
  QCOMPARE(Bytes(copy), Bytes(original));
  QCOMPARE(Bytes(dir.filePath("copy.sdf")), Bytes(dir.filePath("every kind.sdf")));
  QCOMPARE(f.Main().windowTitle(), kCaption + "copy.shm");

  // Save writes to the name Save As chose, without asking again.
  QFile::remove(copy);
  f.SettleStatus();
  f.Trigger("Save1");
  QCOMPARE(f.dialogs->saved.size(), 1);
  // The copy was removed above, so equal bytes can only come from this save.
  QCOMPARE(Bytes(copy), Bytes(original));
  QCOMPARE(f.StatusText(), QStringLiteral(" Сохранен."));
}

void FileMenuTest::newEmptiesTheScheme() {
  QTemporaryDir dir;
  const QString original = dir.filePath("every.shm");
  WriteEveryKindFile(original);
  ProgramFixture f({original});
  Scheme& scheme = f.Main().GetSession().scheme;
  QCOMPARE(scheme.BlockCount(), 127);
  f.Trigger("Run2");
  f.SettleStatus();
  f.Trigger("New1");
  QCOMPARE(scheme.BlockCount(), 0);
  QCOMPARE(scheme.descriptions[3], std::string());
  QCOMPARE(scheme.fileName, std::string("NoName.shm"));
  QCOMPARE(f.Main().windowTitle(), kCaption + "NoName.shm");
  QCOMPARE(f.StatusText(), QStringLiteral(" Создан."));
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QVERIFY(scheme.saved);
}

void FileMenuTest::saveOfAnUnnamedSchemeAsksForAName() {
  QTemporaryDir dir;
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(5, 7, 1);
  scheme.saved = false;
  f.dialogs->answers.enqueue(dir.filePath("arrow.shm"));
  // The name is still NoName.shm, which Save treats as no name and hands over to the dialog.
  f.Trigger("Save1");
  QCOMPARE(f.dialogs->saved.size(), 1);
  // One arrow at (5, 7) and no trailer text.
  QCOMPARE(Bytes(dir.filePath("arrow.shm")), QByteArray("\x05\x07\x01\x00\x00\x2a", 6));
  QVERIFY(scheme.saved);
  QCOMPARE(f.Main().windowTitle(), kCaption + "arrow.shm");
}

void FileMenuTest::saveRefusesTestSchemes() {
  QTemporaryDir dir;
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.fileName = dir.filePath("lesson.sht").toStdString();
  scheme.saved = false;
  f.Trigger("Save1");
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].icon, QMessageBox::Warning);
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Внимание"));
  QCOMPARE(f.prompts->shown[0].text,
           QStringLiteral("Это тестовая схема, ее изменять нельзя. Для редактирования "
                          "запомните ее под другим именем"));
  // The scheme never existed on disk, so a file here would mean that Save wrote before refusing;
  // the name's extension alone makes it a test scheme.
  QVERIFY(!QFile::exists(dir.filePath("lesson.sht")));
  QVERIFY(!scheme.saved);
}

void FileMenuTest::saveAsWritesSchemeNamesOnly() {
  QTemporaryDir dir;
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.saved = false;
  f.dialogs->answers.enqueue(dir.filePath("notes.txt"));
  f.Trigger("SaveAs1");
  // Save As turns the name down by its extension: nothing is written and the scheme keeps its old
  // name and stays unsaved.
  QVERIFY(!QFile::exists(dir.filePath("notes.txt")));
  QCOMPARE(scheme.fileName, std::string("NoName.shm"));
  QVERIFY(!scheme.saved);
  // The extension is compared without regard to case.
  f.dialogs->answers.enqueue(dir.filePath("EMPTY.SHM"));
  f.Trigger("SaveAs1");
  // The length is passed because the literal starts with a zero byte: without it the expected
  // array would be empty, which is also what Bytes gives for a missing file.
  QCOMPARE(Bytes(dir.filePath("EMPTY.SHM")), QByteArray("\x00\x00\x2a", 3));
  QVERIFY(scheme.saved);
}

void FileMenuTest::openOfADamagedFileKeepsThePreviousScheme() {
  QTemporaryDir dir;
  const QString damaged = dir.filePath("damaged.shm");
  {
    // A record whose column lies outside the grid.
    QFile file(damaged);
    // The braces close the file before the program reads it; until then written bytes may still
    // sit in the buffer.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 0x5f puts the record in column 95.
    file.write(QByteArray("\x5f\x05\x16\x00\x00\x2a", 6));
  }
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(10, 10, 22);
  scheme.PutCell(20, 10, 31);
  f.dialogs->answers.enqueue(damaged);
  f.Trigger("Open1");
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].icon, QMessageBox::Critical);
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Ошибка"));
  QCOMPARE(f.prompts->shown[0].text,
           QStringLiteral("Ошибка при попытке открыть файл ") + damaged +
               QStringLiteral(". Попробуйте снова. Возможно файл поврежден."));
  // Count and cell codes together show that the old scheme was neither emptied nor mixed with
  // records read before the error.
  QCOMPARE(scheme.BlockCount(), 2);
  QCOMPARE(scheme.CellCode(10, 10), 22);
  QCOMPARE(scheme.CellCode(20, 10), 31);
  QVERIFY(scheme.saved);
}

void FileMenuTest::cancelledOpenReturnsToTheEditor() {
  ProgramFixture f;
  f.Trigger("Run2");
  f.Main().GetSession().scheme.saved = true;
  // No path is queued, so the dialog is cancelled; saved was set above to keep the question about
  // saving away.
  f.Trigger("Open1");
  QCOMPARE(f.dialogs->opened.size(), 1);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QVERIFY(f.Main().Action("Banck1")->isEnabled());
  QVERIFY(f.prompts->shown.isEmpty());
}

void FileMenuTest::openAsksToSaveAnUnsavedScheme() {
  QTemporaryDir dir;
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(10, 10, 22);
  // The name lets Yes save straight to work.shm. The open dialog that follows has no reply and is
  // cancelled, so the drawn scheme is the one marked as saved.
  scheme.fileName = dir.filePath("work.shm").toStdString();
  scheme.saved = false;
  f.prompts->answers.enqueue(QMessageBox::Yes);
  f.Trigger("Open1");
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Предупреждение"));
  QCOMPARE(f.prompts->shown[0].text, QStringLiteral("Схема не была сохранена. Сохранить схему?"));
  // Open offers no Cancel here, while New does; the cancelling is left to the file dialog.
  QCOMPARE(f.prompts->shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
  QVERIFY(QFile::exists(dir.filePath("work.shm")));
  QVERIFY(scheme.saved);
}

void FileMenuTest::openPutsAPictureOnTheSurface() {
  QTemporaryDir dir;
  const QString path = dir.filePath("picture.png");
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(QColor(250, 10, 20));
  QVERIFY(picture.save(path));
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(10, 10, 22);
  f.SettleStatus();
  f.dialogs->answers.enqueue(path);
  f.Trigger("Open1");
  QCOMPARE(QColor(f.Main().View().Surface().PixelAt(20, 20)), QColor(250, 10, 20));
  // The picture is 40 pixels wide and drawn unscaled from the left edge, so x = 20 hits it and x =
  // 45 shows the background.
  QCOMPARE(QColor(f.Main().View().Surface().PixelAt(45, 20)), QColor(0, 128, 0));
  QCOMPARE(scheme.BlockCount(), 1);
  // A picture puts its whole path in the caption, where a scheme puts its bare name.
  QCOMPARE(f.Main().windowTitle(), kCaption + path);
  QCOMPARE(f.StatusText(), QStringLiteral(" Открыт."));
  // The next redraw paints the scheme over the picture.
  f.Trigger("N7");
  QCOMPARE(QColor(f.Main().View().Surface().PixelAt(20, 20)), QColor(0, 128, 0));
}

void FileMenuTest::commandLineOpensTheNamedScheme_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<bool>("create");
  QTest::addColumn<int>("blocks");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("error");
  QTest::newRow("one name") << QStringList{"plain.shm"} << true << 127 << "plain.shm"
                            << "";
  QTest::newRow("a name with a blank in two arguments")
      << QStringList{"my", "scheme.shm"} << true << 127 << "my scheme.shm"
      << "";
  QTest::newRow("a test scheme") << QStringList{"lesson.SHT"} << true << 127 << "lesson.SHT"
                                 << "";
  // This file holds a full scheme too, so it is the extension that keeps it from loading, and
  // without an error.
  QTest::newRow("a points file loads nothing")
      << QStringList{"curve.pnt"} << true << 0 << "NoName.shm"
      << "";
  QTest::newRow("a missing scheme") << QStringList{"missing.shm"} << false << 0 << "NoName.shm"
                                    << ", try again.";
}

void FileMenuTest::commandLineOpensTheNamedScheme() {
  QFETCH(QStringList, names);
  QFETCH(bool, create);
  QFETCH(int, blocks);
  QFETCH(QString, caption);
  QFETCH(QString, error);
  QTemporaryDir dir;
  // The folder goes on the first argument alone: my and scheme.shm become one path ending in my
  // scheme.shm once joined with a blank.
  names.first() = dir.filePath(names.first());
  const QString joined = names.join(' ');
  if (create) WriteEveryKindFile(joined);
  ProgramFixture f(names);
  QCOMPARE(f.Main().GetSession().scheme.BlockCount(), blocks);
  QCOMPARE(f.Main().windowTitle(), kCaption + caption);
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  if (error.isEmpty()) {
    QVERIFY(f.prompts->shown.isEmpty());
  } else {
    QCOMPARE(f.prompts->shown.size(), 1);
    QCOMPARE(f.prompts->shown[0].caption, QStringLiteral("Ошибка"));
    QVERIFY(f.prompts->shown[0].text.endsWith(error));
  }
  if (blocks > 0) {
    // The scheme keeps the full path, while the open dialog is offered the bare file name.
    QCOMPARE(f.Main().GetSession().scheme.fileName, joined.toStdString());
    QCOMPARE(f.Main().Files().OpenDialogName(), caption);
  }
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::FileMenuTest)
#include "file_menu_test.moc"
