#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;

namespace zarvex::app {

// "Preview": the picture to print on a page of the current printer, with printing and the
// printer set-up. A plain preview until the full one with its zooms and dragging is built.
class PrintPreviewWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PrintPreviewWindow(QWidget* parent = nullptr);
  ~PrintPreviewWindow() override;

  // The hidden picture that the preview shows and prints.
  void SetPicture(const QImage& picture);
  [[nodiscard]] const QImage& Picture() const { return picture_; }
  [[nodiscard]] QPrinter& Printer() const { return *printer_; }

  void PrinterSetup();
  void Print();

 private:
  std::unique_ptr<QPrinter> printer_;
  QPrintPreviewWidget* preview_;
  QImage picture_;
};

}  // namespace zarvex::app
