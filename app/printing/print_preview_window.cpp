/*
 * Shows a picture on a white page of the printer's printable size, lets the user zoom and drag it,
 * and prints it at the same place on paper. The placement is origin_ and pictureSize_, kept in
 * units of 1/96 inch; CurrentRect turns it into preview pixels and PrintJob into printer dots. A
 * new picture and each showing of the window go through Restart, which resets the placement and
 * both zooms. Zoom changes renew the cached rescaled image in RescaleShown before the page
 * repaints. The preview draws images only, while PrintJob prefers the paint function that came
 * with a Printout.
 */
#include "app/printing/print_preview_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/editor/line_art_image.h"
#include "app/lang/ui_text.h"
#include "app/port/replacing_write.h"

namespace zarvex::app {
namespace {

// PageSize divides by this and PrintJob multiplies by it, so both must use the same value or the
// print would lie elsewhere than the preview shows.
constexpr double kScreenDpi = 96.0;
constexpr int kTopGap = 2;
constexpr int kMinZoom = 10;
// These two texts are items of the page zoom box and also the keys that SetPageZoomText and
// resizeEvent compare with.
const QString kPageWidth = UiText::tr("Page Width");
const QString kWholePage = UiText::tr("Whole Page");

// Rounds to the nearest pixel: 33 at 50 percent is 16.5 and gives 17.
int Scaled(int value, int percent) {
  return static_cast<int>(std::lround(value * percent / 100.0));
}

// The parent owns the button; the bar only places it.
QPushButton* AddButton(QHBoxLayout* bar, QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(text);
  bar->addWidget(button);
  return button;
}

QComboBox* AddZoomBox(QHBoxLayout* bar, QWidget* parent, const char* name, const QString& hint,
                      const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setToolTip(hint);
  box->setEditable(true);
  // Typed text is read as a zoom and must not become a new item of the list.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  bar->addWidget(box);
  return box;
}

}  // namespace

// With an upper limit of 150, "175%" gives 150, "0" gives 10 and "5" stays 5. "7.5", an empty text
// and a number too large for int give nullopt.
std::optional<int> TypedZoom(const QString& text, int upper) {
  QString digits = text.trimmed();
  if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
  bool ok = false;
  const int value = digits.toInt(&ok);
  if (!ok) return std::nullopt;
  if (value > upper) return upper;
  if (value <= 0) return kMinZoom;
  return value;
}

// The page on the preview: white paper with the picture on it, which the mouse drags around.
// While dragging only a focus frame moves; the picture follows when the button is released.
class PreviewPage : public QWidget {
 public:
  explicit PreviewPage(PrintPreviewWindow& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("PrePrnImage"));
    // Qt does not erase the background of an opaque widget, so paintEvent has to fill the whole
    // area itself before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    window_.PaintPicture(painter, window_.CurrentRect(), window_.ShownPicture());
    if (dragFrame_) {
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      // A one-pixel pen draws the right and bottom edges just outside the rectangle; taking one
      // off keeps the frame on the picture's own pixels.
      painter.drawRect(dragFrame_->adjusted(0, 0, -1, -1));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    const QRect current = window_.CurrentRect();
    if (e->button() != Qt::LeftButton || !current.contains(at)) return;
    // Remembers where in the picture it was grabbed, so its corner does not jump to the pointer.
    // Grabbed at (120, 90) with the corner at (100, 80), the offset is (20, 10), and a move to
    // (150, 95) puts the frame at (130, 85).
    grab_ = at - current.topLeft();
    dragFrame_ = current;
    update();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!dragFrame_) return;
    dragFrame_->moveTopLeft(Clamped(e->position().toPoint() - grab_, dragFrame_->size()));
    update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!dragFrame_ || e->button() != Qt::LeftButton) return;
    const QPoint topLeft = dragFrame_->topLeft();
    // The frame is cleared before the drop, so the repaint that the drop requests shows the
    // picture without it.
    dragFrame_.reset();
    window_.DropPictureAt(topLeft);
  }

 private:
  [[nodiscard]] QPoint Clamped(QPoint topLeft, QSize size) const {
    // The inner max keeps the upper bound from falling below zero, which std::clamp requires; a
    // picture wider or higher than the page sticks to the left or top edge.
    return {std::clamp(topLeft.x(), 0, std::max(0, width() - size.width())),
            std::clamp(topLeft.y(), 0, std::max(0, height() - size.height()))};
  }

  PrintPreviewWindow& window_;
  QPoint grab_;
  // Holds a value exactly while a drag is under way, in pixels of this widget.
  std::optional<QRect> dragFrame_;
};

