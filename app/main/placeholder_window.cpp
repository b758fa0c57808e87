/*
 * Builds a dialog with a centred notice and a Close button, under the object name and caption its
 * caller gives.
 */
#include "app/main/placeholder_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"

namespace zarvex::app {

PlaceholderWindow::PlaceholderWindow(const QString& className, const QString& caption,
                                     QWidget* parent)
    : QDialog(parent) {
  setObjectName(className);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(UiText::tr("This window is not available yet."), this);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumSize(320, 80);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role in Qt, so a click emits rejected(), not accepted(), and the dialog
  // ends as Rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace zarvex::app
