/*
 * Holds one pending key between the code that receives it and the code that polls for it, and
 * translates Qt keys to virtual-key numbers.
 */
#include "app/port/pending_key.h"

#include <QKeyEvent>

#include "core/ui/ui.h"

namespace zarvex::app {
namespace {
constexpr int kF1 = 112;
constexpr int kMaxFunctionKey = 24;
}  // namespace

// A newer key replaces one not yet taken. It is stored before the signal, so a waiter woken by
// keySet finds it.
void PendingKey::Set(int key) {
  key_ = key;
  Q_EMIT keySet();
}

std::optional<int> PendingKey::Take() {
  const std::optional<int> key = key_;
  key_.reset();
  return key;
}

int VirtualKey(const QKeyEvent& event) {
  const int k = event.key();
  switch (k) {
    case Qt::Key_Backspace:
      return key::kBackspace;
    case Qt::Key_Tab:
      return key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kEnter;
    case Qt::Key_Escape:
      return key::kEscape;
    case Qt::Key_Space:
      return key::kSpace;
    case Qt::Key_PageUp:
      return key::kPageUp;
    case Qt::Key_PageDown:
      return key::kPageDown;
    case Qt::Key_End:
      return key::kEnd;
    case Qt::Key_Home:
      return key::kHome;
    case Qt::Key_Left:
      return key::kLeft;
    case Qt::Key_Up:
      return key::kUp;
    case Qt::Key_Right:
      return key::kRight;
    case Qt::Key_Down:
      return key::kDown;
    case Qt::Key_Delete:
      return key::kDelete;
    default:
      break;
  }
  // F1 to F24 map to 112 to 135, for example F5 to 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k < Qt::Key_F1 + kMaxFunctionKey) return kF1 + (k - Qt::Key_F1);
  // Qt numbers these keys by their character codes, so they pass unchanged.
  if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;
  return 0;
}

}  // namespace zarvex::app
