// The block descriptions window, the labels' settings it carries to the scheme, and the test
// schemes of the help pop-up.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/dialogs/descriptions_window.h"
#include "app/editor/scheme_painter.h"
#include "app/help/help_popup.h"
#include "app/help/test_scheme_commands.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/main/window_set.h"
#include "core/blocks/block.h"
#include "core/config/ini_file.h"
#include "core/config/test_schemes.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// Block type codes as PutCell takes them and TypeCode() returns them.
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;

DescriptionsWindow& Window(const Program& program) {
  return program.Windows().Descriptions();
}

// Finds a child of type W by its object name, at any depth. A wrong name or type ends the whole
// test program, so callers can use the reference without a null check; the parent still owns the
// widget.
template <typename W>
W& Child(const QWidget& parent, const char* name) {
  W* w = parent.findChild<W*>(QString::fromLatin1(name));
  if (w == nullptr) qFatal("no child %s", name);
  return *w;
}

}  // namespace

// Follows a description from the table into the scheme and its file, and from an opened file back
// into the table. Every test builds its own fixture, so no scheme or label setting carries over
// from one to the next.
class DescriptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void windowHasItsTableAndTexts();
  void appliedDescriptionsReachTheSchemeAndItsFile();
  void exitAppliesAndCloses();
  void updateFollowsTheBlockCountAndClosesWithoutBlocks();
  void labelSettingsReachTheScheme();
  void menuItemsAndCheckBoxesStayInStep();
  void openRefillsTheTable();
  void testSchemeLoadsFromTheTestsFolder();
  void missingTestSchemeIsReported();
  void popupOffersTheTestSchemeByTheTable();
  void shippedTestSchemesLoadAndAreDescribed();
};

void DescriptionsTest::windowHasItsTableAndTexts() {
  ProgramFixture f;
  DescriptionsWindow& w = Window(*f.program);
  QCOMPARE(w.windowTitle(), QStringLiteral("Введите описание блоков"));
  QCOMPARE(w.Table().horizontalHeaderItem(0)->text(), QStringLiteral("№ Блока"));
  QCOMPARE(w.Table().horizontalHeaderItem(1)->text(), QStringLiteral("Пояснение"));
  QCOMPARE(w.Table().columnWidth(0), 66);
  QCOMPARE(Child<QComboBox>(w, "ComboBox1").count(), 6);
  QCOMPARE(Child<QComboBox>(w, "ComboBox1").currentText(), QStringLiteral("6 (рекомендуется)"));
  QCOMPARE(Child<QRadioButton>(w, "RadioButton1").text(), QStringLiteral("Подпись снизу"));
  QVERIFY(Child<QRadioButton>(w, "RadioButton1").isChecked());
  QVERIFY(Child<QRadioButton>(w, "RadioButton3").isChecked());
  QCOMPARE(Child<QPushButton>(w, "Exit").toolTip(), QStringLiteral("Выйти и сохранить изменения"));
  w.show();
  // isHidden() is true only for a widget that was hidden itself, not for one whose parent is not
  // shown.
  QVERIFY(Child<QPushButton>(w, "BitBtn1").isHidden());
}

void DescriptionsTest::appliedDescriptionsReachTheSchemeAndItsFile() {
  QTemporaryDir dir;
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(3, 3, kAperiodic);
  scheme.PutCell(10, 3, kAmplifier);
  DescriptionsWindow& w = Window(*f.program);
  w.show();
  // The blocks were put straight into the scheme, past the window, so the table is brought in line
  // with them here.
  w.Update();
  QCOMPARE(w.Table().rowCount(), 2);
  // Rows count from 0 and blocks from 1: row 1 shows block 2 and its text goes to descriptions[2].
  QCOMPARE(w.Table().item(1, 0)->text(), QStringLiteral("Блок №2"));
  QVERIFY(!(w.Table().item(0, 0)->flags() & Qt::ItemIsEditable));
  w.Table().item(0, 1)->setText(QStringLiteral("Объект"));
  w.Table().item(1, 1)->setText(QStringLiteral("Усиление"));
  // Typed text stays in the table until Apply is pressed, so the scheme must still be unchanged
  // here.
  QVERIFY(scheme.descriptions[1].empty());
  Child<QPushButton>(w, "Apply").click();
  QCOMPARE(scheme.descriptions[1], std::string("Объект"));
  QCOMPARE(scheme.descriptions[2], std::string("Усиление"));
  QVERIFY(w.isVisible());

  const QString path = dir.filePath("labelled.shm");
  // The answer has to be queued before the action, because the file dialog asks for it while
  // Trigger is still running.
  f.dialogs->answers.enqueue(path);
  f.Trigger("SaveAs1");
  // Saving labelled.shm also leaves labelled.sdf beside it. ReadScheme below is given only the
  // .shm path and must still bring the descriptions back.
  QVERIFY(QFile::exists(dir.filePath("labelled.sdf")));
  // A fresh scheme shows that the texts come from the disk and not from memory.
  Scheme reread;
  ReadScheme(reread, path.toStdString());
  QCOMPARE(reread.descriptions[1], std::string("Объект"));
  QCOMPARE(reread.descriptions[2], std::string("Усиление"));
}

