/*
 * Sends key events or direct steps to the keyboard editor over a scheme drawn beforehand, then
 * reads back cells, cursor, viewport and bank. The shape of a line cell depends on the previous
 * key as well as the current one, so the line tests set previousKey together with the cursor.
 * Loops that draw into the shared scheme clear it first. The bank is tested both through the
 * editor, opened with Tab(), and as an object of its own.
 */
#include "core/scheme/editor.h"

#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex {
namespace {

using testing::SchemeBuilder;
namespace cell = testing::cell;

constexpr std::uint8_t kBlock = 30;  // any large block kind

class EditorTest : public ::testing::Test {
 protected:
  // Press() needs an editor mode: in kRun the editor refuses even an arrow key.
  EditorTest() { scheme_.mode = SchemeMode::kEdit; }

  // Expects the key to be taken, so a test of refused keys has to call Key() itself. With the
  // arrows, Shift draws, Num Lock chooses how lines cross, Scroll Lock turns drawing into erasing,
  // and Ctrl moves by a whole view.
  void Press(int virtualKey, bool shift = false, bool numLock = false, bool scrollLock = false,
             bool ctrl = false) {
    KeyEvent e;
    e.virtualKey = virtualKey;
    e.shift = shift;
    e.ctrl = ctrl;
    e.numLock = numLock;
    e.scrollLock = scrollLock;
    EXPECT_TRUE(editor_.Key(e));
  }
  void Line(int virtualKey, int times, bool numLock = false, bool scrollLock = false) {
    for (int i = 0; i < times; ++i)
      Press(virtualKey, true, numLock, scrollLock);
  }
  // Starts a line at (x, y) as if the previous step had gone right.
  void StartAt(int x, int y) {
    // Both values are needed for a predictable first cell: right followed by right gives a
    // horizontal piece, right followed by down gives a corner.
    scheme_.cursor = {x, y};
    editor_.previousKey = EditorKey::kRight;
  }

