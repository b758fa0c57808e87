#pragma once

#include <cstdint>
#include <filesystem>

#include "core/scheme/bank.h"
#include "core/scheme/editor_keys.h"
#include "core/scheme/scheme.h"
#include "core/ui/ui.h"

namespace zarvex {

// Commands on the marked area and the whole grid that the menus hand to the editor.
enum class EditorCommand : unsigned char {
  kNone = 0,
  kMarkBegin = 23,
  kMarkEnd = 24,
  kCopy = 25,
  kMove = 26,
  kDelete = 27,
  kZoom = 29,
  kReadBlockFile = 30,
  kWriteBlockFile = 31,
  kClearScreen = 32,
};

// The visible part of the drawing surface in its logical pixels (a cell is 21 by 11). The window
// sets it before a step and scrolls to the position the step leaves.
struct Viewport {
  static constexpr int kCellWidth = 21;
  static constexpr int kCellHeight = 11;
  static constexpr int kSurfaceWidth = 1890;
  static constexpr int kSurfaceHeight = 990;
  int scrollX = 0;
  int scrollY = 0;
  int width = kSurfaceWidth;
  int height = kSurfaceHeight;
};

inline constexpr const char* kClearScreenQuestion = "Очистить экран?";
inline constexpr const char* kClearScreenCaption = "Подтверждение";

// The keyboard editor: a 3-by-3-cell cursor holding an element that Enter puts down, lines drawn
// with Shift and the arrows, and the commands on the marked area. It changes the grid only
// through PutCell; the cursor's ghost is the window's to paint, asked for by redraw requests.
class Editor {
 public:
  static constexpr int kMinCursor = 1;
  static constexpr int kMaxCursor = Scheme::kMaxX + 1;
  static constexpr std::uint8_t kCrossingWithoutConnection = 11;
  static constexpr std::uint8_t kJunction = 12;

  Editor(Scheme& scheme, Ui& ui) : scheme_(scheme), ui_(ui) {}

  // Entering the editor: no command is pending and the cursor is shown.
  void Start();

  // A key press from the window. Sets line mode and reads the lock states, then steps the editor
  // (mode "Edit") or the bank navigation (mode "Bank"). Returns false when the key is not the
  // editor's: another key, or another mode ("Run" keys go to the run dispatcher).
  bool Key(const KeyEvent& event);
  // Tab: "Edit" to the small bank, small bank to big bank, big bank back to "Edit".
  void Tab();

  // One step of the editor. `blockFile` names the file of the block-file commands.
  void Step(EditorKey key, EditorCommand command = EditorCommand::kNone,
            const std::filesystem::path& blockFile = {});
  // One step of the bank navigation; Enter takes the highlighted element and returns to "Edit".
  void BankStep(EditorKey key);

  // The menu halves of the block-file commands: only ".shm" names are used (others are refused
  // silently); the result is shown in the status line, a failure in an error box.
  void ReadBlockFileCommand(const std::filesystem::path& file);
  void WriteBlockFileCommand(const std::filesystem::path& file);

  // Moves the cursor to a cell (clamped to the cursor range), as a mouse press does.
  void MoveCursorTo(int x, int y);

  // Options and state the window reads and sets.
  bool lineMode = false;
  std::uint8_t crossing = kJunction;  // from Num Lock, read at every key
  bool lineEraser = false;            // from Scroll Lock, read at every key
  bool automaticArrows = true;
  bool centreChosenElement = false;
  EditorKey previousKey = EditorKey::kNone;
  Viewport viewport;
  Bank bank;

 private:
  void Put(int x, int y, std::uint8_t code);
  void MoveByKey(EditorKey key);
  void ScrollToCursor();
  void LineStep(EditorKey key);
  void RedrawCursor() const;

  Scheme& scheme_;
  Ui& ui_;
  bool fileOk_ = true;  // the last block-file command read or wrote its file
};

}  // namespace zarvex
