#include "app/port/key_translation.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "app/port/pending_key.h"

namespace zarvex::app {

KeyTranslation::KeyTranslation(QAction& numLock, QAction& scrollLock, QObject* parent)
    : QObject(parent), numLock_(&numLock), scrollLock_(&scrollLock) {
  // Installed after the main window's key preview, so it sees each press first and the window's
  // handler finds the modifiers of the very press it is handling.
  qApp->installEventFilter(this);
}

KeyTranslation::~KeyTranslation() {
  qApp->removeEventFilter(this);
}

KeyEvent KeyTranslation::Event(int virtualKey) const {
  KeyEvent event;
  event.virtualKey = virtualKey;
  event.shift = (modifiers_ & Qt::ShiftModifier) != 0;
  event.ctrl = (modifiers_ & Qt::ControlModifier) != 0;
  event.alt = (modifiers_ & Qt::AltModifier) != 0;
  event.numLock = numLock_ != nullptr && numLock_->isChecked();
  event.scrollLock = scrollLock_ != nullptr && scrollLock_->isChecked();
  return event;
}

bool KeyTranslation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  modifiers_ = key.modifiers();
  const int k = key.key();
  if (k == Qt::Key_NumLock && numLock_ != nullptr) numLock_->toggle();
  if (k == Qt::Key_ScrollLock && scrollLock_ != nullptr) scrollLock_->toggle();
  if ((modifiers_ & Qt::KeypadModifier) != 0 && numLock_ != nullptr) {
    // The keypad sends digits only with Num Lock on and cursor keys only with it off.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) numLock_->setChecked(true);
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down ||
        k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp || k == Qt::Key_PageDown)
      numLock_->setChecked(false);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zarvex::app