  Scheme scheme_;
  ScriptedUi ui_;
  Editor editor_{scheme_, ui_};
  SchemeBuilder draw_{scheme_};
};

TEST_F(EditorTest, ShiftArrowsDrawALineWithACorner) {
  StartAt(10, 20);
  Line(key::kRight, 3);
  Line(key::kDown, 2);
  // A step writes the cell it leaves. The first Down leaves (13, 20), which was entered from the
  // left, so that cell joins left and bottom; the second leaves (13, 21) as a straight piece, and
  // (13, 22) under the cursor is still empty.
  EXPECT_EQ(scheme_.CellCode(10, 20), cell::kHorizontal);
  EXPECT_EQ(scheme_.CellCode(11, 20), cell::kHorizontal);
  EXPECT_EQ(scheme_.CellCode(12, 20), cell::kHorizontal);
  EXPECT_EQ(scheme_.CellCode(13, 20), cell::kBottomLeft);
  EXPECT_EQ(scheme_.CellCode(13, 21), cell::kVertical);
  EXPECT_EQ(scheme_.cursor, (CellPos{13, 22}));
  EXPECT_EQ(scheme_.CellCode(13, 22), 0);
  EXPECT_FALSE(scheme_.saved);
}

TEST_F(EditorTest, PlainArrowsOnlyMoveTheCursor) {
  StartAt(10, 20);
  Press(key::kRight);
  Press(key::kDown);
  EXPECT_EQ(scheme_.cursor, (CellPos{11, 21}));
  EXPECT_EQ(scheme_.CellCode(10, 20), 0);
  EXPECT_EQ(scheme_.CellCode(11, 20), 0);
  EXPECT_EQ(editor_.previousKey, EditorKey::kDown);
}

TEST_F(EditorTest, LineAcrossAVerticalLineCrossesByNumLock) {
  struct Case {
    bool numLock;
    std::uint8_t crossing;
  };
  // Four steps from column 12 pass over column 15 and stop at 16. Num Lock on gives the crossing,
  // code 11; off gives the junction, code 12.
  for (const Case c : {Case{true, 11}, Case{false, 12}}) {
    scheme_.ClearScheme();
    draw_.VLine(15, 18, 22);
    StartAt(12, 20);
    Line(key::kRight, 4, c.numLock);
    EXPECT_EQ(scheme_.CellCode(14, 20), cell::kHorizontal);
    EXPECT_EQ(scheme_.CellCode(15, 20), c.crossing) << "Num Lock " << c.numLock;
    EXPECT_EQ(scheme_.CellCode(15, 19), cell::kVertical);
    EXPECT_EQ(scheme_.CellCode(15, 21), cell::kVertical);
    EXPECT_EQ(scheme_.cursor, (CellPos{16, 20}));
  }
}

TEST_F(EditorTest, LineUpIntoAHorizontalLineMakesAJunction) {
  draw_.HLine(8, 12, 10);
  scheme_.cursor = {10, 12};
  editor_.previousKey = EditorKey::kUp;
  // The two steps leave (10, 12) and (10, 11), which become vertical pieces, and end on the
  // horizontal line. That cell is joined on arrival, without a further step.
  Line(key::kUp, 2);
  // Entered from below: left, right and bottom joined.
  EXPECT_EQ(scheme_.CellCode(10, 10), cell::kJunctionLeftRightBottom);
  EXPECT_EQ(scheme_.CellCode(10, 11), cell::kVertical);
  EXPECT_EQ(scheme_.CellCode(10, 12), cell::kVertical);
}

TEST_F(EditorTest, LineEraserEmptiesTheCellsItPasses) {
  draw_.HLine(10, 14, 20);
  StartAt(10, 20);
  Line(key::kRight, 4, false, /*scrollLock=*/true);
  // Four steps leave columns 10 to 13 and end on 14, and the cell under the cursor must be empty
  // as well.
  for (int x = 10; x <= 14; ++x)
    EXPECT_EQ(scheme_.CellCode(x, 20), 0) << x;
}

TEST_F(EditorTest, LineIntoABlockEndsWithAnArrowWhenAutomatic) {
  struct Case {
    bool automatic;
    std::uint8_t beforeBlock;
  };
  for (const Case c : {Case{true, cell::kArrowRight}, Case{false, cell::kHorizontal}}) {
    scheme_.ClearScheme();
    draw_.Put(20, 19, kBlock);
    editor_.automaticArrows = c.automatic;
    StartAt(17, 20);
    // The block's left column is 20, so the third step enters it from column 19. That cell is the
    // one that differs between the cases; the block is still there with the cursor on its edge.
    Line(key::kRight, 3);
    EXPECT_EQ(scheme_.CellCode(17, 20), cell::kHorizontal);
    EXPECT_EQ(scheme_.CellCode(18, 20), cell::kHorizontal);
    EXPECT_EQ(scheme_.CellCode(19, 20), c.beforeBlock) << "automatic " << c.automatic;
    EXPECT_EQ(scheme_.BlockCount(), 1);
    EXPECT_EQ(scheme_.cursor, (CellPos{20, 20}));
  }
}

TEST_F(EditorTest, LineUpIntoABlockGetsAnUpArrow) {
  draw_.Put(30, 10, kBlock);
  scheme_.cursor = {31, 15};
  editor_.previousKey = EditorKey::kUp;
  // The block covers rows 10 to 12, so the third step leaves row 13 and enters it. automaticArrows
  // is not set here, so the test relies on a new editor having it on.
  Line(key::kUp, 3);
  EXPECT_EQ(scheme_.CellCode(31, 15), cell::kVertical);
  EXPECT_EQ(scheme_.CellCode(31, 14), cell::kVertical);
  EXPECT_EQ(scheme_.CellCode(31, 13), cell::kArrowUp);
}

TEST_F(EditorTest, SpaceTakesTheElementAndEnterPutsIt) {
  draw_.Put(10, 10, kBlock);
  // This cell lies inside the block but is not its anchor; Space must find the block all the same.
  scheme_.cursor = {11, 12};
  Press(key::kSpace);
  EXPECT_EQ(scheme_.currentElement, kBlock);
  editor_.MoveCursorTo(40, 40);
  Press(key::kEnter);
  EXPECT_EQ(scheme_.BlockCount(), 2);
  EXPECT_TRUE(scheme_.IsBlockAnchor(40, 40));
  EXPECT_FALSE(scheme_.saved);
}

TEST_F(EditorTest, CursorStaysInRangeAndFollowsTheView) {
  struct Case {
    CellPos from;
    int virtualKey;
    bool ctrl;
    Viewport view;
    CellPos to;
    int scrollX;
    int scrollY;
  };
  const Viewport whole;                  // 1890 by 990 at the origin
  const Viewport small{0, 0, 630, 330};  // 30 by 30 cells
  const Viewport shifted{210, 110, 630, 330};
  // Cells are 21 by 11 pixels and the cursor is held to 1..88. The view scrolls just far enough to
  // show pixels 21 * (x - 1) to 21 * (x + 3), and the same with 11 for rows. Column 30 reaches
  // 693, so a view 630 wide scrolls to 63; column 4 begins at 63, so a view at 105 comes back to
  // 63. Paging moves by the view's size: 330 / 11 = 30 rows, from 50 to 20.
  const Case cases[] = {
      {{1, 1}, key::kLeft, false, whole, {1, 1}, 0, 0},
      {{1, 1}, key::kUp, false, whole, {1, 1}, 0, 0},
      {{88, 88}, key::kRight, false, whole, {88, 88}, 21, 11},
      {{88, 88}, key::kDown, false, whole, {88, 88}, 21, 11},
      {{5, 88}, key::kPageDown, false, whole, {5, 88}, 0, 11},
      {{5, 80}, key::kPageDown, false, whole, {5, 88}, 0, 11},
      {{5, 50}, key::kPageUp, false, small, {5, 20}, 0, 0},
      {{5, 1}, key::kPageUp, false, small, {5, 1}, 0, 0},
      {{5, 50}, key::kUp, true, small, {5, 20}, 0, 0},  // Ctrl+Up pages up
      {{20, 20}, key::kHome, false, shifted, {11, 11}, 210, 110},
      {{1, 1}, key::kEnd, false, small, {27, 27}, 0, 0},
      {{80, 5}, key::kRight, true, small, {88, 5}, 1281, 0},  // a screen right, held at 88
      {{10, 5}, key::kLeft, true, small, {1, 5}, 0, 0},
      {{29, 5}, key::kRight, false, small, {30, 5}, 63, 0},  // the cursor area reaches the edge
      {{5, 5}, key::kLeft, false, {105, 0, 630, 330}, {4, 5}, 63, 0},
  };
  for (const Case& c : cases) {
    scheme_.cursor = c.from;
    editor_.viewport = c.view;
    Press(c.virtualKey, false, false, false, c.ctrl);
    EXPECT_EQ(scheme_.cursor, c.to) << c.from.x << "," << c.from.y << " key " << c.virtualKey;
    EXPECT_EQ(editor_.viewport.scrollX, c.scrollX) << c.from.x << " key " << c.virtualKey;
    EXPECT_EQ(editor_.viewport.scrollY, c.scrollY) << c.from.y << " key " << c.virtualKey;
  }
}

TEST_F(EditorTest, CopyReplacesTheWholeTargetRectangle) {
  struct Case {
    EditorCommand command;
    int blocksAfter;
    std::uint8_t sourceArrow;
  };
  for (const Case c :
       {Case{EditorCommand::kCopy, 2, cell::kArrowRight}, Case{EditorCommand::kMove, 1, 0}}) {
    scheme_.ClearScheme();
    draw_.Put(10, 10, cell::kArrowRight).Put(12, 12, kBlock);  // anchored inside, sticking out
    draw_.Put(41, 41, kBlock);  // under empty source cells of the target
    // Both corners of the mark and the target are taken from the cursor, so it has to be placed
    // before each step.
    scheme_.cursor = {10, 10};
    editor_.Step(EditorKey::kNone, EditorCommand::kMarkBegin);
    scheme_.cursor = {14, 14};
    editor_.Step(EditorKey::kNone, EditorCommand::kMarkEnd);
    scheme_.cursor = {40, 40};
    editor_.Step(EditorKey::kNone, c.command);
    EXPECT_EQ(scheme_.CellCode(40, 40), cell::kArrowRight);
    // The target is 30 cells further on, so (41, 41) receives the empty source cell (11, 11):
    // empty cells overwrite too.
    EXPECT_EQ(scheme_.CellCode(41, 41), 0) << "the block under the target is gone";
    EXPECT_TRUE(scheme_.IsBlockAnchor(42, 42));
    EXPECT_EQ(scheme_.CellCode(44, 44), kBlock) << "the copied block is whole";
    // Two blocks exist at the start. A copy loses the one under the target and gains one, which
    // makes two again; a move also loses its source, which leaves one.
    EXPECT_EQ(scheme_.BlockCount(), c.blocksAfter);
    EXPECT_EQ(scheme_.CellCode(10, 10), c.sourceArrow);
    EXPECT_EQ(scheme_.marked, (CellArea{40, 40, 44, 44}));
  }
}

TEST_F(EditorTest, CopyOfAnEmptyMarkedAreaDoesNothing) {
  draw_.Put(41, 41, kBlock);
  scheme_.marked = CellArea{};
  scheme_.cursor = {40, 40};
  editor_.Step(EditorKey::kNone, EditorCommand::kCopy);
  EXPECT_EQ(scheme_.BlockCount(), 1);
  // Drawing through the builder leaves saved true, so a false here could only come from the copy
  // command.
  EXPECT_TRUE(scheme_.saved);
}

TEST_F(EditorTest, DeleteEmptiesTheMarkedArea) {
  draw_.Put(10, 10, kBlock).HLine(13, 20, 11);
  scheme_.marked = {10, 10, 14, 12};
  editor_.Step(EditorKey::kNone, EditorCommand::kDelete);
  EXPECT_EQ(scheme_.BlockCount(), 0);
  // Column 14 is the last one marked, so the line loses that cell and keeps column 15.
  EXPECT_EQ(scheme_.CellCode(14, 11), 0);
  EXPECT_EQ(scheme_.CellCode(15, 11), cell::kHorizontal);
  // The right column 9 lies before the left column 10, so the area spans no columns while its
  // top-left corner stays at (10, 10).
  EXPECT_EQ(scheme_.marked, (CellArea{10, 10, 9, 10}));
}

TEST_F(EditorTest, ClearScreenAsksFirst) {
  for (const bool yes : {true, false}) {
    scheme_.ClearScheme();
    draw_.Put(80, 80, kBlock).Put(3, 3, cell::kVertical);
    scheme_.errorCells = {{3, 3}};
    scheme_.fileName = "loop.shm";
    // The answer must be queued before the step, because the question is asked during that call.
    ui_.QueueConfirm(yes);
    editor_.Step(EditorKey::kNone, EditorCommand::kClearScreen);
    EXPECT_EQ(scheme_.BlockCount(), yes ? 0 : 1);
    // This cell belongs to the block anchored at (80, 80), so the check covers the block's body
    // and not just its anchor.
    EXPECT_EQ(scheme_.CellCode(82, 82), yes ? 0 : kBlock);
    EXPECT_EQ(scheme_.CellCode(3, 3), yes ? 0 : cell::kVertical);
    EXPECT_EQ(scheme_.errorCells.empty(), yes);
    EXPECT_EQ(scheme_.fileName, "loop.shm");
  }
  EXPECT_EQ(ui_.Texts(ScriptedUi::Message::Kind::kConfirm).back(), kClearScreenQuestion);
}

TEST_F(EditorTest, KeysOutsideTheEditorsModesAreNotTaken) {
  scheme_.mode = SchemeMode::kRun;
  KeyEvent e;
  e.virtualKey = key::kRight;
  EXPECT_FALSE(editor_.Key(e));
  scheme_.mode = SchemeMode::kEdit;
  e.virtualKey = key::kTab;
  // Key() leaves Tab alone even in edit mode; the bank tests below call Tab() directly.
  EXPECT_FALSE(editor_.Key(e));
  EXPECT_EQ(scheme_.cursor, (CellPos{1, 1}));
}

TEST_F(EditorTest, LastBlockOfTheBigBankByKeyboard) {
  editor_.Tab();
  EXPECT_EQ(scheme_.mode, SchemeMode::kBank);
  EXPECT_FALSE(editor_.bank.big);
  editor_.Tab();
  EXPECT_TRUE(editor_.bank.big);
  // More presses than needed: the row stops at 39 and the column at 2. Codes run on from 22, three
  // to a row, so the place reached is 22 + 3 * 39 + 2 = 141.
  for (int i = 0; i < 45; ++i)
    Press(key::kDown);
  for (int i = 0; i < 4; ++i)
    Press(key::kRight);
  EXPECT_EQ(editor_.bank.large, (Bank::Position{39, 2}));
  Press(key::kEnter);
  EXPECT_EQ(scheme_.currentElement, 141);
  EXPECT_EQ(scheme_.mode, SchemeMode::kEdit);
}

TEST_F(EditorTest, BigBankPagesAndKeepsTheRowInView) {
  editor_.Tab();
  editor_.Tab();
  editor_.bank.bigViewHeight = 410;  // ten rows a page
  Press(key::kPageDown);
  EXPECT_EQ(editor_.bank.large.row, 10);
  // Row 10 must be visible down to 40 * 10 + 50 = 450, so a view 410 high scrolls to 40.
  EXPECT_EQ(editor_.bank.bigScroll, 40 * 10 - 410 + 50);
  // These presses reach rows 20 and 30, then stay at the last row, 39. The three pages up that
  // follow give 29, 19 and 9.
  for (int i = 0; i < 5; ++i)
    Press(key::kPageDown);
  EXPECT_EQ(editor_.bank.large.row, 39);
  Press(key::kPageUp);
  Press(key::kPageUp);
  Press(key::kPageUp);
  EXPECT_EQ(editor_.bank.large.row, 9);
  // Moving up, the scroll follows the top of the row instead of its bottom: 362 for row 9.
  EXPECT_EQ(editor_.bank.bigScroll, 40 * 9 + 2);
}

TEST(BankTest, SmallBankStaysOnValidPlaces) {
  struct Case {
    Bank::Position from;
    EditorKey key;
    Bank::Position to;
  };
  // The first two rows hold nine places and the last row four, columns 0 to 3. Down from (1, 5)
  // therefore has no place to land on and stays, while Down from (1, 3) reaches (2, 3).
  const Case cases[] = {
      {{0, 0}, EditorKey::kUp, {0, 0}},    {{0, 0}, EditorKey::kLeft, {0, 0}},
      {{0, 8}, EditorKey::kRight, {0, 8}}, {{0, 8}, EditorKey::kDown, {1, 8}},
      {{1, 5}, EditorKey::kDown, {1, 5}},  {{1, 3}, EditorKey::kDown, {2, 3}},
      {{2, 3}, EditorKey::kRight, {2, 3}}, {{2, 3}, EditorKey::kDown, {2, 3}},
      {{2, 0}, EditorKey::kUp, {1, 0}},
  };
  for (const Case& c : cases) {
    Bank bank;
    bank.small = c.from;
    bank.Step(c.key);
    EXPECT_EQ(bank.small, c.to) << c.from.row << "," << c.from.column;
  }
}

TEST(BankTest, ClicksHitTheElementsUnderThem) {
  struct Case {
    bool big;
    int x;
    int y;
    std::optional<std::uint8_t> code;
  };
  // Big places are 70 by 40 pixels starting at (5, 10), small ones 25 by 15 starting at (3, 11).
  // The small click at (213, 31) falls in row 1, column 8, which is 9 * 1 + 8 = 17; the one at
  // (78, 41) falls in row 2, column 3, which is 21.
  const Case cases[] = {
      {true, 5 + 140 + 30, 10 + 1560 + 20, 141},  // the last block
      {true, 5, 10, 22},
      {true, 5 + 210, 10, std::nullopt},   // right of the third column
      {true, 5, 10 + 1600, std::nullopt},  // below the fortieth row
      {false, 3 + 200 + 10, 11 + 15 + 5, 17},
      {false, 3 + 75, 41, 21},
      {false, 3 + 100, 41, std::nullopt},  // the short last row
  };
  for (const Case& c : cases) {
    const auto hit = c.big ? Bank::HitBig(c.x, c.y) : Bank::HitSmall(c.x, c.y);
    // This has to end the test on a mismatch, because a hit without an expected code would read an
    // empty optional below.
    ASSERT_EQ(hit.has_value(), c.code.has_value()) << c.x << "," << c.y;
    if (hit) {
      EXPECT_EQ(c.big ? Bank::BigCode(*hit) : Bank::SmallCode(*hit), *c.code);
    }
  }
}

}  // namespace
}  // namespace zarvex
