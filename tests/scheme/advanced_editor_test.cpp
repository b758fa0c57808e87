/*
 * Checks the mouse-driven editing layer against a scheme that holds one block and one arrow. A
 * typical test releases a band given in pixels, which marks cells and makes the selection active,
 * then runs a command on it and reads the scheme back. The scheme, the message recorder and the
 * undo slots are shared with the object under test, so results are read straight from them. Undo
 * works through a folder made for the running test and removed after it.
 */
#include "core/scheme/advanced_editor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;
namespace cell = testing::cell;

constexpr std::uint8_t kBlock = 30;

// A pixel inside cell (x, y), off its corner.
PixelPoint Inside(int x, int y) {
  // A cell is 21 pixels wide and 11 high, so Inside(9, 9) is (194, 102), and dividing by 21 and 11
  // gives (9, 9) again. The offsets must stay below the cell size, or the point would fall in a
  // neighbouring cell.
  return {21 * x + 5, 11 * y + 3};
}

class AdvancedEditorTest : public ::testing::Test {
 protected:
  // The folder is made before the members that keep files in it.
  static fs::path MakeFolder() {
    // The process id and the test name keep parallel runs out of each other's folder; a leftover
    // of the same name is removed first, so old files cannot enter the test.
    const fs::path dir = fs::temp_directory_path() /
                         ("zarvex-adv-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
  }
  void SetUp() override {
    // The mode has to be set before SwitchOn(), because SwitchOff() is expected to bring back the
    // mode found here.
    scheme_.mode = SchemeMode::kEdit;
    // A block at (10, 10) and an arrow at (14, 11); the band below covers cells (9, 9)..(15, 13).
    testing::SchemeBuilder(scheme_).Put(10, 10, kBlock).Put(14, 11, cell::kArrowRight);
    adv_.SwitchOn();
  }
  void TearDown() override { fs::remove_all(dir_); }

  SelectedItems SelectAround() { return adv_.ReleaseBand(Inside(9, 9), Inside(15, 13)); }
  // The band moved so that its top-left cell becomes (x, y).
  static PixelRect DropAt(int x, int y) {
    // This rectangle is 195 by 47 pixels while the selected band is 126 by 44, so the expected
    // cells follow from the top-left corner alone.
    return {21 * x + 5, 11 * y + 3, 21 * x + 200, 11 * y + 50};
  }

  // Members are built in this order: undo_ needs the folder, and adv_ is handed the four objects
  // declared just above it.
  fs::path dir_ = MakeFolder();
  Scheme scheme_;
  ScriptedUi ui_;
  Editor editor_{scheme_, ui_};
  UndoSlots undo_{dir_};
  AdvancedEditor adv_{scheme_, ui_, editor_, undo_};
};

TEST_F(AdvancedEditorTest, BandSelectsCellsAndOutlinesItsItems) {
  const SelectedItems items = SelectAround();
  EXPECT_TRUE(adv_.SelectionActive());
  EXPECT_EQ(scheme_.marked, (CellArea{9, 9, 15, 13}));
  ASSERT_EQ(items.blocks.size(), 1U);
  // Items are reported by the top-left pixel of their cell: 21 * 10 and 11 * 10 for the block, 21
  // * 14 and 11 * 11 for the arrow.
  EXPECT_EQ(items.blocks[0], (PixelPoint{210, 110}));
  ASSERT_EQ(items.elements.size(), 1U);
  EXPECT_EQ(items.elements[0], (PixelPoint{294, 121}));
}

TEST_F(AdvancedEditorTest, ClickMovesTheCursorAndSelectsNothing) {
  const SelectedItems items = adv_.ReleaseBand(Inside(20, 30), Inside(20, 30));
  EXPECT_FALSE(items.Any());
  EXPECT_FALSE(adv_.SelectionActive());
  EXPECT_TRUE(scheme_.marked.Empty());
  EXPECT_EQ(scheme_.cursor, (CellPos{20, 30}));
}

TEST_F(AdvancedEditorTest, BandWithoutHeightSelectsNothing) {
  EXPECT_TRUE(BandToArea({100, 50, 300, 50}).Empty());
  // Pixels 3 and 2 divide down to cell 0, which is raised to 1 because cells count from 1; 30 / 21
  // gives 1 and 30 / 11 gives 2.
  EXPECT_EQ(BandToArea({3, 2, 30, 30}), (CellArea{1, 1, 1, 2}));
}

TEST_F(AdvancedEditorTest, DragStraightRightOpensTheDropMenu) {
  const PixelRect band{100, 50, 300, 150};
  // Movement along one axis is enough, 60 pixels right or 10 down; an unchanged rectangle is no
  // drop.
  EXPECT_TRUE(DropMoved(band, {160, 50, 360, 150}));
  EXPECT_TRUE(DropMoved(band, {100, 60, 300, 160}));
  EXPECT_FALSE(DropMoved(band, band));
}

TEST_F(AdvancedEditorTest, DropCopiesOrMovesAndCanBeUndone) {
  struct Case {
    bool move;
    int blocks;
    std::uint8_t sourceArrow;
  };
  // The second case reuses the same scheme, so it depends on the undo at the end of the first.
  for (const Case c : {Case{false, 2, cell::kArrowRight}, Case{true, 1, 0}}) {
    SelectAround();
    adv_.Drop(DropAt(40, 30), c.move);
    // The block lay one cell in from the band's corner, the arrow five right and two down, hence
    // (41, 31) and (45, 32).
    EXPECT_TRUE(scheme_.IsBlockAnchor(41, 31));
    EXPECT_EQ(scheme_.CellCode(45, 32), cell::kArrowRight);
    EXPECT_EQ(scheme_.BlockCount(), c.blocks);
    EXPECT_EQ(scheme_.CellCode(14, 11), c.sourceArrow);
    EXPECT_TRUE(scheme_.marked.Empty());
    EXPECT_FALSE(adv_.SelectionActive());
    // One undo takes back the whole drop, including the source that a move has emptied.
    ASSERT_TRUE(undo_.Undo(scheme_));
    EXPECT_EQ(scheme_.BlockCount(), 1);
    EXPECT_TRUE(scheme_.IsBlockAnchor(10, 10));
    EXPECT_EQ(scheme_.CellCode(14, 11), cell::kArrowRight);
    EXPECT_EQ(scheme_.CellCode(41, 31), 0);
  }
}

TEST_F(AdvancedEditorTest, DeleteEmptiesTheSelection) {
  SelectAround();
  adv_.Delete();
  EXPECT_EQ(scheme_.BlockCount(), 0);
  EXPECT_EQ(scheme_.CellCode(14, 11), 0);
  ASSERT_TRUE(undo_.Undo(scheme_));
  EXPECT_EQ(scheme_.BlockCount(), 1);
}

TEST_F(AdvancedEditorTest, CutAndPasteAreUndoneOneAtATime) {
  SelectAround();
  adv_.Cut();
  EXPECT_EQ(scheme_.BlockCount(), 0);
  EXPECT_TRUE(adv_.ClipboardFilled());
  adv_.Paste({50, 50});
  // The block file keeps positions relative to the band's top-left cell (9, 9).
  EXPECT_TRUE(scheme_.IsBlockAnchor(51, 51));
  EXPECT_EQ(scheme_.CellCode(55, 52), cell::kArrowRight);
  // The first undo takes back the paste and leaves the cut scheme; the second restores the source
  // and uses up the last snapshot.
  ASSERT_TRUE(undo_.Undo(scheme_));
  EXPECT_EQ(scheme_.BlockCount(), 0);
  ASSERT_TRUE(undo_.Undo(scheme_));
  EXPECT_TRUE(scheme_.IsBlockAnchor(10, 10));
  EXPECT_FALSE(undo_.UndoEnabled());
}

TEST_F(AdvancedEditorTest, CopyThenPasteKeepsTheSource) {
  SelectAround();
  adv_.Copy();
  adv_.Paste({30, 60});
  EXPECT_EQ(scheme_.BlockCount(), 2);
  EXPECT_TRUE(scheme_.IsBlockAnchor(10, 10));
  EXPECT_TRUE(scheme_.IsBlockAnchor(31, 61));
}

TEST_F(AdvancedEditorTest, PasteWithoutClipboardOnlySnapshots) {
  adv_.Paste({50, 50});
  // The snapshot is taken even though nothing is pasted, so an undo step exists with no change
  // behind it.
  EXPECT_TRUE(undo_.UndoEnabled());
  EXPECT_EQ(scheme_.BlockCount(), 1);
  EXPECT_EQ(scheme_.CellCode(51, 51), 0);
}

TEST_F(AdvancedEditorTest, ClearScreenAsksNothingAndCanBeUndone) {
  adv_.ClearScreenNow();
  EXPECT_EQ(scheme_.BlockCount(), 0);
  EXPECT_TRUE(ui_.Messages().empty());
  ASSERT_TRUE(undo_.Undo(scheme_));
  EXPECT_EQ(scheme_.BlockCount(), 1);
}

TEST_F(AdvancedEditorTest, BlockFilesOnlyWithTheSchemeExtension) {
  SelectAround();
  adv_.WriteBlockFileCommand(dir_ / "part.txt");
  EXPECT_FALSE(fs::exists(dir_ / "part.txt"));
  adv_.WriteBlockFileCommand(dir_ / "part.shm");
  ASSERT_TRUE(fs::exists(dir_ / "part.shm"));
  adv_.ReadBlockFileCommand(dir_ / "part.shm", {60, 20});
  EXPECT_TRUE(scheme_.IsBlockAnchor(61, 21));
  EXPECT_EQ(scheme_.currentElement, 0);
  adv_.ReadBlockFileCommand(dir_ / "missing.shm", {60, 40});
  // One error in total: the missing file posts it, and the refused .txt write has posted none.
  EXPECT_EQ(ui_.Texts(ScriptedUi::Message::Kind::kError).size(), 1U);
  ASSERT_TRUE(undo_.Undo(scheme_));  // the failed read changed nothing
  // The failed read used up a snapshot of its own, so this second undo is the one that removes the
  // block read in at (61, 21).
  ASSERT_TRUE(undo_.Undo(scheme_));
  EXPECT_EQ(scheme_.BlockCount(), 1);
}

TEST_F(AdvancedEditorTest, SwitchingOffRestoresTheMode) {
  EXPECT_EQ(scheme_.mode, SchemeMode::kAdvancedEditor);
  SelectAround();
  adv_.SwitchOff();
  EXPECT_EQ(scheme_.mode, SchemeMode::kEdit);
  EXPECT_TRUE(scheme_.marked.Empty());
}

}  // namespace
}  // namespace zarvex
