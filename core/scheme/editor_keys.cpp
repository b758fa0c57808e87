#include "core/scheme/editor_keys.h"

#include "core/ui/ui.h"

namespace zarvex {

bool IsLineStep(EditorKey key) {
  return key == EditorKey::kLeft || key == EditorKey::kRight || key == EditorKey::kUp ||
         key == EditorKey::kDown;
}

std::optional<KeyStep> TranslateKey(const KeyEvent& event) {
  KeyStep step;
  switch (event.virtualKey) {
    case key::kEnter:
      step.key = EditorKey::kEnter;
      break;
    case key::kEscape:
      step.key = EditorKey::kEscape;
      break;
    case key::kSpace:
      step.key = EditorKey::kSpace;
      break;
    case key::kPageUp:
      step.key = EditorKey::kPageUp;
      break;
    case key::kPageDown:
      step.key = EditorKey::kPageDown;
      break;
    case key::kHome:
      step.key = EditorKey::kHome;
      break;
    case key::kEnd:
      step.key = EditorKey::kEnd;
      break;
    case key::kLeft:
      step.key = event.ctrl ? EditorKey::kScreenLeft : EditorKey::kLeft;
      break;
    case key::kRight:
      step.key = event.ctrl ? EditorKey::kScreenRight : EditorKey::kRight;
      break;
    case key::kUp:
      step.key = event.ctrl ? EditorKey::kPageUp : EditorKey::kUp;
      break;
    case key::kDown:
      step.key = event.ctrl ? EditorKey::kPageDown : EditorKey::kDown;
      break;
    default:
      return std::nullopt;
  }
  step.lineMode = event.shift && IsLineStep(step.key);
  return step;
}

}  // namespace zarvex