void DescriptionsTest::exitAppliesAndCloses() {
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(3, 3, kAperiodic);
  DescriptionsWindow& w = Window(*f.program);
  w.show();
  w.Update();
  w.Table().item(0, 1)->setText(QStringLiteral("Фильтр"));
  // Apply is not pressed first: Exit alone has to carry the text over before it closes the window.
  Child<QPushButton>(w, "Exit").click();
  QCOMPARE(scheme.descriptions[1], std::string("Фильтр"));
  QVERIFY(!w.isVisible());
}

void DescriptionsTest::updateFollowsTheBlockCountAndClosesWithoutBlocks() {
  ProgramFixture f;
  Scheme& scheme = f.Main().GetSession().scheme;
  scheme.PutCell(3, 3, kAperiodic);
  DescriptionsWindow& w = Window(*f.program);
  w.show();
  w.Update();
  QCOMPARE(w.Table().rowCount(), 1);
  scheme.PutCell(10, 3, kAmplifier);
  // click() works on a hidden button as long as it is enabled, so the update can be driven through
  // BitBtn1.
  Child<QPushButton>(w, "BitBtn1").click();
  QCOMPARE(w.Table().rowCount(), 2);
  scheme.ClearScheme();
  // With no blocks left there is nothing to describe, and the update closes the window.
  Child<QPushButton>(w, "BitBtn1").click();
  QVERIFY(!w.isVisible());
}

void DescriptionsTest::labelSettingsReachTheScheme() {
  ProgramFixture f;
  DescriptionsWindow& w = Window(*f.program);
  w.show();
  // A reference to the live settings: each click below must show in it at once, without Apply.
  LabelSettings& labels = f.Main().Labels();
  QVERIFY(labels.showNames);
  QVERIFY(labels.showDescriptions);
  // CheckBox2 goes with the names and menu item N24, CheckBox1 with the descriptions and N25.
  Child<QCheckBox>(w, "CheckBox2").click();
  QVERIFY(!labels.showNames);
  QVERIFY(!f.Main().Action(QStringLiteral("N24"))->isChecked());
  Child<QCheckBox>(w, "CheckBox1").click();
  QVERIFY(!labels.showDescriptions);
  QVERIFY(!f.Main().Action(QStringLiteral("N25"))->isChecked());
  Child<QRadioButton>(w, "RadioButton2").click();
  QVERIFY(labels.namesAbove);
  // The two pairs of radio buttons are independent: moving the names above must leave the
  // descriptions below.
  QVERIFY(!labels.descriptionsAbove);
  Child<QRadioButton>(w, "RadioButton4").click();
  QVERIFY(labels.descriptionsAbove);
  Child<QComboBox>(w, "ComboBox1").setCurrentIndex(3);
  QCOMPARE(labels.fontPoints, 8);
}

void DescriptionsTest::menuItemsAndCheckBoxesStayInStep() {
  ProgramFixture f;
  DescriptionsWindow& w = Window(*f.program);
  // Triggered before the window is shown, so the check box must have the right state when it
  // opens. N24 further down is triggered with the window open and must reach its check box
  // straight away.
  f.Trigger("N25");
  QVERIFY(!f.Main().Labels().showDescriptions);
  w.show();
  QVERIFY(!Child<QCheckBox>(w, "CheckBox1").isChecked());
  QVERIFY(Child<QCheckBox>(w, "CheckBox2").isChecked());
  f.Trigger("N24");
  QVERIFY(!Child<QCheckBox>(w, "CheckBox2").isChecked());
}

