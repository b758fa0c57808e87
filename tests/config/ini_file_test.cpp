/*
 * Exercises reading and rewriting INI text, first in memory through IniFile and then on disk
 * through ProfileFile. Text is parsed, looked up without regard to case, changed and turned back
 * by Text(), which has to keep the lines the parser could not use. ProfileFile ties this to a
 * path: reads answer from what it last loaded, writes go out to the file, and Reload takes up what
 * another writer has changed.
 */
#include "core/config/ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "temp_folder.h"

namespace zarvex {
namespace {

TEST(IniFileTest, SectionAndKeyNamesCompareWithoutCase) {
  const IniFile ini = IniFile::Parse("[PATH]\nschemes=/a/\n[language]\nENG=0\n");
  EXPECT_EQ(ini.ReadString("Path", "Schemes", "ERROR"), "/a/");
  EXPECT_FALSE(ini.ReadBool("Language", "Eng", true));
  EXPECT_TRUE(ini.HasSection("LANGUAGE"));
}

// Numbers count by value, so "00" is false and "-1" is true, and the words true and false are
// taken in any case. Other text gives the fallback; "yes" appears with both fallbacks to show that
// the result follows the fallback and not the word.
TEST(IniFileTest, BooleanValues) {
  struct Case {
    std::string_view value;
    bool fallback;
    bool expected;
  };
  const Case cases[] = {
      {"1", false, true},    {"0", true, false},    {"2", false, true},     {"-1", false, true},
      {"00", true, false},   {"TRUE", false, true}, {"False", true, false}, {"yes", true, true},
      {"yes", false, false}, {"", true, true},      {"1x", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value));
    const IniFile ini = IniFile::Parse("[Language]\nEng=" + std::string(c.value) + "\n");
    EXPECT_EQ(ini.ReadBool("Language", "Eng", c.fallback), c.expected);
  }
}

TEST(IniFileTest, MissingSectionOrKeyGivesTheFallback) {
  const IniFile ini = IniFile::Parse("[Path]\nPoints=/p/\n");
  EXPECT_EQ(ini.ReadString("Path", "Schemes", "ERROR"), "ERROR");
  EXPECT_EQ(ini.ReadString("Other", "Points", "ERROR"), "ERROR");
  EXPECT_TRUE(ini.ReadBool("Language", "Rom", true));
  EXPECT_FALSE(ini.Value("Path", "Tests").has_value());
}

// Blanks inside a value stay, while the quotes around one are dropped. A second [Path] section is
// not merged into the first, so its Points key is not found.
TEST(IniFileTest, ValuesAreTrimmedAndFirstOccurrenceWins) {
  const IniFile ini = IniFile::Parse(
      "  [ Path ]  \n  Schemes =  /with blanks/  \nSchemes=/second/\nTests=\"/quoted\"\n"
      "[Path]\nPoints=/later section/\n");
  EXPECT_EQ(ini.ReadString("Path", "Schemes", ""), "/with blanks/");
  EXPECT_EQ(ini.ReadString("Path", "Tests", ""), "/quoted");
  EXPECT_EQ(ini.ReadString("Path", "Points", "none"), "none");
}

TEST(IniFileTest, DamagedAndUnknownLinesAreIgnoredAndKept) {
  const std::string text =
      "; settings\nstray line before sections\n[Path]\nthis line is damaged\n=no key\n"
      "Schemes=/s/\n[Broken\nPoints=/p/\n[Extra]\nColour=5\n";
  IniFile ini = IniFile::Parse(text);
  EXPECT_EQ(ini.ReadString("Path", "Schemes", ""), "/s/");
  // A header without its bracket is damaged, so the key after it still belongs to "Path".
  EXPECT_EQ(ini.ReadString("Path", "Points", ""), "/p/");
  // Only the value changes, in its place; the comment, the damaged lines and the unknown section
  // must come back as they were.
  ini.WriteString("Path", "Schemes", "/new/");
  EXPECT_EQ(ini.Text(),
            "; settings\nstray line before sections\n[Path]\nthis line is damaged\n=no key\n"
            "Schemes=/new/\n[Broken\nPoints=/p/\n[Extra]\nColour=5\n");
}

TEST(IniFileTest, WritingAddsKeysToTheirSectionAndSectionsAtTheEnd) {
  IniFile ini = IniFile::Parse("[Path]\nSchemes=/s/\n\n[Other]\nA=1\n");
  // The new key goes right after the last key of its section, ahead of the blank line that ends
  // it. A new section is put at the end after a blank line, and the second WriteBool then finds
  // the section made by the first.
  ini.WriteString("path", "Points", "/p/");
  ini.WriteBool("Language", "Eng", true);
  ini.WriteBool("Language", "Rus", false);
  EXPECT_EQ(ini.Text(),
            "[Path]\nSchemes=/s/\nPoints=/p/\n\n[Other]\nA=1\n\n[Language]\nEng=1\nRus=0\n");
}

TEST(IniFileTest, KeepsCrLfLineEndsAndMakesValuesOneLine) {
  IniFile ini = IniFile::Parse("[Path]\r\nSchemes=/s/\r\n");
  EXPECT_EQ(ini.ReadString("Path", "Schemes", ""), "/s/");
  // CR and LF each become one blank, which is why "a\r\nb" is stored with two. A line break kept
  // inside a value would split the entry into two lines.
  ini.WriteString("Path", "Tests", "a\r\nb");
  EXPECT_EQ(ini.Text(), "[Path]\r\nSchemes=/s/\r\nTests=a  b\r\n");
}

// The bytes D2 E5 are not valid UTF-8, which tells such text from the last two inputs. Those are
// UTF-8 already and keep their letters; only the byte order mark is removed.
TEST(IniFileTest, TextInWindows1251IsDecoded) {
  // "Тест" in Windows-1251.
  EXPECT_EQ(DecodeSettingsText("TF=\xD2\xE5\xF1\xF2"), "TF=Тест");
  EXPECT_EQ(DecodeSettingsText("\xEF\xBB\xBFTF=Тест"), "TF=Тест");
  EXPECT_EQ(DecodeSettingsText("TF=Тест"), "TF=Тест");
}

class IniProfileTest : public testing_support::TempFolderTest {};

// The test never makes the folder "sub", so the write has to create it along with the file.
TEST_F(IniProfileTest, MissingFileReadsFallbacksAndIsCreatedByAWrite) {
  ProfileFile ini(dir_ / "sub" / "ZARVEX.INI");
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadString("Path", "Schemes", "ERROR"), "ERROR");
  EXPECT_TRUE(ini.WriteString("Path", "Schemes", "/s/"));
  EXPECT_TRUE(ini.Exists());
  EXPECT_EQ(ReadText(dir_ / "sub" / "ZARVEX.INI"), "[Path]\nSchemes=/s/\n");
}

TEST_F(IniProfileTest, ReloadSeesAnotherWriter) {
  const auto path = dir_ / "ZARVEX.INI";
  WriteText(path, "[Path]\nTests=/one\n");
  ProfileFile ini(path);
  WriteText(path, "[Path]\nTests=/two\n");
  // The object loaded its contents before the second WriteText, so it still answers with the old
  // value.
  EXPECT_EQ(ini.ReadString("Path", "Tests", ""), "/one");
  ini.Reload();
  EXPECT_EQ(ini.ReadString("Path", "Tests", ""), "/two");
}

TEST_F(IniProfileTest, AFailedWriteIsReportedNotThrown) {
  // A folder standing where the file should be cannot be replaced by a file.
  std::filesystem::create_directories(dir_ / "ZARVEX.INI");
  ProfileFile ini(dir_ / "ZARVEX.INI");
  // The failure shows only in the return value. The new value is still kept in memory, as the next
  // read proves.
  EXPECT_FALSE(ini.WriteString("Path", "Tests", "/t"));
  EXPECT_EQ(ini.ReadString("Path", "Tests", ""), "/t");
}

}  // namespace
}  // namespace zarvex
