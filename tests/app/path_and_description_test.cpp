// The path window with its folder chooser, and the description window of the test schemes.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/dialogs/path_window.h"
#include "app/dialogs/test_description_window.h"
#include "app/editor/scheme_view.h"
#include "app/help/help_popup.h"
#include "app/help/test_scheme_commands.h"
#include "app/main/file_menu.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/config/folders.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kAperiodic = 22;
constexpr int kCellWidth = 21;
constexpr int kCellHeight = 11;

// A folder of the test's own, gone with it.
struct TempFolder {
  TempFolder() {
    // The process number and the test's name keep runs and tests apart. The rows of one
    // data-driven test get the same path, one after another, so it is emptied first.
    path = fs::temp_directory_path() /
           ("zarvex-paths-" + std::to_string(::getpid()) + "-" + QTest::currentTestFunction());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  [[nodiscard]] QString Q(const std::string& relative = {}) const {
    // Joining an empty name would leave a separator at the end, and the tests compare these paths
    // as text, so the bare folder is a case of its own.
    return QString::fromStdString((relative.empty() ? path : path / relative).string());
  }
  fs::path path;
};

// Binary in both directions, so that the settings file can be compared byte for byte.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

template <typename W>
W& Child(const QWidget& parent, const char* name) {
  W* w = parent.findChild<W*>(QString::fromLatin1(name));
  // A reference cannot stand for a missing child, so the run ends here with the child's name.
  if (w == nullptr) qFatal("no child %s", name);
  return *w;
}

QLineEdit& Edit(const QWidget& w, const char* name) {
  return Child<QLineEdit>(w, name);
}

void Click(const QWidget& w, const char* name) {
  Child<QPushButton>(w, name).click();
}

// Settings with lines the path window has no business with: a comment, the languages, a key
// unknown to the program, another section.
std::string SettingsText(const std::string& schemes, const std::string& points,
                         const std::string& tests) {
  // Extra stands between Points and Tests, so a save that moved keys or wrote the section anew
  // would not match.
  return "; written by hand\n"
         "[Language]\n"
         "Eng=0\n"
         "Rus=1\n"
         "Rom=0\n"
         "[Path]\n"
         "Schemes=" +
         schemes + "\nPoints=" + points + "\nExtra=kept\nTests=" + tests +
         "\n"
         "[Other]\n"
         "Key=Value\n";
}

// The cell position of the first block of a type, in scheme pixels at its middle.
QPoint PixelOfBlock(const Scheme& scheme, int code) {
  // Goes row by row from the top, so the first cell that carries the code wins. A hit at (4, 4)
  // gives x = 4 * 21 + 10 = 94 and y = 4 * 11 + 5 = 49.
  for (int y = 0; y < Scheme::kGridSize; ++y) {
    for (int x = 0; x < Scheme::kGridSize; ++x) {
      if (scheme.CellCode(x, y) == code)
        return {x * kCellWidth + kCellWidth / 2, y * kCellHeight + kCellHeight / 2};
    }
  }
  // No cell has a negative middle, so callers can test x for a scheme without the block.
  return {-1, -1};
}

// A tests folder whose "aperiodic.sht" runs (step, aperiodic link, time characteristic, joined
// by arrows), with the description files the program ships, or without them.
void MakeTestsFolder(const fs::path& base, bool withDescriptions) {
  const fs::path tests = base / "Tests";
  fs::create_directories(tests);
  Scheme scheme;
  PutLagChain(scheme);
  WriteScheme(scheme, tests / "aperiodic.sht");
  // The scheme is written in either case; only its descriptions are left out.
  if (!withDescriptions) return;
  for (const char* name : {"Descript.dts", "Descriere.dts"})
    fs::copy_file(fs::path(ZARVEX_TEST_SCHEMES_FOLDER) / name, tests / name);
}

// Loads the aperiodic link's test scheme from the tests folder and starts it running.
void LoadAndRun(const FolderFixture& f) {
  // Queued first, because the prompt that Load raises is answered from this queue without a user.
  f.prompts->answers.enqueue(QMessageBox::Ok);
  QCOMPARE(f.Main().findChild<TestSchemeCommands*>()->Load(kAperiodic),
           TestSchemeLoad::Outcome::kLoaded);
  f.Main().Action(QStringLiteral("Run2"))->trigger();
  QCOMPARE(QString::fromLatin1(ModeText(f.Main().GetSession().scheme.mode)), QStringLiteral("Run"));
}

// A right click on the scheme's aperiodic link, the pop-up caught instead of shown.
bool RightClickAperiodic(const FolderFixture& f) {
  const QPoint pixel = PixelOfBlock(f.Main().GetSession().scheme, kAperiodic);
  if (pixel.x() < 0) return false;
  bool opened = false;
  // Really opening the menu would wait for a user, so the hook only notes that it was asked to.
  f.Popup().openMenu = [&opened](QMenu&, QPoint) { opened = true; };
  // Emitted as a signal, so the position is taken as scheme pixels and no mouse event or scrolling
  // comes between.
  Q_EMIT f.Main().View().mousePressed(pixel, Qt::RightButton, Qt::NoModifier);
  // The pop-up keeps the opener: a later right click must not reach this function's local.
  f.Popup().openMenu = [](QMenu&, QPoint) {};
  // BlockType may still hold the link from an earlier pop-up, so it counts only together with an
  // opening seen in this call.
  return opened && f.Popup().BlockType() == kAperiodic;
}

}  // namespace

