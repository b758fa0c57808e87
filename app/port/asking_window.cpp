/*
 * Finds the window a dialog should appear over and runs a long-lived dialog there, lending it a
 * new parent for the duration.
 */
#include "app/port/asking_window.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace zarvex::app {

QWidget* AskingWindow(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* active = QApplication::activeWindow();
  // A pop-up menu is active while its item runs; the window it belongs to asked.
  while (active != nullptr && active->windowType() == Qt::Popup &&
         active->parentWidget() != nullptr)
    active = active->parentWidget()->window();
  // A pop-up without a parent is still a pop-up here and gives way to the fallback.
  if (active != nullptr && active->windowType() != Qt::Popup && active->isVisible()) return active;
  return fallback;
}

int ExecOver(QDialog& dialog, QWidget* asking) {
  // The guarded pointer turns null if the owner is destroyed while the dialog runs.
  QPointer<QWidget> owner = dialog.parentWidget();
  if (asking == nullptr || asking == owner) return dialog.exec();
  const Qt::WindowFlags flags = dialog.windowFlags();
  // Passing the flags keeps the dialog a window; setParent with the parent alone would clear them.
  dialog.setParent(asking, flags);
  const int result = dialog.exec();
  dialog.setParent(owner, flags);
  return result;
}

}  // namespace zarvex::app
