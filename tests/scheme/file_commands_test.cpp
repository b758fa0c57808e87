/*
 * Checks the decisions behind opening and saving, which are made from the file name alone, then
 * the texts shown to the user and the state a new scheme is left in. These are linked: a new
 * scheme gets the very name for which saving asks for another one.
 */
#include "core/scheme/file_commands.h"

#include <gtest/gtest.h>

namespace zarvex {
namespace {

TEST(FileCommandsTest, ExtensionsDecideWhatOpenAndSaveDo) {
  struct Case {
    const char* name;
    OpenTarget open;
    SaveAction save;
  };
  // Letter case in the extension does not matter (SHM, Ico). NoName.shm asks for a name with or
  // without a folder in front, and a .sht file opens as a scheme but is refused when saving.
  const Case cases[] = {
      {"/home/u/NoName.shm", OpenTarget::kScheme, SaveAction::kAskName},
      {"NoName.shm", OpenTarget::kScheme, SaveAction::kAskName},
      {"/data/loop.SHM", OpenTarget::kScheme, SaveAction::kWrite},
      {"/tests/demo.sht", OpenTarget::kScheme, SaveAction::kRefuseTestScheme},
      {"picture.bmp", OpenTarget::kPicture, SaveAction::kRefuse},
      {"icon.Ico", OpenTarget::kPicture, SaveAction::kRefuse},
      {"shot.png", OpenTarget::kPicture, SaveAction::kRefuse},
      {"notes.txt", OpenTarget::kNothing, SaveAction::kRefuse},
      {"no-extension", OpenTarget::kNothing, SaveAction::kRefuse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyOpen(c.name), c.open) << c.name;
    EXPECT_EQ(DecideSave(c.name), c.save) << c.name;
  }
  EXPECT_TRUE(AcceptsSaveAsName("a.shm"));
  EXPECT_FALSE(AcceptsSaveAsName("a.sht"));
  // The extension begins after the last dot, so "a.b.shm" gives SHM and not B.SHM.
  EXPECT_EQ(ExtensionUpper("a.b.shm"), "SHM");
}

TEST(FileCommandsTest, TextsOfTheCommands) {
  EXPECT_EQ(MainCaption("/home/u/schemes/loop.shm"), "ZARVEX For Windows : loop.shm");
  EXPECT_EQ(OpenErrorMessage("loop.shm"),
            "Ошибка при попытке открыть файл loop.shm. Попробуйте снова. Возможно файл поврежден.");
  EXPECT_EQ(SaveErrorMessage("Disk full"), "Disk full, try again.");
}

TEST(FileCommandsTest, NewLeavesAnEmptySavedScheme) {
  Scheme s;
  s.PutCell(10, 10, 30);
  s.descriptions[1] = "x";
  s.trailerText = "t";
  s.saved = false;
  s.currentElement = 22;
  s.fileName = "a.shm";
  NewScheme(s);
  EXPECT_EQ(s.BlockCount(), 0);
  EXPECT_EQ(s.CellCode(10, 10), 0);
  EXPECT_TRUE(s.descriptions[1].empty());
  EXPECT_TRUE(s.trailerText.empty());
  // Emptying the cells must not count as a change that still needs saving.
  EXPECT_TRUE(s.saved);
  EXPECT_EQ(s.mode, SchemeMode::kFile);
  EXPECT_EQ(s.currentElement, 0);
  EXPECT_EQ(s.fileName, "NoName.shm");
}

}  // namespace
}  // namespace zarvex
