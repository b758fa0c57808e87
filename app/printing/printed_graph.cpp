#include "app/printing/printed_graph.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace zarvex::app {
namespace {

struct TextBlock {
  QStringList lines;
  int lineSpacing = 0;
  int ascent = 0;
  int width = 0;

  [[nodiscard]] int Height() const { return static_cast<int>(lines.size()) * lineSpacing; }
};

TextBlock Measure(const PrintedText& text, const QPaintDevice* device) {
  TextBlock block;
  block.lines = PrintedLines(text.text);
  const QFontMetrics metrics(text.font, device);
  block.lineSpacing = metrics.lineSpacing();
  block.ascent = metrics.ascent();
  for (const QString& line : block.lines)
    block.width = std::max(block.width, metrics.horizontalAdvance(line));
  return block;
}

// The page is measured as on a screen of 96 dots an inch, where a logical pixel is a dot.
const QImage& ScreenDevice() {
  static const QImage device(1, 1, QImage::Format_RGB32);
  return device;
}

// A font sized in points grows with the device's dots an inch, and the painter's transform
// grows it again: it is shrunk so that it covers on the device the logical pixels it covers on
// the screen.
QFont OnDevice(QFont font, const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  if (device == nullptr || font.pointSizeF() <= 0) return font;
  const double dpi = device->logicalDpiY();
  const double screenDpi = ScreenDevice().logicalDpiY();
  if (dpi > 0 && dpi != screenDpi) font.setPointSizeF(font.pointSizeF() * screenDpi / dpi);
  return font;
}

void DrawBlock(QPainter& painter, const TextBlock& block, const QFont& font, int top) {
  painter.setFont(OnDevice(font, painter));
  int y = top + block.ascent;
  for (const QString& line : block.lines) {
    painter.drawText(QPoint(kPrintedTextLeft, y), line);
    y += block.lineSpacing;
  }
}

// Paper takes no colours: whatever the screen inked prints black on white.
QImage OnPaper(const QImage& screen) {
  QImage paper = screen.convertToFormat(QImage::Format_RGB32);
  const QRgb black = qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  for (int y = 0; y < paper.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(paper.scanLine(y));
    for (int x = 0; x < paper.width(); ++x)
      row[x] = (row[x] & 0x00ffffffU) == 0 ? white : black;
  }
  return paper;
}

}  // namespace

QStringList PrintedLines(const QString& text) {
  if (text.isEmpty()) return {};
  QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.back().isEmpty()) lines.removeLast();
  return lines;
}

namespace {

void PaintPage(QPainter& painter, const TextBlock& top, const TextBlock& bottom, QSize pictureSize,
               const std::function<void(QPainter&)>& picture, const PrintedText& title,
               const PrintedText& comments, const std::vector<PrintedLabel>& labels) {
  painter.save();
  painter.setPen(Qt::black);
  DrawBlock(painter, top, title.font, 0);
  painter.save();
  painter.translate(0, top.Height());
  picture(painter);
  painter.restore();
  painter.setPen(Qt::black);
  for (const PrintedLabel& label : labels) {
    painter.setFont(OnDevice(label.font, painter));
    const QFontMetrics metrics(label.font, &ScreenDevice());
    painter.drawText(QPoint(label.at.x(), top.Height() + label.at.y() + metrics.ascent()),
                     label.text);
  }
  DrawBlock(painter, bottom, comments.font, top.Height() + pictureSize.height());
  painter.restore();
}

}  // namespace

QSize PrintedGraphSize(QSize pictureSize, const PrintedText& title, const PrintedText& comments) {
  const TextBlock top = Measure(title, &ScreenDevice());
  const TextBlock bottom = Measure(comments, &ScreenDevice());
  // Long lines widen the page rather than being cut at the picture's edge.
  return {std::max(
              {pictureSize.width(), kPrintedTextLeft + top.width, kPrintedTextLeft + bottom.width}),
          top.Height() + pictureSize.height() + bottom.Height()};
}

void PaintPrintedGraph(QPainter& painter, QSize pictureSize,
                       const std::function<void(QPainter&)>& picture, const PrintedText& title,
                       const PrintedText& comments, const std::vector<PrintedLabel>& labels) {
  const QSize size = PrintedGraphSize(pictureSize, title, comments);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  PaintPage(painter, Measure(title, &ScreenDevice()), Measure(comments, &ScreenDevice()),
            pictureSize, picture, title, comments, labels);
}

QImage ComposePrintedGraph(const QImage& screenPicture, const PrintedText& title,
                           const PrintedText& comments, const std::vector<PrintedLabel>& labels) {
  const QImage picture = OnPaper(screenPicture);
  const TextBlock top = Measure(title, &picture);
  const TextBlock bottom = Measure(comments, &picture);
  // Long lines widen the page rather than being cut at the picture's edge.
  const int width =
      std::max({picture.width(), kPrintedTextLeft + top.width, kPrintedTextLeft + bottom.width});
  const int height = top.Height() + picture.height() + bottom.Height();
  if (width == picture.width() && height == picture.height() && labels.empty()) return picture;

  QImage page(width, height, QImage::Format_RGB32);
  page.setDotsPerMeterX(picture.dotsPerMeterX());
  page.setDotsPerMeterY(picture.dotsPerMeterY());
  page.fill(Qt::white);
  QPainter painter(&page);
  PaintPage(
      painter, top, bottom, picture.size(),
      [&picture](QPainter& p) { p.drawImage(QPoint(0, 0), picture); }, title, comments, labels);
  painter.end();
  return page;
}

}  // namespace zarvex::app