PrintPreviewWindow::PrintPreviewWindow(QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("TPrePrnForm"));
  setWindowTitle(QStringLiteral("Preview"));
  auto* bar = new QHBoxLayout;
  QPushButton* print = AddButton(bar, this, "PrintBtn", UiText::tr("Print"));
  QPushButton* setup = AddButton(bar, this, "PrintSetBtn", QStringLiteral("Printer Setup"));
  QPushButton* pdf = AddButton(bar, this, "PdfBtn", UiText::tr("Print to PDF"));
  QPushButton* copy = AddButton(bar, this, "CopyBtn", UiText::tr("Copy to Clipboard"));
  QPushButton* paste = AddButton(bar, this, "PasteBtn", UiText::tr("Paste from Clipboard"));
  QPushButton* editor = AddButton(bar, this, "SpeedButton1", UiText::tr("Открыть рисунок в Paint"));
  zoomBox_ = AddZoomBox(
      bar, this, "ZoomComboBox", QStringLiteral("Page Zoom"),
      {QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"),
       QStringLiteral("25%"), QStringLiteral("10%"), kPageWidth, kWholePage});
  pictureZoomBox_ = AddZoomBox(
      bar, this, "ComboBox1", QStringLiteral("Object Zoom"),
      {QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"),
       QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%")});
  bar->addStretch(1);
  QPushButton* exit = AddButton(bar, this, "ExitBtn", QStringLiteral("Exit"));

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("PrePrnPanel"));
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  page_ = new PreviewPage(*this);
  // The scroll area takes ownership of the page. It leaves the page's size alone, so the fixed
  // size set in ApplyPageZoom decides when scroll bars appear.
  scroll_->setWidget(page_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);

  connect(print, &QPushButton::clicked, this, &PrintPreviewWindow::Print);
  connect(setup, &QPushButton::clicked, this, &PrintPreviewWindow::PrinterSetup);
  connect(pdf, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, UiText::tr("Print to PDF"), QString(),
                                                      QStringLiteral("PDF (*.pdf)"));
    // The path is empty when the user cancels the file dialog.
    if (!path.isEmpty()) PrintToPdf(path);
  });
  connect(copy, &QPushButton::clicked, this, &PrintPreviewWindow::CopyToClipboard);
  connect(paste, &QPushButton::clicked, this, &PrintPreviewWindow::PasteFromClipboard);
  connect(editor, &QPushButton::clicked, this, &PrintPreviewWindow::OpenInImageEditor);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  // A chosen item applies at once; a typed zoom on Enter or when the box is left. A zoom that
  // is no number keeps the focus in its box.
  connect(zoomBox_, &QComboBox::activated, this,
          [this](int index) { SetPageZoomText(zoomBox_->itemText(index)); });
  // The activated signal comes from the user's choice only, so the setCurrentText calls within the
  // setters do not lead back here.
  connect(pictureZoomBox_, &QComboBox::activated, this,
          [this](int index) { SetPictureZoomText(pictureZoomBox_->itemText(index)); });
  connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (!SetPageZoomText(zoomBox_->currentText())) zoomBox_->setFocus();
  });
  connect(pictureZoomBox_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (!SetPictureZoomText(pictureZoomBox_->currentText())) pictureZoomBox_->setFocus();
  });
  resize(800, 800);
  // Comes last because it uses both zoom boxes, the page and the printer.
  Restart();
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
PrintPreviewWindow::~PrintPreviewWindow() = default;

