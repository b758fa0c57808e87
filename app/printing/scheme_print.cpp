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

QImage PrintPicture(const Scheme& scheme, const LabelSettings& labels, double resolution) {
  const std::optional<QRect> cells = OccupiedCells(scheme);
  if (!cells) return {};
  const PictogramFonts fonts = PictogramFonts::Make(labels.fontPoints);
  QImage picture;
  QPainter painter;
  ElementPainter elements(painter, fonts, Ink::kPrint, resolution);
  SchemePainter scene(elements, scheme, labels);
  // The labels of the blocks on the outer rows and columns lie beyond the cells; the picture
  // grows to hold them rather than cut them.
  const QRect area =
      QRect(QPoint(kCellWidth * (cells->left() - 1), kCellHeight * (cells->top() - 1)),
            PrintPictureSize(*cells))
          .united(scene.LabelsExtent());
  picture = QImage((QSizeF(area.size()) * resolution).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(resolution);
  picture.fill(Qt::white);
  painter.begin(&picture);
  painter.setClipRect(QRect(QPoint(0, 0), area.size()));
  painter.translate(-area.left(), -area.top());
  scene.PaintAll();
  painter.end();
  return picture;
}

void PaintOnPage(QPainter& painter, QPrinter& printer, const QImage& picture) {
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double dotsPerPixel = printer.resolution() / kScreenDpi;
  const double printableWidth = page.width() / dotsPerPixel;
  const QSizeF size = picture.deviceIndependentSize();
  const double left = size.width() < printableWidth ? (printableWidth - size.width()) / 2 : 0;
  painter.save();
  painter.scale(dotsPerPixel, dotsPerPixel);
  painter.drawImage(QRectF(QPointF(left, 0), size), picture);
  painter.restore();
}

bool PrintPictureOn(QPrinter& printer, const QImage& picture) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  if (!picture.isNull()) PaintOnPage(painter, printer, picture);
  // The job ends in every case, so a failed drawing never leaves a half-open document.
  return painter.end();
}

}  // namespace zarvex::app
