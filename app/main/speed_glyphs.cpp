/*
 * Draws each speed button picture with painter calls on a 20 by 20 logical grid. The entry
 * function renders the same drawing once per pixel density and collects the results in one icon,
 * while the drawing switch sets pen and brush and leaves the sheet and the curved arrow to shared
 * helpers.
 */
#include "app/main/speed_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace zarvex::app {
namespace {

// Side of the grid in logical units; the fixed coordinates below assume 20, so changing it alone
// does not rescale the pictures.
constexpr int kSize = 20;

// A sheet 11 wide and 14 high with its top right corner cut by 3, the point given being the top
// left. It leaves the white brush set on the painter.
void Page(QPainter& p, double x, double y) {
  QPainterPath page;
  page.moveTo(x, y);
  page.lineTo(x + 8, y);
  page.lineTo(x + 11, y + 3);
  page.lineTo(x + 11, y + 14);
  page.lineTo(x, y + 14);
  page.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(page);
}

// Mirrors one shape about the middle, x = 10: the tip lies at x = 2 for left and at 18 for right.
void Arrow(QPainter& p, bool left) {
  QPainterPath path;
  const double s = left ? 1 : -1;
  const double c = kSize / 2.0;
  path.moveTo(c + s * 6, 14);
  path.cubicTo(c + s * 7, 6, c - s * 2, 4, c - s * 5, 8);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  const std::array<QPointF, 3> head = {QPointF(c - s * 8, 5), QPointF(c - s * 3, 5.5),
                                       QPointF(c - s * 6.5, 10.5)};
  // The head is filled with the pen's colour, so the caller must set the pen first.
  p.setBrush(p.pen().color());
  p.drawPolygon(head.data(), 3);
}

void Draw(QPainter& p, Glyph glyph) {
  QPen pen(QColor(30, 30, 30), 1.2);
  p.setPen(pen);
  switch (glyph) {
    case Glyph::kNew:
      Page(p, 4, 3);
      break;
    case Glyph::kOpen:
      p.setBrush(QColor(230, 190, 60));
      p.drawRect(QRectF(2.5, 6.5, 15, 10));
      p.drawRect(QRectF(2.5, 4.5, 6, 2));
      break;
    case Glyph::kSave:
      p.setBrush(QColor(40, 70, 160));
      p.drawRect(QRectF(3.5, 3.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6.5, 3.5, 7, 5));
      p.drawRect(QRectF(5.5, 11.5, 9, 5));
      break;
    case Glyph::kEdit:
      pen.setWidthF(2.5);
      pen.setColor(QColor(200, 120, 30));
      p.setPen(pen);
      p.drawLine(QPointF(15, 4), QPointF(6, 13));
      // The painter holds its own copy of the pen, so a change takes effect only after another
      // setPen.
      pen.setWidthF(1.2);
      pen.setColor(QColor(30, 30, 30));
      p.setPen(pen);
      p.drawLine(QPointF(6, 13), QPointF(4, 16));
      break;
    case Glyph::kBank:
      p.setBrush(QColor(128, 0, 128));
      // The remainder picks the column and the quotient the row: i = 2 gives the square at 3.5,
      // 10.5. A step of 7 leaves a gap of 1 between squares of 6.
      for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(3.5 + 7 * (i % 2), 3.5 + 7 * (i / 2), 6, 6));
      break;
    case Glyph::kRun:
      pen.setWidthF(2.5);
      pen.setColor(QColor(0, 128, 0));
      p.setPen(pen);
      p.drawLine(QPointF(4, 10), QPointF(8, 15));
      p.drawLine(QPointF(8, 15), QPointF(16, 5));
      break;
    // The braces keep the array local to this case; without them later labels would jump over its
    // initialisation.
    case Glyph::kSolve: {
      const std::array<QPointF, 3> play = {QPointF(6, 4), QPointF(16, 10), QPointF(6, 16)};
      p.setBrush(QColor(0, 150, 0));
      p.drawPolygon(play.data(), 3);
      break;
    }
    case Glyph::kUndo:
    case Glyph::kRedo:
      pen.setWidthF(1.8);
      pen.setColor(QColor(40, 70, 160));
      p.setPen(pen);
      Arrow(p, glyph == Glyph::kUndo);
      break;
    case Glyph::kCut:
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(3.5, 12.5, 5, 5));
      p.drawEllipse(QRectF(11.5, 12.5, 5, 5));
      p.drawLine(QPointF(7, 13), QPointF(14, 3));
      p.drawLine(QPointF(13, 13), QPointF(6, 3));
      break;
    case Glyph::kCopy:
      Page(p, 3, 2);
      // Drawn second, so its white fill covers part of the first sheet.
      Page(p, 7, 5);
      break;
    case Glyph::kPaste:
      p.setBrush(QColor(200, 160, 90));
      p.drawRect(QRectF(3.5, 4.5, 11, 13));
      p.setBrush(QColor(120, 120, 120));
      p.drawRect(QRectF(6.5, 2.5, 5, 3));
      Page(p, 8, 8);
      break;
    case Glyph::kDelete:
      pen.setWidthF(2.5);
      pen.setColor(QColor(200, 0, 0));
      p.setPen(pen);
      p.drawLine(QPointF(5, 5), QPointF(15, 15));
      p.drawLine(QPointF(15, 5), QPointF(5, 15));
      break;
    case Glyph::kEditor: {
      pen.setStyle(Qt::DashLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(2.5, 2.5, 12, 10));
      // Back to a solid line, or the pointer's outline would be dashed too.
      pen.setStyle(Qt::SolidLine);
      p.setPen(pen);
      const std::array<QPointF, 4> pointer = {QPointF(9, 8), QPointF(9, 18), QPointF(12, 15),
                                              QPointF(16, 15)};
      p.setBrush(Qt::white);
      p.drawPolygon(pointer.data(), 4);
      break;
    }
    case Glyph::kExit:
      p.setBrush(QColor(150, 100, 60));
      p.drawRect(QRectF(4.5, 2.5, 8, 15));
      pen.setWidthF(2);
      pen.setColor(QColor(0, 128, 0));
      p.setPen(pen);
      p.drawLine(QPointF(10, 10), QPointF(18, 10));
      p.drawLine(QPointF(18, 10), QPointF(15, 7));
      p.drawLine(QPointF(18, 10), QPointF(15, 13));
      break;
  }
}

}  // namespace

QIcon SpeedGlyph(Glyph glyph) {
  QIcon icon;
  for (int scale : {1, 2}) {
    QPixmap pixmap(kSize * scale, kSize * scale);
    // Set before painting starts, so the 40 by 40 pixmap takes the same 20 by 20 coordinates as
    // the small one.
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, glyph);
    // Painting must finish before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace zarvex::app