// Converts printer dots to 1/96 inch units and drops the fraction: at 1200 dots an inch a unit is
// 12.5 dots, so a width of 9600 dots gives 768.
QSize PrintPreviewWindow::PageSize() const {
  const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
  const double perScreenPixel = printer_->resolution() / kScreenDpi;
  return {static_cast<int>(page.width() / perScreenPixel),
          static_cast<int>(page.height() / perScreenPixel)};
}

QRect PrintPreviewWindow::CurrentRect() const {
  return {Scaled(origin_.x(), pageZoom_), Scaled(origin_.y(), pageZoom_),
          Scaled(pictureSize_.width(), pageZoom_), Scaled(pictureSize_.height(), pageZoom_)};
}

void PrintPreviewWindow::Restart() {
  pageZoom_ = 100;
  pictureZoom_ = 100;
  zoomBox_->setCurrentText(QStringLiteral("100%"));
  pictureZoomBox_->setCurrentText(QStringLiteral("100%"));
  // The logical size counts, not the pixels: an image 600 pixels wide with a pixel ratio of 2
  // takes 300 units.
  const QSizeF size = picture_.isNull() ? QSizeF() : picture_.deviceIndependentSize();
  pictureSize_ = QSize(static_cast<int>(std::lround(size.width())),
                       static_cast<int>(std::lround(size.height())));
  const int pageWidth = PageSize().width();
  // Centres a picture narrower than the page: 300 on 768 starts at 234. A wider one starts at the
  // left edge.
  const int x = pictureSize_.width() < pageWidth ? (pageWidth - pictureSize_.width()) / 2 : 0;
  origin_ = QPoint(x, kTopGap);
  ApplyPageZoom();
}

// Has to run after any change of the page zoom or of the printer's page; it leaves the picture's
// place on paper untouched.
void PrintPreviewWindow::ApplyPageZoom() {
  const QSize page = PageSize();
  page_->setFixedSize(Scaled(page.width(), pageZoom_), Scaled(page.height(), pageZoom_));
  RescaleShown();
  page_->update();
}

void PrintPreviewWindow::RescaleShown() {
  // The product identifies the cached image: 200 by 50 and 100 by 100 both give 10000 and share
  // one result. SetPicture resets the stored value to 0, which no pair of zooms gives, so a new
  // picture is always rescaled.
  const int zoom = pictureZoom_ * pageZoom_;
  if (!lineArt_ || zoom == shownZoom_) return;
  // Stored before the work starts, because setValue on a window-modal progress dialog processes
  // events; a nested call for the same zoom then returns at once.
  shownZoom_ = zoom;
  // Shrinking by 10000 / (picture zoom · page zoom) gives the picture at both zooms at once.
  QProgressDialog progress(this);
  progress.setWindowTitle(language_ != nullptr && *language_ == Language::kRussian
                              ? UiText::tr("Прогресс")
                              : QStringLiteral("Progress"));
  progress.setCancelButton(nullptr);
  progress.setWindowModality(Qt::WindowModal);
  // Rescaling expected to finish within 400 milliseconds shows no progress window.
  progress.setMinimumDuration(400);
  const LineArt scaled = ScaleLineArt(*lineArt_, 10000, zoom, [&progress](int done, int total) {
    progress.setMaximum(total);
    progress.setValue(done);
  });
  shown_ = ImageOf(scaled);
}

