#pragma once

#include <optional>

namespace zarvex {

// The key of one editor step, as the text-mode scan code the editor has always worked with: the
// previous key of a line is compared by these values, so Ctrl+Up and Page Up are the same step.
enum class EditorKey : unsigned char {
  kNone = 0,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kPageUp = 'I',
  kPageDown = 'Q',
  kHome = 'G',
  kEnd = 'O',
  kLeft = 'K',
  kRight = 'M',
  kUp = 'H',
  kDown = 'P',
  kScreenLeft = 's',
  kScreenRight = 't',
};

// The one-cell-step directions, the only keys that draw lines.
bool IsLineStep(EditorKey key);

// A key press as the window delivers it: the virtual-key code (key:: constants of core/ui/ui.h),
// the modifiers and the lock states read at the moment of the press.
struct KeyEvent {
  int virtualKey = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool numLock = false;
  bool scrollLock = false;
};

// One editor step made from a key press: line mode comes from Shift with a plain arrow.
struct KeyStep {
  EditorKey key = EditorKey::kNone;
  bool lineMode = false;
};

// The step of a key the editor handles; nullopt for every other key (Tab and the menu shortcuts
// are the window's own business).
std::optional<KeyStep> TranslateKey(const KeyEvent& event);

}  // namespace zarvex
