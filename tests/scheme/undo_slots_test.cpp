/*
 * Checks that undo and redo step through scheme snapshots kept as files. A change is made by
 * calling Snapshot first and editing second, so a snapshot holds the state before the change. Undo
 * and Redo then load a neighbouring state into the same scheme, and return false when there is
 * none. Progress is read off the grid as the length of the run of arrows in row 1.
 */
#include "core/scheme/undo_slots.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/scheme/scheme_file.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;

class UndoSlotsTest : public ::testing::Test {
 protected:
  // The folder is made before the members that keep files in it.
  static fs::path MakeFolder() {
    const fs::path dir = fs::temp_directory_path() /
                         ("zarvex-undo-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Change number n draws an arrow at (n, 1): the state after n changes has arrows at 1..n.
  void Change(int n) {
    slots_.Snapshot(scheme_);
    scheme_.PutCell(n, 1, 1);
  }
  // How many changes the scheme shows.
  static int Changes(const Scheme& s) {
    int n = 0;
    while (s.CellCode(n + 1, 1) == 1)
      ++n;
    return n;
  }
  int ChangesInSlot(int index) const {
    Scheme s;
    ReadScheme(s, slots_.SlotPath(index));
    return Changes(s);
  }

  // Members are initialised in the order declared, before SetUp would run, so the folder is made
  // here and dir_ must stay above slots_.
  fs::path dir_ = MakeFolder();
  Scheme scheme_;
  UndoSlots slots_{dir_};
};

TEST_F(UndoSlotsTest, SlotNamesAreTheTemporaryFileNames) {
  EXPECT_EQ(UndoSlots::SlotName(0), "~QozTmp0.tmp");
  EXPECT_EQ(UndoSlots::SlotName(9), "~QozTmp9.tmp");
  EXPECT_EQ(slots_.ClipboardPath(), dir_ / "~QozTmpC.tmp");
  EXPECT_FALSE(slots_.UndoEnabled());
  EXPECT_FALSE(slots_.RedoEnabled());
}

TEST_F(UndoSlotsTest, UndoAfterOneChangeAndRedoAgain) {
  Change(1);
  EXPECT_TRUE(slots_.UndoEnabled());
  EXPECT_FALSE(slots_.RedoEnabled());
  ASSERT_TRUE(slots_.Undo(scheme_));
  EXPECT_EQ(Changes(scheme_), 0);
  EXPECT_FALSE(slots_.UndoEnabled());
  EXPECT_TRUE(slots_.RedoEnabled());
  EXPECT_FALSE(slots_.Undo(scheme_));
  EXPECT_EQ(Changes(scheme_), 0);
  // The state after change 1 was never passed to Snapshot, so Undo itself has to keep it for this
  // Redo.
  ASSERT_TRUE(slots_.Redo(scheme_));
  EXPECT_EQ(Changes(scheme_), 1);
  EXPECT_TRUE(slots_.UndoEnabled());
  EXPECT_FALSE(slots_.RedoEnabled());
  EXPECT_FALSE(slots_.Redo(scheme_));
}

TEST_F(UndoSlotsTest, TenChangesKeepNineSlots) {
  // The ten snapshots are of states 0 to 9. State 0 is dropped, so nine undos lead from state 10
  // back to 1, not to 0, and nine redos return to 10.
  for (int n = 1; n <= 10; ++n)
    Change(n);
  // Slot k holds the state before change k + 1 once the oldest has been dropped.
  for (int k = 1; k <= UndoSlots::kSlots; ++k)
    EXPECT_EQ(ChangesInSlot(k), k) << "slot " << k;
  EXPECT_FALSE(fs::exists(dir_ / "~QozTmp10.tmp"));
  for (int expected = 9; expected >= 1; --expected) {
    ASSERT_TRUE(slots_.Undo(scheme_));
    EXPECT_EQ(Changes(scheme_), expected);
  }
  EXPECT_FALSE(slots_.UndoEnabled());
  EXPECT_FALSE(slots_.Undo(scheme_));
  for (int expected = 2; expected <= 10; ++expected) {
    ASSERT_TRUE(slots_.Redo(scheme_));
    EXPECT_EQ(Changes(scheme_), expected);
  }
  EXPECT_FALSE(slots_.RedoEnabled());
}

TEST_F(UndoSlotsTest, AChangeAfterUndoDropsTheNewerStates) {
  Change(1);
  Change(2);
  Change(3);
  ASSERT_TRUE(slots_.Undo(scheme_));
  ASSERT_TRUE(slots_.Undo(scheme_));
  EXPECT_EQ(Changes(scheme_), 1);
  // The snapshot of state 1 makes the old states 2 and 3 unreachable. The new change lies outside
  // row 1, so Changes stays at 1 and cell (40, 40) tells the two states apart.
  slots_.Snapshot(scheme_);
  scheme_.PutCell(40, 40, 6);  // a different second change
  EXPECT_FALSE(slots_.RedoEnabled());
  ASSERT_TRUE(slots_.Undo(scheme_));
  EXPECT_EQ(Changes(scheme_), 1);
  EXPECT_EQ(scheme_.CellCode(40, 40), 0);
  ASSERT_TRUE(slots_.Undo(scheme_));
  EXPECT_EQ(Changes(scheme_), 0);
  EXPECT_FALSE(slots_.Undo(scheme_));
  ASSERT_TRUE(slots_.Redo(scheme_));
  ASSERT_TRUE(slots_.Redo(scheme_));
  EXPECT_EQ(Changes(scheme_), 1);
  EXPECT_EQ(scheme_.CellCode(40, 40), 6);
  EXPECT_FALSE(slots_.Redo(scheme_));
}

TEST_F(UndoSlotsTest, DescriptionsTravelWithTheirSnapshot) {
  for (int n = 1; n <= 10; ++n) {
    Change(n);
    // Set after Change has taken its snapshot, so the text belongs to state n. Alternating it
    // makes neighbouring slots differ: a descriptions file left from another state would show in
    // an odd slot.
    scheme_.descriptions[1] = n % 2 == 0 ? "even" : "";
  }
  // Slot k holds the state of k changes, described only when k is even.
  for (int k = 1; k <= UndoSlots::kSlots; ++k) {
    Scheme s;
    ReadScheme(s, slots_.SlotPath(k));
    EXPECT_EQ(s.descriptions[1], k % 2 == 0 ? "even" : "") << "slot " << k;
  }
}

TEST_F(UndoSlotsTest, ExitLeavesTheFolderEmpty) {
  // Set before the first change, so the snapshots have descriptions files beside them, and those
  // must go as well as the clipboard.
  scheme_.descriptions[1] = "kept beside";
  for (int n = 1; n <= 3; ++n)
    Change(n);
  slots_.Undo(scheme_);
  WriteBlockFile(scheme_, slots_.ClipboardPath(), {1, 1, 3, 1});
  slots_.RemoveFiles();
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace zarvex
