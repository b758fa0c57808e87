/*
 * Shows modal message boxes, looking up the window to put them over anew for each box, with the
 * stored parent as fallback.
 */
#include "app/port/prompts.h"

#include "app/port/asking_window.h"

namespace zarvex::app {

void QtPrompts::Message(QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, AskingWindow(parent_));
  box.exec();
}

QMessageBox::StandardButton QtPrompts::Ask(QMessageBox::Icon icon, const QString& caption,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons, AskingWindow(parent_));
  const int answer = box.exec();
  // Zero is no button at all, so it is reported as Cancel.
  return answer == 0 ? QMessageBox::Cancel : static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace zarvex::app
