#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

#include "app/printing/scheme_print.h"
#include "core/graphs/line_art.h"
#include "core/lang/language.h"

class QComboBox;
class QPrinter;
class QScrollArea;

namespace zarvex::app {

class PreviewPage;

// A zoom typed into one of the preview's boxes: nullopt when it is no number, else the value
// with the out-of-range ones pulled in (above `upper` to `upper`, zero or less to 10).
std::optional<int> TypedZoom(const QString& text, int upper);

// "Preview": the picture to print placed on a page of the current printer. The user scales the
// page view and the picture, drags the picture on the page and prints it where it lies.
// Positions are kept in screen pixels of the page at 100 % so that the page zoom never moves
// the picture on paper.
class PrintPreviewWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPageZoom = 150;
  static constexpr int kMaxPictureZoom = 200;

  explicit PrintPreviewWindow(QWidget* parent = nullptr);
  ~PrintPreviewWindow() override;

  // The hidden picture that the preview shows and prints; placing starts afresh.
  void SetPicture(const QImage& picture);
  // A picture the printer and PDF files take as drawn: lines and text, not pixels. The preview
  // shows its image.
  void SetPicture(const Printout& printout);
  [[nodiscard]] const QImage& Picture() const { return picture_; }
  [[nodiscard]] QPrinter& Printer() const { return *printer_; }

  void PrinterSetup();
  void Print();
  // Prints to a PDF file, which needs no printer; false when the file cannot be written.
  bool PrintToPdf(const QString& path);
  void CopyToClipboard();
  void PasteFromClipboard();
  // Saves the picture as a temporary PNG and hands it to the desktop's image editor.
  void OpenInImageEditor();

  // The page zoom box: one of its items or a typed percentage; false when the text is no zoom.
  bool SetPageZoomText(const QString& text);
  bool SetPictureZoomText(const QString& text);
  [[nodiscard]] int PageZoom() const { return pageZoom_; }
  [[nodiscard]] int PictureZoom() const { return pictureZoom_; }
  // The printable page in screen pixels at 100 %.
  [[nodiscard]] QSize PageSize() const;
  // The picture's place on the page at 100 %, and on the preview at the current page zoom.
  [[nodiscard]] QRect PictureOnPage() const { return {origin_, pictureSize_}; }
  [[nodiscard]] QRect CurrentRect() const;
  // Moves the picture so that its top-left corner is at a preview pixel, kept on the page.
  void DropPictureAt(QPoint previewTopLeft);
  // The picture as the preview draws it at the current zooms: black-and-white pictures are
  // rescaled pixel by pixel so that thin lines stay black; others are stretched smoothly.
  [[nodiscard]] const QImage& ShownPicture() const { return shown_.isNull() ? picture_ : shown_; }
  // The caption of the progress window of long rescaling follows the interface language.
  // Reads the interface language from `language`, the session's, which outlives the window;
  // English until then.
  void ReadLanguageFrom(const Language& language) { language_ = &language; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class PreviewPage;
  void Restart();
  void ApplyPageZoom();
  void ApplyPictureZoom(int zoom);
  void RescaleShown();
  void PaintPicture(QPainter& painter, const QRectF& target, const QImage& picture) const;
  bool PrintJob();

  std::unique_ptr<QPrinter> printer_;
  QComboBox* zoomBox_;
  QComboBox* pictureZoomBox_;
  QScrollArea* scroll_;
  PreviewPage* page_;
  QImage picture_;
  PicturePainter paint_;
  QSizeF paintSize_;
  std::optional<LineArt> lineArt_;
  QImage shown_;
  int shownZoom_ = 0;  // picture zoom times page zoom that shown_ was made for
  const Language* language_ = nullptr;
  QPoint origin_;
  QSize pictureSize_;
  int pageZoom_ = 100;
  int pictureZoom_ = 100;
};

}  // namespace zarvex::app