bool PrintPreviewWindow::SetPageZoomText(const QString& text) {
  const QSize page = PageSize();
  const QSize room = scroll_->viewport()->size();
  int zoom = 0;
  if (text == kPageWidth && page.width() > 0) {
    // The division rounds down so that the page is never wider than the room: 600 pixels for a
    // page of 768 give 78 percent, which is 599 pixels.
    zoom = room.width() * 100 / page.width();
  } else if (text == kWholePage && page.height() > 0) {
    zoom = room.height() * 100 / page.height();
  } else {
    const std::optional<int> typed = TypedZoom(text, kMaxPageZoom);
    if (!typed) return false;
    zoom = *typed;
    zoomBox_->setCurrentText(QString::number(zoom) + QLatin1Char('%'));
  }
  // The box keeps the name instead of the number, since resizeEvent reads it to decide whether to
  // fit the page again.
  if (text == kPageWidth || text == kWholePage) zoomBox_->setCurrentText(text);
  // A very small viewport can make the fitted zoom 0, and DropPictureAt divides by the page zoom.
  pageZoom_ = std::max(1, zoom);
  ApplyPageZoom();
  return true;
}

bool PrintPreviewWindow::SetPictureZoomText(const QString& text) {
  const std::optional<int> typed = TypedZoom(text, kMaxPictureZoom);
  // Refused text changes nothing, neither the zoom nor the box.
  if (!typed) return false;
  pictureZoomBox_->setCurrentText(QString::number(*typed) + QLatin1Char('%'));
  ApplyPictureZoom(*typed);
  return true;
}

void PrintPreviewWindow::ApplyPictureZoom(int zoom) {
  if (zoom == pictureZoom_) return;
  pictureZoom_ = zoom;
  const QSizeF size = picture_.isNull() ? QSizeF() : picture_.deviceIndependentSize();
  // Computed from the original picture rather than the present size, so rounding does not add up
  // over repeated changes.
  pictureSize_ = QSize(static_cast<int>(std::lround(size.width() * zoom / 100.0)),
                       static_cast<int>(std::lround(size.height() * zoom / 100.0)));
  // The picture stays on the page, at least a pixel from its left and top edges.
  const QSize page = PageSize();
  // On a page 768 wide, a picture at 234 that grows to 600 moves left to 168. If it is wider than
  // the page the difference is negative and the result is 1.
  origin_ = QPoint(std::max(1, std::min(origin_.x(), page.width() - pictureSize_.width())),
                   std::max(1, std::min(origin_.y(), page.height() - pictureSize_.height())));
  RescaleShown();
  page_->update();
}

// Limits the corner in preview pixels first and then converts it to page units: at a page zoom of
// 50, a drop at 60 is stored as 120. The zooms stay as they are, so the cached image remains
// valid.
void PrintPreviewWindow::DropPictureAt(QPoint previewTopLeft) {
  const QRect current = CurrentRect();
  const int x = std::clamp(previewTopLeft.x(), 0, std::max(0, page_->width() - current.width()));
  const int y = std::clamp(previewTopLeft.y(), 0, std::max(0, page_->height() - current.height()));
  origin_ = QPoint(static_cast<int>(std::lround(x * 100.0 / pageZoom_)),
                   static_cast<int>(std::lround(y * 100.0 / pageZoom_)));
  page_->update();
}

// Serves the preview and the printer alike. The smoothing depends on shown_ and not on the image
// passed in, so line art that PrintJob enlarges from picture_ keeps its hard edges too.
void PrintPreviewWindow::PaintPicture(QPainter& painter, const QRectF& target,
                                      const QImage& picture) const {
  if (picture.isNull()) return;
  painter.save();
  // Rescaled line art is drawn at its own size, pixel for pixel; only the rest is smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, shown_.isNull());
  painter.drawImage(target, picture);
  painter.restore();
}

void PrintPreviewWindow::SetPicture(const Printout& printout) {
  // Must come first, because the image overload clears paint_ and paintSize_.
  SetPicture(printout.image);
  if (printout.IsNull()) return;
  // A paint function from SchemePrintout refers to its scheme and label settings, so both must
  // stay alive for as long as this window may print it.
  paint_ = printout.paint;
  paintSize_ = QSizeF(printout.size);
}