// Each test makes its folder first and the program after it. A settings file or tests folder
// prepared by hand is thus in place when the program starts, and the program is gone before its
// folder is deleted. The path window is filled and clicked through its named widgets, and the
// outcome is then read from the settings file, the program's folders and the recorded prompts; the
// description tests go through the pop-up of a running scheme.
class PathAndDescriptionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pathWindowShowsTheFoldersAndFillsTheDefaults();
  void okStoresTheFoldersAndKeepsTheRestOfTheSettings();
  void cancelChangesNothing();
  void unusableFoldersAreRefused_data();
  void unusableFoldersAreRefused();
  void chooserStartsOnTheFieldsFolder();
  void pathMenuItemShowsTheWindowModally();
  void descriptionShowsTheTestSchemesText_data();
  void descriptionShowsTheTestSchemesText();
  void descriptionIsOfferedOnlyForAnOpenTestScheme();
  void missingDescriptionFileIsReported_data();
  void missingDescriptionFileIsReported();
};

void PathAndDescriptionTest::pathWindowShowsTheFoldersAndFillsTheDefaults() {
  TempFolder dir;
  FolderFixture f(FoldersIn(dir.path));
  const std::unique_ptr<PathWindow> w = f.Paths().MakeWindow();
  QCOMPARE(w->objectName(), QStringLiteral("TPathForm"));
  QCOMPARE(w->windowTitle(), QStringLiteral("Путь"));
  QStringList groups;
  // The titles come in the order the group boxes were made, which the comparison relies on.
  for (const QGroupBox* g : w->findChildren<QGroupBox*>())
    groups << g->title();
  QCOMPARE(groups, (QStringList{"Схемы", "Диаграммы", "Тестовые схемы"}));
  QCOMPARE(Child<QPushButton>(*w, "ShmBrowse").text(), QStringLiteral("Обзор..."));
  QCOMPARE(Child<QPushButton>(*w, "OkBtn").text(), QStringLiteral("&OK"));
  QCOMPARE(Child<QPushButton>(*w, "CancelBtn").text(), QStringLiteral("&Отмена"));
  QCOMPARE(Child<QPushButton>(*w, "DefaultBtn").text(), QStringLiteral("&По умолчанию"));

  // A fresh settings file holds the folders written at start, with their separators.
  QCOMPARE(Edit(*w, "ShmEdit").text(), dir.Q("Schemes") + "/");
  QCOMPARE(Edit(*w, "PntEdit").text(), dir.Q("Points") + "/");
  // The tests folder is the one of the three that carries no separator.
  QCOMPARE(Edit(*w, "TestEdit").text(), dir.Q("Tests"));
  Edit(*w, "ShmEdit").setText(QStringLiteral("elsewhere"));
  Edit(*w, "TestEdit").clear();
  // Default replaces a changed field, an untouched one and an empty one alike, and writes the
  // folders without a separator at the end.
  Click(*w, "DefaultBtn");
  QCOMPARE(Edit(*w, "ShmEdit").text(), dir.Q("Schemes"));
  QCOMPARE(Edit(*w, "PntEdit").text(), dir.Q("Points"));
  QCOMPARE(Edit(*w, "TestEdit").text(), dir.Q("Tests"));
}

