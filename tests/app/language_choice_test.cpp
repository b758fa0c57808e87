/*
 * Checks which language the program starts in, when a choice reaches ZARVEX.INI and which texts
 * follow it. A test fills a temporary folder, with or without an INI, and then builds a
 * FolderFixture on it, so the folder's contents and the locale have to be set before the fixture
 * starts the program. Results are read back as menu captions, window titles, the session's
 * language and the bytes of the INI.
 */
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "app/viewer/graph_viewer_window.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives empty bytes, so a contains() check on it fails like any
  // wrong content.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
}

// The main window loses the activation to another window of the program and gets it back, as
// when a dialog, the help or the viewer was open.
void ActivateAnotherWindowAndBack(MainWindow& main) {
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  other.hide();
  main.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&main));
}

// The locale the program sees as the system's, set for one test only.
struct LocaleScope {
  // The member saved is initialised before this body runs, so it holds the default locale from
  // before the change and the destructor can put that one back.
  explicit LocaleScope(const QString& name) { QLocale::setDefault(QLocale(name)); }
  ~LocaleScope() { QLocale::setDefault(saved); }
  QLocale saved;
};

}  // namespace

class LanguageChoiceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void firstStartSpeaksTheSystemLanguage_data();
  void firstStartSpeaksTheSystemLanguage();
  void iniWithoutLanguageSectionStartsRomanian();
  void chosenLanguageSurvivesAnotherWindow();
  void theWindowsReadTheSessionsLanguage();
};

void LanguageChoiceTest::firstStartSpeaksTheSystemLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Russian") << "ru_RU" << QStringLiteral("&Файл");
  QTest::newRow("Romanian") << "ro_RO" << QStringLiteral("&Fisier");
  // A system language other than the three offered falls back to English.
  QTest::newRow("German") << "de_DE" << QStringLiteral("&File");
}

void LanguageChoiceTest::firstStartSpeaksTheSystemLanguage() {
  QFETCH(QString, locale);
  QFETCH(QString, caption);
  // The scope comes before the fixture: the program picks its language while it is being built,
  // and the locale is restored only after the program is gone.
  const LocaleScope scope(locale);
  QTemporaryDir dir;
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  QCOMPARE(f.Caption("File1"), caption);
  ActivateAnotherWindowAndBack(f.Main());
  QCOMPARE(f.Caption("File1"), caption);
}

void LanguageChoiceTest::iniWithoutLanguageSectionStartsRomanian() {
  // With a Russian system locale, a Romanian caption cannot have come from the locale.
  const LocaleScope scope(QStringLiteral("ru_RU"));
  QTemporaryDir dir;
  WriteBytes(dir.filePath("ZARVEX.INI"), "[Path]\nTests=Tests\n");
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  QCOMPARE(f.Caption("File1"), QStringLiteral("&Fisier"));
}

void LanguageChoiceTest::chosenLanguageSurvivesAnotherWindow() {
  QTemporaryDir dir;
  const QString ini = dir.filePath("ZARVEX.INI");
  WriteBytes(ini, "[Language]\nEng=0\nRus=0\nRom=1\n");
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  QCOMPARE(f.Caption("File1"), QStringLiteral("&Fisier"));
  f.Trigger("RussianLang");
  QCOMPARE(f.Caption("File1"), QStringLiteral("&Файл"));
  // The choice is on disk while the program still runs, and Rom is back at 0, so one flag stays
  // set.
  QVERIFY(Bytes(ini).contains("Eng=0\nRus=1\nRom=0"));
  ActivateAnotherWindowAndBack(f.Main());
  QCOMPARE(f.Caption("File1"), QStringLiteral("&Файл"));
  QVERIFY(f.Main().Action(QStringLiteral("RussianLang"))->isChecked());
}

void LanguageChoiceTest::theWindowsReadTheSessionsLanguage() {
  QTemporaryDir dir;
  WriteBytes(dir.filePath("ZARVEX.INI"), "[Language]\nEng=0\nRus=0\nRom=1\n");
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  // A reference to the live session, so the later check sees the change made by the menu.
  const Session& session = f.Main().GetSession();
  QCOMPARE(session.language.checked, Language::kRomanian);
  auto* viewer = f.Main().findChild<GraphViewerWindow*>();
  QVERIFY(viewer != nullptr);
  QVERIFY(viewer->windowTitle().startsWith(QStringLiteral("Privirea diagramelor: ")));
  f.Trigger("RussianLang");
  QCOMPARE(session.language.checked, Language::kRussian);
  QVERIFY(!viewer->windowTitle().startsWith(QStringLiteral("Privirea diagramelor")));
  QVERIFY(viewer->windowTitle().startsWith(
      QString::fromUtf8(SharedTextsOf(Language::kRussian).graphViewerTitle.data())));
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::LanguageChoiceTest)
#include "language_choice_test.moc"
