/*
 * Shows a picture as it will look on paper and prints it on request. The preview, the setup dialog
 * and the print dialog share one printer object, so settings accepted in either dialog also hold
 * for the other uses. SetPicture stores the image and refreshes the preview, which then asks for
 * its page through paintRequested.
 */
#include "app/print_preview_window.h"

#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/scheme_print.h"

namespace zarvex::app {

PrintPreviewWindow::PrintPreviewWindow(QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("TPrePrnForm"));
  setWindowTitle(QStringLiteral("Preview"));
  preview_ = new QPrintPreviewWidget(printer_.get(), this);
  // The preview emits this whenever it needs its pages again, so the handler paints from the
  // stored picture each time. Until a picture is set the page stays blank.
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    QPainter painter(printer);
    if (!picture_.isNull()) PaintOnPage(painter, *printer, picture_);
  });
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  print->setObjectName(QStringLiteral("PrintBtn"));
  auto* setup = new QPushButton(QStringLiteral("Printer Setup"), this);
  setup->setObjectName(QStringLiteral("PrintSetBtn"));
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName(QStringLiteral("ExitBtn"));
  buttons->addWidget(print);
  buttons->addWidget(setup);
  buttons->addStretch(1);
  buttons->addWidget(exit);
  connect(print, &QPushButton::clicked, this, &PrintPreviewWindow::Print);
  connect(setup, &QPushButton::clicked, this, &PrintPreviewWindow::PrinterSetup);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(preview_, 1);
  resize(700, 800);
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

void PrintPreviewWindow::SetPicture(const QImage& picture) {
  picture_ = picture;
  preview_->updatePreview();
}

void PrintPreviewWindow::PrinterSetup() {
  QPageSetupDialog dialog(printer_.get(), this);
  // A new paper size or orientation changes the page, so the preview is rebuilt; cancelling leaves
  // it alone.
  if (dialog.exec() == QDialog::Accepted) preview_->updatePreview();
}

void PrintPreviewWindow::Print() {
  QPrintDialog dialog(printer_.get(), this);
  // Nothing is printed unless the dialog is accepted.
  if (dialog.exec() == QDialog::Accepted) PrintPictureOn(*printer_, picture_);
}

}  // namespace zarvex::app