void PathAndDescriptionTest::okStoresTheFoldersAndKeepsTheRestOfTheSettings() {
  TempFolder dir;
  // OK refuses a folder that is not there, so the three new ones have to exist beforehand.
  for (const char* name : {"a", "b", "c"})
    fs::create_directory(dir.path / name);
  const fs::path ini = dir.path / "ZARVEX.INI";
  WriteText(ini, SettingsText("/old/schemes", "/old/points", "/old/tests"));
  FolderFixture f(FoldersIn(dir.path));
  // Confirms that the program read the hand-written file, without which the later comparisons
  // would prove little.
  QCOMPARE(f.Features().Paths().schemes, std::string("/old/schemes"));

  const std::unique_ptr<PathWindow> w = f.Paths().MakeWindow();
  w->show();
  QCOMPARE(Edit(*w, "ShmEdit").text(), QStringLiteral("/old/schemes"));
  // A folder named relative to the program's folder is stored as typed.
  Edit(*w, "ShmEdit").setText(QStringLiteral("a"));
  Edit(*w, "PntEdit").setText(dir.Q("b"));
  Edit(*w, "TestEdit").setText(dir.Q("c"));
  Click(*w, "OkBtn");
  QCOMPARE(w->result(), int{QDialog::Accepted});
  QVERIFY(!w->isVisible());
  QVERIFY(f.prompts->shown.isEmpty());

  const std::string b = dir.path / "b";
  const std::string c = dir.path / "c";
  // The whole file is compared, so the comment, the other sections and the order of the keys must
  // survive with the three new values.
  QCOMPARE(ReadText(ini), SettingsText("a", b, c));
  QCOMPARE(f.Features().Paths(), (WorkFolders{"a", b, c}));
  // The settings keep the relative "a", while the file menu gets it resolved against the program's
  // folder.
  QCOMPARE(f.Main().Files().SchemesFolder(), dir.Q("a"));
  auto* viewer = f.Main().findChild<GraphViewerWindow*>();
  QVERIFY(viewer != nullptr);
  // The viewer's own hidden "Open" item, whose dialog starts in the points folder.
  viewer->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
  QCOMPARE(f.dialogs->opened.last().directory, dir.Q("b"));

  // Opened again, the window shows what OK stored.
  const std::unique_ptr<PathWindow> again = f.Paths().MakeWindow();
  QCOMPARE(Edit(*again, "ShmEdit").text(), QStringLiteral("a"));
  QCOMPARE(Edit(*again, "TestEdit").text(), dir.Q("c"));
}

void PathAndDescriptionTest::cancelChangesNothing() {
  TempFolder dir;
  fs::create_directory(dir.path / "a");
  const fs::path ini = dir.path / "ZARVEX.INI";
  WriteText(ini, SettingsText("/old/schemes", "/old/points", "/old/tests"));
  FolderFixture f(FoldersIn(dir.path));
  // Taken before the window opens, to compare with after the cancel.
  const QString schemesFolder = f.Main().Files().SchemesFolder();

  const std::unique_ptr<PathWindow> w = f.Paths().MakeWindow();
  w->show();
  // This folder exists, so OK would take these values; the old ones remain only because of Cancel.
  Edit(*w, "ShmEdit").setText(dir.Q("a"));
  Edit(*w, "PntEdit").setText(dir.Q("a"));
  Edit(*w, "TestEdit").setText(dir.Q("a"));
  Click(*w, "CancelBtn");
  QCOMPARE(w->result(), int{QDialog::Rejected});
  QVERIFY(!w->isVisible());
  QCOMPARE(ReadText(ini), SettingsText("/old/schemes", "/old/points", "/old/tests"));
  QCOMPARE(f.Features().Paths(), (WorkFolders{"/old/schemes", "/old/points", "/old/tests"}));
  QCOMPARE(f.Main().Files().SchemesFolder(), schemesFolder);
}

void PathAndDescriptionTest::unusableFoldersAreRefused_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");  // "@" stands for the test's folder
  QTest::addColumn<QString>("message");
  QTest::newRow("schemes folder missing") << "ShmEdit"
                                          << "@/nowhere"
                                          << "Папка \"@/nowhere\" (Схемы) не найдена.";
  QTest::newRow("points folder is a file") << "PntEdit"
                                           << "@/file.txt"
                                           << "\"@/file.txt\" (Диаграммы) не является папкой.";
  // Blanks alone count as no folder at all and get a message without a path.
  QTest::newRow("tests folder empty") << "TestEdit"
                                      << "   "
                                      << "Не задана папка в группе \"Тестовые схемы\".";
  // A relative name is looked for beside the program, and the message gives the full path that was
  // tried: "nowhere" is reported as "@/nowhere".
  QTest::newRow("relative name of a missing folder") << "ShmEdit"
                                                     << "nowhere"
                                                     << "Папка \"@/nowhere\" (Схемы) не найдена.";
}

