/*
 * Lays out a dialog of three tabbed pages: a picture, a text on the project and a version text.
 * The first two are filled once in the constructor. The version text is written by ShowVersion,
 * which runs at construction and again on each language change.
 */
#include "app/main/about_window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"
#include "app/main/splash_picture.h"

namespace zarvex::app {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(QStringLiteral("O..."));
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));

  auto* picture = new QLabel(pages);
  picture->setPixmap(QPixmap::fromImage(SplashPicture(devicePixelRatioF())));
  picture->setAlignment(Qt::AlignCenter);
  pages->addTab(picture, UiText::tr("О программе"));

  auto* developers = new QLabel(pages);
  developers->setText(
      UiText::tr("ZARVEX for Linux\n\n"
                 "The ZARVEX project: the scheme model and its files, the block catalogue,\n"
                 "the simulation and analyses, and the Qt program."));
  developers->setAlignment(Qt::AlignCenter);
  pages->addTab(developers, UiText::tr("Разработчики"));

  versions_ = new QLabel(pages);
  // Needs versions_, so it follows the label's creation.
  ShowVersion();
  versions_->setAlignment(Qt::AlignCenter);
  pages->addTab(versions_, UiText::tr("Версии"));

  layout->addWidget(pages);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so rejected is the signal it sends.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// The number is put in after the translation, so the finished text is not a translation source and
// Retranslate cannot look it up. Only running this again brings it into a new language.
void AboutWindow::ShowVersion() {
  versions_->setText(
      UiText::tr("Version %1\n\n"
                 "The desktop program on Qt: the main window, the scheme view with its\n"
                 "pictograms and zoom, the bank of blocks, and the file commands.")
          .arg(QStringLiteral(ZARVEX_VERSION)));
}

void AboutWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowVersion();
  // The base class still gets every event, the language change included.
  QDialog::changeEvent(event);
}

}  // namespace zarvex::app
