/*
 * Checks how the interface language is stored in the INI file and applied to an InterfaceLanguage
 * state. ReadLanguage turns the [Language] flags into a list, and ApplyLanguages works through it
 * in order, so the last entry decides the checked language while earlier ones can leave texts
 * behind. WriteLanguage, ChooseLanguage and StartLanguageFile go the other way, from a language to
 * the file. Results are often read back through a new ProfileFile, because an existing one answers
 * from what it holds in memory.
 */
#include "core/config/language_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace zarvex {
namespace {

using L = Language;

// Ini() only names the path. A test that does not call WriteText first therefore starts without an
// INI file, which several tests rely on.
class LanguageIniTest : public testing_support::TempFolderTest {
 protected:
  std::filesystem::path Ini() const { return dir_ / "ZARVEX.INI"; }
};

// A missing flag counts as set: with nothing but Eng=1, or with no [Language] section, all three
// languages are returned. Only explicit zeros switch a language off, and three of them give an
// empty list.
TEST_F(LanguageIniTest, LanguagesAppliedInOrderEnglishRussianRomanian) {
  struct Case {
    const char* text;
    std::vector<L> expected;
  };
  const Case cases[] = {
      {"[Language]\nEng=1\nRus=0\nRom=0\n", {L::kEnglish}},
      {"[Language]\nEng=0\nRus=1\nRom=0\n", {L::kRussian}},
      {"[LANGUAGE]\nrom=1\neng=0\nrus=0\n", {L::kRomanian}},
      {"[Path]\nTests=/t\n", {L::kEnglish, L::kRussian, L::kRomanian}},
      {"[Language]\nEng=1\n", {L::kEnglish, L::kRussian, L::kRomanian}},
      {"[Language]\nEng=0\nRus=0\nRom=0\n", {}},
      {"[Language]\nEng=1\nRus=1\nRom=0\n", {L::kEnglish, L::kRussian}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteText(Ini(), c.text);
    EXPECT_EQ(ReadLanguage(ProfileFile(Ini())), c.expected);
  }
}

// The russianBlockNames flag is not the same as the answer of BlockNames(), which is English after
// the same single language when keepRussianBlockNames is off.
TEST_F(LanguageIniTest, EnglishFileStartsInEnglishWithRussianBlockNames) {
  WriteText(Ini(), "[Language]\nEng=1\nRus=0\nRom=0\n");
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  ApplyLanguages(state, ReadLanguage(ProfileFile(Ini())));
  EXPECT_EQ(state.checked, L::kEnglish);
  EXPECT_TRUE(state.russianBlockNames);
  EXPECT_EQ(state.Caption("File1"), "&File");
}

// Without the section all three languages are applied in turn, and Romanian, being last, ends up
// checked.
TEST_F(LanguageIniTest, FileWithoutLanguageSectionStartsInRomanian) {
  WriteText(Ini(), "[Path]\nTests=/t\n");
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  ApplyLanguages(state, ReadLanguage(ProfileFile(Ini())));
  EXPECT_EQ(state.checked, L::kRomanian);
  EXPECT_FALSE(state.russianBlockNames);
  EXPECT_EQ(state.Caption("File1"), "&Fisier");
  // Russian went before Romanian, so its menu hints and its preview caption remain.
  EXPECT_EQ(state.Hint("Save1"), "Сохранить файл (Ctrl+S)");
  EXPECT_EQ(state.Caption("TPrePrnForm"), "Предварительный просмотр");
  EXPECT_EQ(state.helpFile, "Zarvexro.hlp");
}

// A missing file gives an empty list, unlike a file without the section, which gives all three
// languages. Applying the empty list leaves the starting captions. WriteLanguage refuses to create
// the file, although a plain ProfileFile::WriteString would.
TEST_F(LanguageIniTest, WithoutIniFileNothingIsReadOrWritten) {
  ProfileFile ini(Ini());
  EXPECT_TRUE(ReadLanguage(ini).empty());
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  ApplyLanguages(state, ReadLanguage(ini));
  EXPECT_EQ(state.Caption("Exit1"), "E&xit");
  EXPECT_FALSE(WriteLanguage(ini, L::kRussian));
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

// Rom is already in the file and is changed where it stands, so it stays first; Eng and Rus are
// added after it.
TEST_F(LanguageIniTest, WriteLanguageMarksOnlyTheCheckedLanguage) {
  WriteText(Ini(), "[Path]\nTests=/t\n[Language]\nRom=1\n");
  ProfileFile ini(Ini());
  EXPECT_TRUE(WriteLanguage(ini, L::kRussian));
  EXPECT_EQ(ReadText(Ini()), "[Path]\nTests=/t\n[Language]\nRom=0\nEng=0\nRus=1\n");
  EXPECT_EQ(ReadLanguage(ProfileFile(Ini())), std::vector<L>{L::kRussian});
}

// The two letters must be the whole language part, ended by "_", "-", "@" or the end of the text.
// That is why "rom" does not count as Romanian, and why "C" and an empty locale fall to English.
TEST(LanguageOfLocaleTest, RussianForRuRomanianForRoEnglishOtherwise) {
  const std::pair<const char*, L> cases[] = {
      {"ru_RU.UTF-8", L::kRussian}, {"ru", L::kRussian},
      {"ru-UA", L::kRussian},       {"ro_RO.UTF-8", L::kRomanian},
      {"ro-MD", L::kRomanian},      {"ro@latin", L::kRomanian},
      {"en_GB.UTF-8", L::kEnglish}, {"de_DE", L::kEnglish},
      {"C", L::kEnglish},           {"", L::kEnglish},
      {"rw_RW", L::kEnglish},       {"rom", L::kEnglish},
  };
  for (const auto& [locale, expected] : cases) {
    SCOPED_TRACE(locale);
    EXPECT_EQ(LanguageOfLocale(locale), expected);
  }
}

// Unlike WriteLanguage, StartLanguageFile does create a missing file, and it writes all three
// flags so that none is left to count as set.
TEST_F(LanguageIniTest, FirstStartWritesTheLocaleLanguageAtOnce) {
  ProfileFile ini(Ini());
  EXPECT_TRUE(StartLanguageFile(ini, "ru_RU.UTF-8"));
  EXPECT_EQ(ReadText(Ini()), "[Language]\nEng=0\nRus=1\nRom=0\n");
  EXPECT_EQ(ReadLanguage(ProfileFile(Ini())), std::vector<L>{L::kRussian});
}

// Once a file exists the locale is ignored and the file is not touched, so the Russian locale has
// no effect and the missing flags lead to Romanian.
TEST_F(LanguageIniTest, ExistingFileWithoutLanguageSectionIsLeftToTheRomanianRule) {
  WriteText(Ini(), "[Path]\nTests=/t\n");
  ProfileFile ini(Ini());
  EXPECT_FALSE(StartLanguageFile(ini, "ru_RU.UTF-8"));
  EXPECT_EQ(ReadText(Ini()), "[Path]\nTests=/t\n");
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  ApplyLanguages(state, ReadLanguage(ProfileFile(Ini())));
  EXPECT_EQ(state.checked, L::kRomanian);
}

TEST_F(LanguageIniTest, ChosenLanguageIsWrittenAtOnceAndReadBackByTheNextActivation) {
  WriteText(Ini(), "[Language]\nEng=0\nRus=0\nRom=1\n");
  ProfileFile ini(Ini());
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  ApplyLanguages(state, ReadLanguage(ini));
  ChooseLanguage(state, &ini, L::kEnglish);
  EXPECT_EQ(state.checked, L::kEnglish);
  EXPECT_EQ(state.Caption("File1"), "&File");
  // What the next activation does: the file read again and applied.
  ApplyLanguages(state, ReadLanguage(ProfileFile(Ini())));
  EXPECT_EQ(state.checked, L::kEnglish);
  EXPECT_EQ(ReadText(Ini()), "[Language]\nEng=1\nRus=0\nRom=0\n");
}

// The pointer may be null, and the file behind it may be missing. In both cases the state changes
// and nothing is written.
TEST_F(LanguageIniTest, ChosenLanguageWithoutIniFileIsOnlyApplied) {
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  ProfileFile ini(Ini());
  ChooseLanguage(state, &ini, L::kRussian);
  ChooseLanguage(state, nullptr, L::kRussian);
  EXPECT_EQ(state.checked, L::kRussian);
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

// Here a missing key means off, the opposite of the language flags, where a missing key means on.
// As with WriteLanguage, a missing file is not created.
TEST_F(LanguageIniTest, RussianBlockNamesOptionIsOffUnlessTheFileSaysSo) {
  EXPECT_FALSE(ReadRussianBlockNames(ProfileFile(Ini())));
  ProfileFile missing(Ini());
  EXPECT_FALSE(WriteRussianBlockNames(missing, true));
  EXPECT_FALSE(std::filesystem::exists(Ini()));

  WriteText(Ini(), "[Language]\nEng=1\nRus=0\nRom=0\n");
  EXPECT_FALSE(ReadRussianBlockNames(ProfileFile(Ini())));
  // Built after the file was written, whereas the object named missing was built when there was no
  // file.
  ProfileFile ini(Ini());
  EXPECT_TRUE(WriteRussianBlockNames(ini, true));
  EXPECT_TRUE(ReadRussianBlockNames(ProfileFile(Ini())));
  EXPECT_EQ(ReadText(Ini()), "[Language]\nEng=1\nRus=0\nRom=0\n\n[Options]\nRussianBlockNames=1\n");
  EXPECT_TRUE(WriteRussianBlockNames(ini, false));
  EXPECT_FALSE(ReadRussianBlockNames(ProfileFile(Ini())));
}

TEST(BlockNameLanguageTest, NamesFollowTheInterfaceUnlessKeptRussian) {
  struct Case {
    L language;
    bool keepRussian;
    NameLanguage expected;
  };
  const Case cases[] = {
      {L::kEnglish, false, NameLanguage::kEnglish},   {L::kRussian, false, NameLanguage::kRussian},
      {L::kRomanian, false, NameLanguage::kRomanian}, {L::kEnglish, true, NameLanguage::kRussian},
      {L::kRomanian, true, NameLanguage::kRussian},
  };
  // Before any language is applied the names are the Russian ones the windows start with.
  EXPECT_EQ(InterfaceLanguage::AtStart().BlockNames(), NameLanguage::kRussian);
  for (const Case& c : cases) {
    InterfaceLanguage state = InterfaceLanguage::AtStart();
    ApplyLanguages(state, {c.language});
    // Set after the languages are applied, so BlockNames() has to look at this flag when it is
    // called and cannot rely on a choice made in ApplyLanguages.
    state.keepRussianBlockNames = c.keepRussian;
    EXPECT_EQ(state.BlockNames(), c.expected);
  }
}

}  // namespace
}  // namespace zarvex
