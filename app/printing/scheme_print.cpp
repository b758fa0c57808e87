#include "app/printing/scheme_print.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "app/editor/element_painter.h"
#include "app/editor/scheme_painter.h"
#include "app/pictograms/pictogram_fonts.h"
#include "core/scheme/scheme.h"

namespace zarvex::app {
namespace {

constexpr int kExtraWidth = 93;
constexpr int kExtraHeight = 45;
// A screen of the system counts 96 pixels an inch.
constexpr double kScreenDpi = 96.0;

}  // namespace

std::optional<QRect> OccupiedCells(const Scheme& scheme) {
  std::optional<QRect> cells;
  for (int x = 0; x < Scheme::kGridSize; ++x) {
    for (int y = 0; y < Scheme::kGridSize; ++y) {
      const int code = scheme.CellCode(x, y);
      const bool counted = (code >= 1 && code < Scheme::kFirstLargeCode) ||
                           (Scheme::IsLargeCode(code) && scheme.IsBlockAnchor(x, y));
      if (!counted) continue;
      cells = cells ? cells->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    }
  }
  return cells;
}

QSize PrintPictureSize(const QRect& cells) {
  return {(cells.right() - cells.left()) * kCellWidth + kExtraWidth,
          (cells.bottom() - cells.top()) * kCellHeight + kExtraHeight};
}

namespace {

// The area of the surface the print covers, in logical pixels.
QRect PrintArea(const QRect& cells, const SchemePainter& scene) {
  // The labels of the blocks on the outer rows and columns lie beyond the cells; the picture
  // grows to hold them rather than cut them.
  return QRect(QPoint(kCellWidth * (cells.left() - 1), kCellHeight * (cells.top() - 1)),
               PrintPictureSize(cells))
      .united(scene.LabelsExtent());
}

// Paints the scheme's print with the area's top-left corner at the painter's origin.
void PaintScheme(QPainter& painter, const Scheme& scheme, const LabelSettings& labels,
                 const QRect& area, double deviceScale) {
  const PictogramFonts fonts = PictogramFonts::Make(labels.fontPoints);
  ElementPainter elements(painter, fonts, Ink::kPrint, deviceScale);
  SchemePainter scene(elements, scheme, labels);
  painter.save();
  painter.setClipRect(QRect(QPoint(0, 0), area.size()), Qt::IntersectClip);
  painter.translate(-area.left(), -area.top());
  scene.PaintAll();
  painter.restore();
}

std::optional<QRect> PrintAreaOf(const Scheme& scheme, const LabelSettings& labels) {
  const std::optional<QRect> cells = OccupiedCells(scheme);
  if (!cells) return std::nullopt;
  const PictogramFonts fonts = PictogramFonts::Make(labels.fontPoints);
  QPainter idle;
  ElementPainter elements(idle, fonts, Ink::kPrint, 1.0);
  const SchemePainter scene(elements, scheme, labels);
  return PrintArea(*cells, scene);
}

}  // namespace

QImage PrintPicture(const Scheme& scheme, const LabelSettings& labels, double resolution) {
  const std::optional<QRect> area = PrintAreaOf(scheme, labels);
  if (!area) return {};
  QImage picture((QSizeF(area->size()) * resolution).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(resolution);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PaintScheme(painter, scheme, labels, *area, resolution);
  painter.end();
  return picture;
}

Printout SchemePrintout(const Scheme& scheme, const LabelSettings& labels) {
  const std::optional<QRect> area = PrintAreaOf(scheme, labels);
  if (!area) return {};
  Printout printout;
  printout.image = PrintPicture(scheme, labels);
  printout.size = area->size();
  printout.paint = [&scheme, &labels, rect = *area](QPainter& painter) {
    // Lines are smoothed as on any enlarged drawing: paper has many dots to a screen pixel.
    const double scale =
        painter.device() != nullptr ? painter.device()->logicalDpiX() / kScreenDpi : 1.0;
    painter.fillRect(QRect(QPoint(0, 0), rect.size()), Qt::white);
    PaintScheme(painter, scheme, labels, rect, std::max(scale, 1.0));
  };
  return printout;
}

void PaintOnPage(QPainter& painter, QPrinter& printer, const QImage& picture) {
  PaintOnPage(painter, printer, picture.deviceIndependentSize(),
              [&picture](QPainter& p) { p.drawImage(QPointF(0, 0), picture); });
}

void PaintOnPage(QPainter& painter, QPrinter& printer, QSizeF size, const PicturePainter& paint) {
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double dotsPerPixel = printer.resolution() / kScreenDpi;
  const double printableWidth = page.width() / dotsPerPixel;
  const double left = size.width() < printableWidth ? (printableWidth - size.width()) / 2 : 0;
  painter.save();
  painter.scale(dotsPerPixel, dotsPerPixel);
  painter.translate(left, 0);
  painter.setClipRect(QRectF(QPointF(0, 0), size));
  paint(painter);
  painter.restore();
}

bool PrintPictureOn(QPrinter& printer, const QImage& picture) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  if (!picture.isNull()) PaintOnPage(painter, printer, picture);
  // The job ends in every case, so a failed drawing never leaves a half-open document.
  return painter.end();
}

bool PrintPictureOn(QPrinter& printer, const Printout& printout) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  if (!printout.IsNull()) PaintOnPage(painter, printer, QSizeF(printout.size), printout.paint);
  return painter.end();
}

}  // namespace zarvex::app
