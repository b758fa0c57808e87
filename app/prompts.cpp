/*
 * Shows modal message boxes above `parent_` and blocks the caller until the user answers.
 */
#include "app/prompts.h"

namespace zarvex::app {

void QtPrompts::Message(QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent_);
  box.exec();
}

QMessageBox::StandardButton QtPrompts::Ask(QMessageBox::Icon icon, const QString& caption,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons, parent_);
  const int answer = box.exec();
  // 0 is no standard button but the code of a rejected dialog; it is reported as Cancel, even when
  // `buttons` holds no Cancel.
  return answer == 0 ? QMessageBox::Cancel : static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace zarvex::app