void PrintPreviewWindow::SetPicture(const QImage& picture) {
  picture_ = picture;
  // Everything derived from the previous picture is dropped; a paint function left behind would be
  // printed in place of the new image.
  paint_ = nullptr;
  paintSize_ = QSizeF();
  lineArt_.reset();
  shown_ = QImage();
  shownZoom_ = 0;
  // Line art is rescaled from device pixels; a picture with another pixel ratio is stretched.
  if (picture_.devicePixelRatio() == 1.0) lineArt_ = LineArtOf(picture_);
  Restart();
}

void PrintPreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Restart();
}

void PrintPreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QString text = zoomBox_->currentText();
  // Only the two fitted zooms depend on the window's size; a percentage stays as chosen.
  if (text == kPageWidth || text == kWholePage) SetPageZoomText(text);
}

void PrintPreviewWindow::PrinterSetup() {
  QPageSetupDialog dialog(printer_.get(), this);
  // Another paper size or orientation changes PageSize, so the page widget has to be sized again.
  if (dialog.exec() == QDialog::Accepted) ApplyPageZoom();
}

bool PrintPreviewWindow::PrintJob() {
  QPainter painter;
  if (!painter.begin(printer_.get())) return false;
  const double dots = printer_->resolution() / kScreenDpi;
  // Taken at 100 percent, so the page zoom has no effect on paper. At 1200 dots an inch, a left
  // edge of 234 becomes dot 2925 and a width of 300 becomes 3750 dots.
  const QRect place = PictureOnPage();
  const QRectF target(std::round(dots * place.x()), std::round(dots * place.y()),
                      std::round(dots * place.width()), std::round(dots * place.height()));
  if (paint_ && !paintSize_.isEmpty()) {
    // Drawn where the preview put it, at its zoom, by the painters themselves.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / paintSize_.width(), target.height() / paintSize_.height());
    // Set after the scaling, so the clip is in the drawing's own units and cuts off whatever
    // reaches beyond its size.
    painter.setClipRect(QRectF(QPointF(0, 0), paintSize_));
    paint_(painter);
    painter.restore();
  } else {
    // Prints the original image and not the preview's rescaled copy, so no detail is lost to a
    // small page zoom.
    PaintPicture(painter, target, picture_);
  }
  // The job ends in every case, so a failed drawing never leaves a half-open document.
  return painter.end();
}

void PrintPreviewWindow::Print() {
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() == QDialog::Accepted) PrintJob();
}

// Borrows the current printer, so the PDF gets the page and placement of the preview, and puts its
// settings back whether or not the job succeeded.
bool PrintPreviewWindow::PrintToPdf(const QString& path) {
  const QPrinter::OutputFormat format = printer_->outputFormat();
  const QString file = printer_->outputFileName();
  printer_->setOutputFormat(QPrinter::PdfFormat);
  const bool ok = WriteReplacing(path, [this](const QString& scratch) {
    // The job writes to the scratch path handed in, and its result tells WriteReplacing whether
    // the output is complete.
    printer_->setOutputFileName(scratch);
    return PrintJob();
  });
  printer_->setOutputFileName(file);
  // The format is restored last, because setting a file name can itself switch the output format.
  printer_->setOutputFormat(format);
  return ok;
}

void PrintPreviewWindow::CopyToClipboard() {
  if (!picture_.isNull()) QApplication::clipboard()->setImage(picture_);
}

void PrintPreviewWindow::PasteFromClipboard() {
  const QImage image = QApplication::clipboard()->image();
  // A clipboard without an image leaves the present picture in place.
  if (!image.isNull()) SetPicture(image);
}

void PrintPreviewWindow::OpenInImageEditor() {
  if (picture_.isNull()) return;
  // The X characters are replaced to make a unique name, while the .png ending stays for the
  // desktop to choose a program by.
  QTemporaryFile file(QDir::temp().filePath(QStringLiteral("zarvex-picture-XXXXXX.png")));
  // The editor opens the file after this call returns, so it must outlive the object.
  file.setAutoRemove(false);
  if (!file.open() || !picture_.save(&file, "PNG")) return;
  // Closing writes out buffered data before another program reads the file; the name remains
  // available afterwards.
  file.close();
  QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName()));
}

}  // namespace zarvex::app