void DescriptionsTest::openRefillsTheTable() {
  QTemporaryDir dir;
  const QString path = dir.filePath("two.shm");
  {
    Scheme s;
    s.PutCell(3, 3, kAperiodic);
    s.PutCell(10, 3, kAmplifier);
    // Only the second block gets a text, so a description that lands in the wrong row is noticed.
    s.descriptions[2] = "Второй";
    WriteScheme(s, path.toStdString());
  }
  ProgramFixture f;
  f.dialogs->answers.enqueue(path);
  f.Trigger("Open1");
  DescriptionsWindow& w = Window(*f.program);
  // Neither show() nor Update() was called: opening the file has to refill the table by itself.
  QCOMPARE(w.Table().rowCount(), 2);
  QCOMPARE(w.Table().item(1, 1)->text(), QStringLiteral("Второй"));
  // Filling the table must not count as an edit, or a scheme just opened would pass for a changed
  // one.
  QVERIFY(f.Main().GetSession().scheme.saved);
  f.prompts->answers.enqueue(QMessageBox::No);
  f.Trigger("New1");
  QCOMPARE(w.Table().rowCount(), 0);
}

void DescriptionsTest::testSchemeLoadsFromTheTestsFolder() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tests")));
  {
    Scheme s;
    s.PutCell(4, 4, kAperiodic);
    s.descriptions[1] = "Звено";
    // The name has to be the one that TestSchemeFile gives for block type 22, since Load is told
    // only the type.
    WriteScheme(s, (std::filesystem::path(dir.path().toStdString()) / "Tests" / "aperiodic.sht"));
  }
  FolderFixture f(FoldersIn(dir.path().toStdString()));
  f.prompts->answers.enqueue(QMessageBox::Ok);
  QCOMPARE(f.Commands().Load(kAperiodic), TestSchemeLoad::Outcome::kLoaded);
  const Scheme& scheme = f.Main().GetSession().scheme;
  QCOMPARE(int{scheme.CellCode(4, 4)}, int{kAperiodic});
  QCOMPARE(scheme.descriptions[1], std::string("Звено"));
  QCOMPARE(f.Main().windowTitle(), QStringLiteral("ZARVEX For Windows : Test scheme."));
  // Loading a test scheme refills the descriptions table too: one block, one row.
  QCOMPARE(Window(*f.program).Table().rowCount(), 1);
}

void DescriptionsTest::missingTestSchemeIsReported() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tests")));
  FolderFixture f(FoldersIn(dir.path().toStdString()));
  // This block serves as a witness: a load that fails must leave the current scheme as it was.
  f.Main().GetSession().scheme.PutCell(3, 3, kAmplifier);
  QCOMPARE(f.Commands().Load(kAperiodic), TestSchemeLoad::Outcome::kFileMissing);
  QCOMPARE(f.prompts->shown.last().text, QStringLiteral("Файл не найден !"));
  QCOMPARE(int{f.Main().GetSession().scheme.CellCode(3, 3)}, int{kAmplifier});
}

void DescriptionsTest::popupOffersTheTestSchemeByTheTable() {
  QTemporaryDir dir;
  FolderFixture f(FoldersIn(dir.path().toStdString()));
  HelpPopup& popup = f.Main().findChild<ParameterFeatures*>()->HelpMenu();
  // Replaces the opening of the menu, so nothing appears on the screen and the test does not wait
  // for a user. OpenFor still sets the items, which are then read and triggered directly.
  popup.openMenu = [](QMenu&, QPoint) {};
  popup.OpenFor(kAperiodic, QStringLiteral("Апериодическое звено"), QPoint());
  // The Tests folder does not exist yet, so the item depends on the block type and not on a file
  // being there.
  QVERIFY(popup.Item(QStringLiteral("Tests1"))->isEnabled());
  // The ideal relay has a scheme listed, yet the item stays off for it.
  popup.OpenFor(66, QStringLiteral("Идеальное реле"), QPoint());
  QVERIFY(!popup.Item(QStringLiteral("Tests1"))->isEnabled());

  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tests")));
  {
    Scheme s;
    s.PutCell(4, 4, kAperiodic);
    WriteScheme(s, (std::filesystem::path(dir.path().toStdString()) / "Tests" / "aperiodic.sht"));
  }
  // Opened again for type 22, because the call for type 66 left the item disabled and trigger()
  // does nothing on a disabled action.
  popup.OpenFor(kAperiodic, QStringLiteral("Апериодическое звено"), QPoint());
  f.prompts->answers.enqueue(QMessageBox::Ok);
  popup.Item(QStringLiteral("Tests1"))->trigger();
  QCOMPARE(int{f.Main().GetSession().scheme.CellCode(4, 4)}, int{kAperiodic});
}