void PathAndDescriptionTest::unusableFoldersAreRefused() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  TempFolder dir;
  fs::create_directory(dir.path / "a");
  WriteText(dir.path / "file.txt", "not a folder");
  const fs::path ini = dir.path / "ZARVEX.INI";
  WriteText(ini, SettingsText("/old/schemes", "/old/points", "/old/tests"));
  FolderFixture f(FoldersIn(dir.path));

  const std::unique_ptr<PathWindow> w = f.Paths().MakeWindow();
  w->show();
  // All three fields first get a usable folder, so the one changed below is the only cause of a
  // refusal and exactly one message is due.
  for (const char* name : {"ShmEdit", "PntEdit", "TestEdit"})
    Edit(*w, name).setText(dir.Q("a"));
  w->findChild<QLineEdit*>(field)->setText(QString(text).replace('@', dir.Q()));
  Click(*w, "OkBtn");
  QVERIFY(w->isVisible());
  // Rejected is also the result a dialog has before it is closed, so this shows that accept never
  // went through.
  QCOMPARE(w->result(), int{QDialog::Rejected});
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown.last().icon, QMessageBox::Critical);
  QCOMPARE(f.prompts->shown.last().text, QString(message).replace('@', dir.Q()));
  // A refusal stores nothing, not even the two folders that were in order.
  QCOMPARE(ReadText(ini), SettingsText("/old/schemes", "/old/points", "/old/tests"));
  QCOMPARE(f.Features().Paths().schemes, std::string("/old/schemes"));
}

void PathAndDescriptionTest::chooserStartsOnTheFieldsFolder() {
  TempFolder dir;
  fs::create_directory(dir.path / "a");
  fs::create_directory(dir.path / "c");
  FolderFixture f(FoldersIn(dir.path));
  QStringList starts;
  std::optional<QString> answer = dir.Q("c");
  // Stands in for the folder dialog. It captures answer by reference, so the reset further down
  // turns the same hook into a cancelled chooser.
  f.Paths().choose = [&](QWidget*, const QString& start) {
    starts << start;
    return answer;
  };
  const std::unique_ptr<PathWindow> w = f.Paths().MakeWindow();
  Edit(*w, "ShmEdit").setText(dir.Q("a"));
  Click(*w, "ShmBrowse");
  QCOMPARE(Edit(*w, "ShmEdit").text(), dir.Q("c"));
  // A folder that is not there gives way to the home folder.
  Edit(*w, "PntEdit").setText(dir.Q("nowhere"));
  Click(*w, "PntBrowse");
  QCOMPARE(Edit(*w, "PntEdit").text(), dir.Q("c"));
  // A relative name is found beside the program; a cancelled chooser leaves the field alone.
  answer.reset();
  Edit(*w, "TestEdit").setText(QStringLiteral("a"));
  Click(*w, "TestBrowse");
  QCOMPARE(Edit(*w, "TestEdit").text(), QStringLiteral("a"));
  // One start for each click: the field's own folder, the home folder for the missing one, and the
  // relative "a" made absolute.
  QCOMPARE(starts, (QStringList{dir.Q("a"), QDir::homePath(), dir.Q("a")}));
}

void PathAndDescriptionTest::pathMenuItemShowsTheWindowModally() {
  TempFolder dir;
  FolderFixture f(FoldersIn(dir.path));
  QString shown;
  bool modal = false;
  // The menu item does not return while the window is open, so the timer is set first and runs
  // inside the window's event loop.
  QTimer::singleShot(0, [&] {
    // Null when no modal window is up; shown then stays unset and the comparison below fails.
    if (QWidget* w = QApplication::activeModalWidget()) {
      shown = w->objectName();
      modal = w->isModal();
    }
    // Whatever was found, the window goes, so the test cannot wait on it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* path = qobject_cast<PathWindow*>(w)) path->reject();
    }
  });
  f.Main().Action(QStringLiteral("Path1"))->trigger();
  QCOMPARE(shown, QStringLiteral("TPathForm"));
  QVERIFY(modal);
}

void PathAndDescriptionTest::descriptionShowsTheTestSchemesText_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("title");
  const QString russian = QStringLiteral(
      "Апериодическое звено. Ступенчатое воздействие подано на апериодическое звено "
      "W(p)=k/(Tp+1). Нажмите F6: переходная характеристика экспоненциально приближается к k, "
      "за время T достигая 63% этого значения.");
  QTest::newRow("Russian") << "RussianLang" << russian << QStringLiteral("&Описание")
                           << QStringLiteral("Описание");
  // The test schemes' descriptions exist in Russian and Romanian only; English reads the Russian.
  QTest::newRow("English") << "EnglishLang" << russian << QStringLiteral("&Description")
                           << QStringLiteral("Description");
  QTest::newRow("Romanian") << "RomanianLang"
                            << QStringLiteral(
                                   "Element aperiodic. Semnalul treapta este aplicat elementului "
                                   "aperiodic W(p)=k/(Tp+1). Apasati F6: raspunsul tinde "
                                   "exponential spre k si atinge 63% din aceasta valoare dupa "
                                   "timpul T.")
                            << QStringLiteral("&Descriere") << QStringLiteral("Descriere");
}

