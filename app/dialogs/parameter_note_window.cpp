#include "app/dialogs/parameter_note_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"

namespace zarvex::app {

ParameterNoteWindow::ParameterNoteWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAbout3"));
  setWindowTitle(QStringLiteral("?..."));
  auto* layout = new QVBoxLayout(this);
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setPlainText(
      UiText::tr("Параметры можно вводить в единицах числа пи:\n"
                 "наберите число, а за ним \"Pi\" или \"pi\",\n"
                 "например 0.01Pi.\n\n"
                 "Parameters may be entered in units of pi:\n"
                 "type a number followed by \"Pi\" or \"pi\",\n"
                 "for example 0.01Pi."));
  // The memo would swallow the keys that are meant to close the note.
  memo->installEventFilter(this);
  layout->addWidget(memo);
  resize(320, 180);
}

bool ParameterNoteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ParameterNoteWindow::keyPressEvent(QKeyEvent* /*event*/) {
  close();
}

}  // namespace zarvex::app