void DescriptionsTest::shippedTestSchemesLoadAndAreDescribed() {
  const std::filesystem::path shipped = ZARVEX_TEST_SCHEMES_FOLDER;
  // The pop-up's own table: every file it can offer, with the block types that lead to it.
  std::map<std::string, std::set<int>> table;
  // Turns the lookup from type to file around, over every value an 8-bit code can have. Types that
  // share a file gather in one set, as 54 to 59 and 136 do under Selector.sht; an empty name means
  // the type has no scheme.
  for (int type = 0; type <= 255; ++type) {
    const std::string_view file = TestSchemeFile(type);
    if (!file.empty()) table[std::string(file)].insert(type);
  }
  // 43 files, one of them the user's function, which has no extension and is never loaded.
  QCOMPARE(table.size(), std::size_t{43});
  // erase() returns how many entries it removed, so this line both proves the entry was there and
  // takes it out, leaving 42 files for the loop.
  QCOMPARE(table.erase("Functia polizovatelea"), std::size_t{1});
  QCOMPARE(table.at("Selector.sht"), (std::set<int>{54, 55, 56, 57, 58, 59, 136}));
  QCOMPARE(table.at("Compar.sht"), (std::set<int>{84, 106, 111}));
  for (const auto& [file, types] : table) {
    const char* name = file.c_str();
    QVERIFY2(std::filesystem::is_regular_file(shipped / file), name);
    Scheme s;
    ReadScheme(s, shipped / file);
    QVERIFY2(s.BlockCount() >= 3, name);
    // Each block type that offers the scheme is shown in it.
    std::set<int> present;
    for (const auto& block : s.Blocks())
      present.insert(block->TypeCode());
    for (const int type : types)
      QVERIFY2(present.contains(type),
               (file + " lacks block type " + std::to_string(type)).c_str());
    // A test scheme is there to be run: it must pass the check of Run and reach its end.
    ScriptedUi ui;
    Session session{ui};
    // Read a second time into a session of its own, so the run does not work on the scheme
    // examined above.
    ReadScheme(session.scheme, shipped / file);
    // The scheme must enter run mode before RunCommand, and a scheme that does not pass the check
    // fails here under its file name.
    QVERIFY2(EnterRunMode(session), name);
    // A step of 0.01 over a time of 1.0 makes about 100 steps for each scheme.
    session.settings.step = 0.01L;
    session.settings.time = 1.0L;
    session.settings.variable = false;
    QVERIFY2(RunCommand(session, false).status == RunOutcome::Status::kCompleted, name);
    LeaveRunMode(session);
    for (const char* dts : {"Descript.dts", "Descriere.dts"}) {
      const std::optional<IniFile> ini = LoadIniFile(shipped / dts);
      QVERIFY(ini.has_value());
      const TestDescription d = ReadTestDescription(*ini, file);
      // A text that is just the word Empty counts as a missing description, as does an empty
      // title. Both description files must cover each scheme.
      QVERIFY2(!d.title.empty() && d.text != "Empty", (file + " in " + dts).c_str());
    }
  }
  QTemporaryDir dir;
  FolderFixture f(FoldersIn(dir.path().toStdString()));
  ProfileFile ini(FoldersIn(dir.path().toStdString()).iniFile);
  // The temporary folder has no Tests folder, so the load below can succeed only through this
  // path. It is written after the fixture was built and must take effect without a restart.
  ini.WriteString("Path", "Tests", shipped.string());
  f.prompts->answers.enqueue(QMessageBox::Ok);
  QCOMPARE(f.Commands().Load(26), TestSchemeLoad::Outcome::kLoaded);
  // Looks through all blocks, so the test does not depend on where the shipped file places this
  // one.
  bool oscillatory = false;
  for (const auto& block : f.Main().GetSession().scheme.Blocks())
    oscillatory |= block->TypeCode() == 26;
  QVERIFY(oscillatory);
  // Loaded through the pop-up, the scheme goes into "Run" like any other.
  f.Main().Action(QStringLiteral("Run2"))->trigger();
  QCOMPARE(QString::fromLatin1(ModeText(f.Main().GetSession().scheme.mode)), QStringLiteral("Run"));
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::DescriptionsTest)
#include "descriptions_test.moc"
