/*
 * Checks the way from a block type to a loaded test scheme and its description. TestSchemeFile
 * names the file for a type; LoadTestScheme finds the tests folder through the INI file, checks
 * the folder and the file, asks for confirmation and only then reads the scheme into the session.
 * ShowTestDescription separately fetches the texts that belong to a scheme file. ScriptedUi plays
 * the user: answers are queued before a call, and the messages shown are read back after it.
 */
#include "core/config/test_schemes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/config/folders.h"
#include "core/scheme/scheme_file.h"
#include "core/ui/scripted_ui.h"
#include "temp_folder.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedUi::Message::Kind;
using Outcome = TestSchemeLoad::Outcome;

// Types may share a file, as 65 and 69 do, and an empty name means that the type has none. The
// name for 144 has no extension, which decides how its loading ends.
TEST(TestSchemeTableTest, FileOfEachBlockType) {
  struct Case {
    int type;
    std::string_view file;
  };
  const Case cases[] = {
      {22, "aperiodic.sht"},
      {31, "el_1_1_3(1_4_1,1_4_2).sht"},
      {29, "el_1_2_1(1_2_3,1_3_2).sht"},
      {26, "el_1_2_2.sht"},
      {65, "Nelin.sht"},
      {69, "Nelin.sht"},
      {64, "ImpZp.sht"},
      {53, "acp.sht"},
      {57, "Selector.sht"},
      {136, "Selector.sht"},
      {66, "Rele1.sht"},
      {70, "OgrRzn.sht"},
      {124, "el_4_3_3(4_4_1).sht"},
      {111, "Compar.sht"},
      {95, "Ynorx.sht"},
      {101, "MxMn.sht"},
      {135, "D_TTrig.sht"},
      {144, "Functia polizovatelea"},
      {33, ""},
      {40, ""},
      {97, ""},
      {128, ""},
      {145, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(TestSchemeFile(c.type), c.file);
  }
}

// This list is separate from the file table, and neither can be derived from the other: 33 is
// enabled but has no file, while 65 and 66 have files but are disabled.
TEST(TestSchemeTableTest, PopupItemEnabledOnlyForListedTypes) {
  const int enabled[] = {22, 33, 38, 45, 47,  48,  50,  59,  64,  75, 76,
                         78, 81, 83, 96, 100, 101, 106, 111, 123, 137};
  const int disabled[] = {21, 34, 37, 46,  49,  60,  63,  65,  66,  72,  74,  77,
                          82, 97, 99, 102, 105, 107, 110, 112, 122, 138, 143, 144};
  for (const int type : enabled)
    EXPECT_TRUE(TestSchemeEnabled(type)) << type;
  for (const int type : disabled)
    EXPECT_FALSE(TestSchemeEnabled(type)) << type;
}

// TF holds the text and TF1 the title. A missing text reads as the word "Empty", whereas a title
// that is missing or is itself "Empty" becomes an empty string. Label() puts a blank between the
// two even when the title is empty, hence the leading blank in " Модуль". Section names match in
// any case, so "Nelin.sht" finds [NELIN.SHT].
TEST(TestDescriptionTest, ReadsTextAndTitleOfTheSchemeSection) {
  const IniFile dts = IniFile::Parse(
      "[aperiodic.sht]\nTF=Переходный процесс апериодического звена\nTF1=Апериодическое звено\n"
      "Prm=3\n[NELIN.SHT]\nTF=Модуль\n[el_1_2_2.sht]\nTF1=Empty\nTF=Колебания\n");
  struct Case {
    std::string_view scheme;
    std::string_view title;
    std::string_view text;
    std::string_view label;
  };
  const Case cases[] = {
      {"aperiodic.sht", "Апериодическое звено", "Переходный процесс апериодического звена",
       "Апериодическое звено Переходный процесс апериодического звена"},
      {"Nelin.sht", "", "Модуль", " Модуль"},
      {"el_1_2_2.sht", "", "Колебания", " Колебания"},
      {"Rele1.sht", "", "Empty", " Empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scheme));
    const TestDescription d = ReadTestDescription(dts, c.scheme);
    EXPECT_EQ(d.title, c.title);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.Label(), c.label);
  }
}

class TestSchemeFolderTest : public testing_support::TempFolderTest {
 protected:
  void SetUp() override {
    // The base fixture sets dir_, so it has to run before a path is built from it.
    TempFolderTest::SetUp();
    tests_ = dir_ / "Tests";
    fs::create_directories(tests_);
    WriteText(dir_ / "ZARVEX.INI", "[Path]\nTests=" + tests_.string() + "\n");
  }

  // A small real scheme: one aperiodic block at (3, 3).
  void WriteTestScheme(std::string_view name) const {
    Scheme s;
    s.PutCell(3, 3, 22);
    WriteScheme(s, tests_ / name);
  }

  // Opens the INI file anew on each call, so a test can rewrite it beforehand and have the change
  // seen.
  TestSchemeLoad Load(int type) {
    ProfileFile ini(dir_ / "ZARVEX.INI");
    return LoadTestScheme(session_, ini, dir_, "Tests", type);
  }

  fs::path tests_;
  // Must stay above session_, whose initializer uses it, since members are built in the order of
  // declaration.
  ScriptedUi ui_;
  Session session_{ui_};
};

TEST_F(TestSchemeFolderTest, MissingFileIsReportedAndNothingAsked) {
  // Starts as false so that the last check can show the call setting it to true, even though no
  // scheme was loaded.
  session_.scheme.saved = false;
  const TestSchemeLoad r = Load(22);
  EXPECT_EQ(r.outcome, Outcome::kFileMissing);
  EXPECT_EQ(ui_.Messages(), (std::vector<ScriptedUi::Message>{{Kind::kInfo, "Файл не найден !"}}));
  EXPECT_TRUE(session_.scheme.saved);
}

// Type 97 has an empty file name, which must end as a missing file and not be taken for the tests
// folder itself.
TEST_F(TestSchemeFolderTest, TypeWithoutFileIsAMissingFile) {
  EXPECT_EQ(Load(97).outcome, Outcome::kFileMissing);
  EXPECT_EQ(ui_.Texts(Kind::kInfo), std::vector<std::string>{"Файл не найден !"});
}

TEST_F(TestSchemeFolderTest, DeclinedQuestionKeepsTheScheme) {
  WriteTestScheme("aperiodic.sht");
  // This cell marks the old scheme: finding code 30 here afterwards means that the scheme was not
  // replaced.
  session_.scheme.PutCell(10, 10, 30);
  // The question is asked inside Load, so the answer has to be queued before the call.
  ui_.QueueConfirm(false);
  const TestSchemeLoad r = Load(22);
  EXPECT_EQ(r.outcome, Outcome::kDeclined);
  EXPECT_EQ(ui_.Texts(Kind::kConfirm),
            std::vector<std::string>{
                "  Внимание! При загрузке тестовой схемы\nтекущая схема будет утеряна.   "
                "Продолжить?"});
  EXPECT_EQ(session_.scheme.CellCode(10, 10), 30);
  EXPECT_TRUE(ui_.Texts(Kind::kStatus).empty());
}

TEST_F(TestSchemeFolderTest, ConfirmedSchemeIsLoadedAndAnnounced) {
  WriteTestScheme("aperiodic.sht");
  session_.scheme.PutCell(10, 10, 30);
  // The mode and the current element get values other than those expected at the end, so the
  // checks show that loading resets them.
  session_.scheme.mode = SchemeMode::kRun;
  session_.scheme.currentElement = 22;
  ui_.QueueConfirm(true);
  const TestSchemeLoad r = Load(22);
  EXPECT_EQ(r.outcome, Outcome::kLoaded);
  EXPECT_EQ(r.file, tests_ / "aperiodic.sht");
  EXPECT_EQ(session_.scheme.CellCode(3, 3), 22);
  // The old cell is gone and one block remains, so the loaded scheme replaces the former one and
  // is not merged into it.
  EXPECT_EQ(session_.scheme.CellCode(10, 10), 0);
  EXPECT_EQ(session_.scheme.BlockCount(), 1);
  EXPECT_EQ(session_.scheme.fileName, (tests_ / "aperiodic.sht").string());
  EXPECT_EQ(session_.scheme.mode, SchemeMode::kFile);
  EXPECT_EQ(session_.scheme.currentElement, 0);
  EXPECT_EQ(ui_.Texts(Kind::kStatus), std::vector<std::string>{"Test scheme loaded."});
  EXPECT_GE(ui_.RedrawCount(), 1);
}

// The user is asked before the file is turned down, so an answer is needed here too. The status
// text appears although the scheme stays as it was; the outcome is what tells the two cases apart.
TEST_F(TestSchemeFolderTest, FileWithoutExtensionIsNotLoadedButStillAnnounced) {
  WriteText(tests_ / "Functia polizovatelea", "not a scheme");
  session_.scheme.PutCell(10, 10, 30);
  ui_.QueueConfirm(true);
  const TestSchemeLoad r = Load(144);
  EXPECT_EQ(r.outcome, Outcome::kNotAScheme);
  EXPECT_EQ(session_.scheme.CellCode(10, 10), 30);
  EXPECT_EQ(ui_.Texts(Kind::kStatus), std::vector<std::string>{"Test scheme loaded."});
}

// The length 4 is passed along because the record ends in a zero byte, which a string built from
// the bare literal would lose. A failed read must leave the old cell in place and, unlike the case
// above, announce nothing.
TEST_F(TestSchemeFolderTest, DamagedSchemeIsReportedAndLeavesTheScheme) {
  // A cell record at column 200, outside the grid.
  WriteText(tests_ / "Rele1.sht", std::string("\xC8\x01\x16\x00", 4));
  session_.scheme.PutCell(10, 10, 30);
  ui_.QueueConfirm(true);
  EXPECT_EQ(Load(66).outcome, Outcome::kReadFailed);
  EXPECT_EQ(session_.scheme.CellCode(10, 10), 30);
  EXPECT_EQ(ui_.Texts(Kind::kError).size(), 1U);
  EXPECT_TRUE(ui_.Texts(Kind::kStatus).empty());
}

// The relative name "Other" is resolved against dir_. An empty file is enough there, because the
// question is declined before the file would be read.
TEST_F(TestSchemeFolderTest, TestsFolderIsReadAgainFromTheIniFile) {
  fs::create_directories(dir_ / "Other");
  WriteTestScheme("aperiodic.sht");
  WriteText(dir_ / "Other" / "aperiodic.sht", "");
  WriteText(dir_ / "ZARVEX.INI", "[Path]\nTests=Other\n");
  ui_.QueueConfirm(false);
  const TestSchemeLoad r = Load(22);
  EXPECT_EQ(r.testsFolder, dir_ / "Other");
  EXPECT_EQ(r.outcome, Outcome::kDeclined);
}

// The folder is checked before the file and the question, so no answer is queued.
TEST_F(TestSchemeFolderTest, UnusableTestsFolderIsAnInputOutputError) {
  WriteText(dir_ / "ZARVEX.INI", "[Path]\nTests=" + (dir_ / "nowhere").string() + "\n");
  const TestSchemeLoad r = Load(22);
  EXPECT_EQ(r.outcome, Outcome::kFolderUnusable);
  EXPECT_EQ(ui_.Texts(Kind::kError), std::vector<std::string>{TestsFolderError(dir_ / "nowhere")});
  EXPECT_TRUE(ui_.Texts(Kind::kConfirm).empty());
}

// No scheme file is written, so the call ends before the question; only the folder it chose
// matters.
TEST_F(TestSchemeFolderTest, MissingTestsKeyFallsBackToTheKnownFolder) {
  WriteText(dir_ / "ZARVEX.INI", "[Path]\n");
  EXPECT_EQ(Load(22).testsFolder, dir_ / "Tests");
}

// The last argument selects the file: true reads Descript.dts, false reads Descriere.dts.
TEST_F(TestSchemeFolderTest, DescriptionFromTheFileOfTheBlockNameLanguage) {
  WriteText(tests_ / "Descript.dts", "[aperiodic.sht]\nTF=Звено\nTF1=Пример\n");
  WriteText(tests_ / "Descriere.dts", "[aperiodic.sht]\nTF=Element\nTF1=Exemplu\n");
  const auto ru = ShowTestDescription(ui_, tests_, "aperiodic.sht", true);
  const auto ro = ShowTestDescription(ui_, tests_, "aperiodic.sht", false);
  ASSERT_TRUE(ru && ro);
  EXPECT_EQ(ru->label, "Пример Звено");
  EXPECT_EQ(ro->label, "Exemplu Element");
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(DescriptionWindow::LabelWidth(DescriptionWindow::kWidth), 550);
}

// The result is empty, and the warning names the file that was looked for.
TEST_F(TestSchemeFolderTest, MissingDescriptionFileWarnsInItsLanguage) {
  EXPECT_FALSE(ShowTestDescription(ui_, tests_, "aperiodic.sht", true));
  EXPECT_FALSE(ShowTestDescription(ui_, tests_, "aperiodic.sht", false));
  EXPECT_EQ(ui_.Texts(Kind::kInfo),
            (std::vector<std::string>{"Файл \"Descript.dts\" не найден !",
                                      "Fisierul \"Descriere.dts\" nu se gaseste !"}));
}

// No description file exists here either, so the absence of a warning shows that an empty scheme
// name ends the call before a file is looked for.
TEST_F(TestSchemeFolderTest, NoTestSchemeKnownLeavesTheWindowAsItIs) {
  EXPECT_FALSE(ShowTestDescription(ui_, tests_, "", true));
  EXPECT_TRUE(ui_.Messages().empty());
}

// The text has to be decoded before it is parsed or shown. There is no TF1, so the label begins
// with the separating blank.
TEST_F(TestSchemeFolderTest, DescriptionFileInWindows1251) {
  // "[aperiodic.sht] TF=Тест" with the text in Windows-1251.
  WriteText(tests_ / "Descript.dts", "[aperiodic.sht]\r\nTF=\xD2\xE5\xF1\xF2\r\n");
  const auto window = ShowTestDescription(ui_, tests_, "aperiodic.sht", true);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->label, " Тест");
}

}  // namespace
}  // namespace zarvex
