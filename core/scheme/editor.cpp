/*
 * Applies keyboard steps and block commands to the scheme at its cursor. Key translates an event,
 * stores the line settings it carries and, depending on the scheme's mode, passes the key to Step
 * for the grid or to BankStep for the bank. Step runs the commands that precede the move, then the
 * key, then the commands that use the new cursor position. LineStep does the moving and, in line
 * mode, updates the cell left and the cell entered, for which it needs the key of the step before.
 * Single cells are changed through Put, which marks the scheme unsaved.
 */
#include "core/scheme/editor.h"

#include <algorithm>

#include "core/blocks/payload.h"
#include "core/scheme/copy_area.h"
#include "core/scheme/editor_tables.h"
#include "core/scheme/file_commands.h"
#include "core/scheme/scheme_file.h"

namespace zarvex {
namespace {

// The cursor covers a square of three cells by three, starting at its position and reaching right
// and down.
constexpr int kCursorCells = 3;

std::uint8_t ArrowFor(EditorKey key) {
  switch (key) {
    case EditorKey::kRight:
      return 1;
    case EditorKey::kLeft:
      return 2;
    case EditorKey::kUp:
      return 3;
    default:
      return 4;
  }
}

bool MovesCursor(EditorKey key) {
  switch (key) {
    case EditorKey::kNone:
    case EditorKey::kEnter:
    case EditorKey::kEscape:
    case EditorKey::kSpace:
      return false;
    default:
      return true;
  }
}

bool IsSchemeName(const std::filesystem::path& file) {
  return ExtensionUpper(file.filename().string()) == "SHM";
}

}  // namespace

void Editor::Start() {
  RedrawCursor();
}

bool Editor::Key(const KeyEvent& event) {
  const std::optional<KeyStep> step = TranslateKey(event);
  if (!step) return false;
  lineMode = step->lineMode;
  crossing = event.numLock ? kCrossingWithoutConnection : kJunction;
  lineEraser = event.scrollLock;
  if (scheme_.mode == SchemeMode::kEdit) {
    Step(step->key);
    return true;
  }
  if (scheme_.mode == SchemeMode::kBank) {
    BankStep(step->key);
    return true;
  }
  return false;
}

// Cycles from the grid to the small bank, to the big bank and back to the grid; in another mode it
// does nothing.
void Editor::Tab() {
  if (scheme_.mode == SchemeMode::kEdit) {
    scheme_.mode = SchemeMode::kBank;
    bank.big = false;
  } else if (scheme_.mode == SchemeMode::kBank && !bank.big) {
    bank.big = true;
  } else if (scheme_.mode == SchemeMode::kBank) {
    bank.big = false;
    scheme_.mode = SchemeMode::kEdit;
  }
}

void Editor::BankStep(EditorKey key) {
  if (key != EditorKey::kEnter) {
    bank.Step(key);
    return;
  }
  scheme_.currentElement = bank.Highlighted();
  bank.big = false;
  scheme_.mode = SchemeMode::kEdit;
  RedrawCursor();
}

void Editor::Step(EditorKey key, EditorCommand command, const std::filesystem::path& blockFile) {
  CellPos& cursor = scheme_.cursor;
  fileOk_ = true;
  // These commands act at the cursor before `key` moves it; the second switch acts at the cell the
  // key has led to.
  switch (command) {
    case EditorCommand::kReadBlockFile:
      try {
        ReadBlockFile(scheme_, blockFile, cursor.x, cursor.y);
      } catch (const SchemeFileError& e) {
        fileOk_ = false;
        ui_.ErrorBox(SaveErrorMessage(e.what()));
      }
      scheme_.saved = false;
      scheme_.currentElement = 0;
      RedrawCursor();
      break;
    case EditorCommand::kClearScreen:
      if (ui_.Confirm(kClearScreenQuestion, kClearScreenCaption)) {
        ClearScreen(scheme_);
        scheme_.saved = false;
        ui_.RedrawScheme();
      }
      break;
    default:
      break;
  }

  if (MovesCursor(key)) LineStep(key);
  if (key == EditorKey::kEnter) Put(cursor.x, cursor.y, scheme_.currentElement);
  if (key == EditorKey::kSpace) {
    // Picks up the element under the cursor, so Enter can repeat it elsewhere; on an empty cell
    // this is 0, and Enter then erases.
    scheme_.currentElement = scheme_.CellCode(cursor.x, cursor.y);
    RedrawCursor();
  }

  switch (command) {
    case EditorCommand::kMarkBegin:
      scheme_.marked.x1 = cursor.x;
      scheme_.marked.y1 = cursor.y;
      ui_.RedrawScheme();
      break;
    case EditorCommand::kMarkEnd:
      scheme_.marked.x2 = cursor.x;
      scheme_.marked.y2 = cursor.y;
      ui_.RedrawScheme();
      break;
    case EditorCommand::kCopy:
    case EditorCommand::kMove:
      if (!scheme_.marked.Empty()) scheme_.saved = false;
      CopyArea(scheme_, cursor.x, cursor.y, command == EditorCommand::kMove);
      ui_.RedrawScheme();
      break;
    case EditorCommand::kDelete:
      if (!scheme_.marked.Empty()) scheme_.saved = false;
      DeleteMarkedArea(scheme_);
      ui_.RedrawScheme();
      break;
    case EditorCommand::kWriteBlockFile:
      try {
        WriteBlockFile(scheme_, blockFile, scheme_.marked);
      } catch (const SchemeFileError& e) {
        fileOk_ = false;
        ui_.ErrorBox(SaveErrorMessage(e.what()));
      }
      break;
    default:
      break;
  }
  // Set last, because LineStep hands LeaveCode both this key and the one before. A step made for a
  // file command stores kNone here.
  previousKey = key;
}

void Editor::LineStep(EditorKey key) {
  CellPos& cursor = scheme_.cursor;
  const CellPos from = cursor;
  // Read before anything is put, since the arrow test at the end compares against the cell as it
  // was.
  const std::uint8_t remembered = scheme_.CellCode(from.x, from.y);
  RedrawCursor();
  if (lineMode) {
    const std::uint8_t leave = LeaveCode(remembered, key, previousKey, crossing, lineEraser);
    // Putting only a changed code keeps a plain move from marking the scheme unsaved.
    if (leave != remembered) {
      scheme_.currentElement = leave;
      Put(from.x, from.y, leave);
    }
  }
  MoveByKey(key);
  ScrollToCursor();
  if (lineMode) {
    const std::uint8_t cell = scheme_.CellCode(cursor.x, cursor.y);
    const std::uint8_t enter = EnterCode(cell, key, crossing, lineEraser);
    scheme_.currentElement = enter;
    if (enter != cell) Put(cursor.x, cursor.y, enter);
  }
  RedrawCursor();
  // A line that runs into a block ends with an arrow into it. A cursor held at the edge of the
  // range has not moved, and its cell is the block itself, which must not be overwritten.
  if (automaticArrows && lineMode && !(from == cursor) && scheme_.currentElement != remembered &&
      Scheme::IsBlockCode(scheme_.CellCode(cursor.x, cursor.y))) {
    // Replaces the line cell just left: a step to the right into a block puts code 1 in the cell
    // beside it. After such a step that cell lies outside the cells RedrawCursor covers, so the
    // whole scheme is redrawn.
    Put(from.x, from.y, ArrowFor(key));
    ui_.RedrawScheme();
  }
}

void Editor::MoveByKey(EditorKey key) {
  CellPos& c = scheme_.cursor;
  const Viewport& v = viewport;
  const int pageRows = v.height / Viewport::kCellHeight;
  const int pageColumns = v.width / Viewport::kCellWidth;
  switch (key) {
    case EditorKey::kRight:
      ++c.x;
      break;
    case EditorKey::kLeft:
      --c.x;
      break;
    case EditorKey::kUp:
      --c.y;
      break;
    case EditorKey::kDown:
      ++c.y;
      break;
    case EditorKey::kPageDown:
      if (c.y < kMaxCursor) c.y += pageRows;
      break;
    case EditorKey::kPageUp:
      if (c.y > kMinCursor) c.y -= pageRows;
      break;
    case EditorKey::kEnd:
      // The last place where the whole cursor area is visible.
      c.x = (v.scrollX + v.width) / Viewport::kCellWidth - kCursorCells;
      c.y = (v.scrollY + v.height) / Viewport::kCellHeight - kCursorCells;
      break;
    case EditorKey::kHome:
      c.x = v.scrollX / Viewport::kCellWidth + 1;
      c.y = v.scrollY / Viewport::kCellHeight + 1;
      break;
    case EditorKey::kScreenLeft:
      c.x -= pageColumns;
      break;
    case EditorKey::kScreenRight:
      c.x += pageColumns;
      break;
    default:
      break;
  }
  // Each case may overshoot and is brought back here; LineStep relies on this when it takes an
  // unchanged position as a cursor held at the edge.
  c.x = std::clamp(c.x, kMinCursor, kMaxCursor);
  c.y = std::clamp(c.y, kMinCursor, kMaxCursor);
}

void Editor::ScrollToCursor() {
  const CellPos& c = scheme_.cursor;
  Viewport& v = viewport;
  // Counted in cells, a view of 20 at position 0 with the cursor at 18 gives 18 + 2 >= 20, so the
  // position becomes 18 - 20 + 3 = 1 and cells 18 to 20 just fit. Going back, one cell is left in
  // front of the cursor unless the position reaches 0.
  const auto follow = [](int& position, int cell, int cellSize, int extent) {
    const int left = cellSize * cell;
    if (position >= left) position = left - cellSize;
    if (left + 2 * cellSize >= position + extent) position = left - extent + 3 * cellSize;
    position = std::max(position, 0);
  };
  follow(v.scrollX, c.x, Viewport::kCellWidth, v.width);
  follow(v.scrollY, c.y, Viewport::kCellHeight, v.height);
}

void Editor::MoveCursorTo(int x, int y) {
  RedrawCursor();
  scheme_.cursor = {std::clamp(x, kMinCursor, kMaxCursor), std::clamp(y, kMinCursor, kMaxCursor)};
  RedrawCursor();
}

void Editor::ReadBlockFileCommand(const std::filesystem::path& file) {
  if (!IsSchemeName(file)) return;
  // kNone neither moves the cursor nor places an element, so only the command runs; it sets
  // fileOk_, which decides whether success is shown.
  Step(EditorKey::kNone, EditorCommand::kReadBlockFile, file);
  if (fileOk_) ui_.ShowStatus(std::string(kStatusOpened));
}

void Editor::WriteBlockFileCommand(const std::filesystem::path& file) {
  if (!IsSchemeName(file)) return;
  Step(EditorKey::kNone, EditorCommand::kWriteBlockFile, file);
  if (fileOk_) ui_.ShowStatus(std::string(kStatusSaved));
}

void Editor::Put(int x, int y, std::uint8_t code) {
  scheme_.PutCell(x, y, code);
  scheme_.saved = false;
}

void Editor::RedrawCursor() const {
  const CellPos& c = scheme_.cursor;
  ui_.RedrawCells(c.x, c.y, c.x + kCursorCells - 1, c.y + kCursorCells - 1);
}

}  // namespace zarvex