void PathAndDescriptionTest::descriptionShowsTheTestSchemesText() {
  QFETCH(QString, language);
  QFETCH(QString, label);
  QFETCH(QString, item);
  QFETCH(QString, title);
  TempFolder dir;
  MakeTestsFolder(dir.path, true);
  FolderFixture f(FoldersIn(dir.path));
  // The language is chosen before the description is asked for, as it decides both the captions
  // and which of the two files is read.
  f.Main().Action(language)->trigger();
  LoadAndRun(f);
  QVERIFY(RightClickAperiodic(f));
  QAction* description = f.Popup().Item(QStringLiteral("Description1"));
  QVERIFY(description->isVisible());
  QCOMPARE(description->text(), item);
  description->trigger();

  TestDescriptionWindow& w = f.Description();
  QVERIFY(w.isVisible());
  QCOMPARE(w.windowTitle(), title);
  QCOMPARE(w.Label().text(), label);
  QVERIFY(w.Label().wordWrap());
  QCOMPARE(w.pos(), QPoint(110, 80));
  QCOMPARE(w.size(), QSize(600, 400));
  QCOMPARE(w.windowState(), Qt::WindowNoState);
  // The label is 50 pixels narrower than the window: 600 leaves 550 here, and 800 leaves 750 after
  // the resize.
  QCOMPARE(w.Label().width(), 550);
  w.resize(800, 300);
  // The label's width follows when the resize event is handled, so the check waits for it.
  QTRY_COMPARE(w.Label().width(), 750);
  Child<QToolButton>(w, "SpeedButton1").click();
  QVERIFY(!w.isVisible());
}

void PathAndDescriptionTest::descriptionIsOfferedOnlyForAnOpenTestScheme() {
  TempFolder dir;
  MakeTestsFolder(dir.path, true);
  FolderFixture f(FoldersIn(dir.path));
  LoadAndRun(f);
  QAction* item = f.Popup().Item(QStringLiteral("Description1"));
  // The item has to be seen as visible first, since the later checks ask for it to be hidden again
  // on the same pop-up.
  QVERIFY(RightClickAperiodic(f));
  QVERIFY(item->isVisible());
  // From the bank the item is never there.
  f.Popup().OpenFor(kAperiodic, QStringLiteral("Апериодическое звено"), QPoint());
  QVERIFY(!item->isVisible());
  // The same scheme under another extension is no test scheme.
  f.Main().GetSession().scheme.fileName = (dir.path / "aperiodic.shm").string();
  QVERIFY(RightClickAperiodic(f));
  QVERIFY(!item->isVisible());
  // Out of "Run" a right click on the scheme opens nothing.
  f.Main().Action(QStringLiteral("Edit2"))->trigger();
  QVERIFY(!RightClickAperiodic(f));
}

void PathAndDescriptionTest::missingDescriptionFileIsReported_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("warning");
  // The language also picks the file: Descript.dts for Russian and Descriere.dts for Romanian.
  QTest::newRow("Russian") << "RussianLang"
                           << "Файл \"Descript.dts\" не найден !";
  QTest::newRow("Romanian") << "RomanianLang"
                            << "Fisierul \"Descriere.dts\" nu se gaseste !";
}

void PathAndDescriptionTest::missingDescriptionFileIsReported() {
  QFETCH(QString, language);
  QFETCH(QString, warning);
  TempFolder dir;
  // The test scheme alone, without the description files that normally lie beside it.
  MakeTestsFolder(dir.path, false);
  FolderFixture f(FoldersIn(dir.path));
  f.Main().Action(language)->trigger();
  LoadAndRun(f);
  QVERIFY(RightClickAperiodic(f));
  // Loading the test scheme has left prompts of its own, which must not count towards the one
  // expected below.
  f.prompts->shown.clear();
  f.Popup().Item(QStringLiteral("Description1"))->trigger();
  QCOMPARE(f.prompts->shown.size(), 1);
  QCOMPARE(f.prompts->shown.last().text, warning);
  // A failed read has to leave the label empty, with neither the warning nor an older text in it.
  QVERIFY(f.Description().Label().text().isEmpty());
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::PathAndDescriptionTest)
#include "path_and_description_test.moc"
