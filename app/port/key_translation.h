#pragma once

#include <QObject>
#include <QPointer>

#include "core/scheme/editor_keys.h"

class QAction;

namespace zarvex::app {

// The lock states the editor reads at every key. Qt reports neither lock, so each is a check
// item of the Edit menu; a key press that reveals the Num Lock state (a keypad digit or a keypad
// arrow) sets its item, and pressing either lock key flips its item.
class KeyTranslation : public QObject {
  Q_OBJECT

 public:
  KeyTranslation(QAction& numLock, QAction& scrollLock, QObject* parent = nullptr);
  ~KeyTranslation() override;

  // The key press as the editor sees it: the window's virtual-key code with the modifiers of the
  // press that produced it and the lock states.
  [[nodiscard]] KeyEvent Event(int virtualKey) const;
  [[nodiscard]] Qt::KeyboardModifiers LastModifiers() const { return modifiers_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QAction> numLock_;
  QPointer<QAction> scrollLock_;
  Qt::KeyboardModifiers modifiers_;
};

}  // namespace zarvex::app
