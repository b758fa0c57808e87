/*
 * Draws the 21 by 11 pictogram of a one-cell element, chosen by its code: arrows, wires,
 * junctions, summing circles and a multiplication cross. DrawOneCellPictogram picks the case, and
 * the helpers above it draw the shapes that cases share. Wires meet at pixel (10, 5), the middle
 * of the picture. A helper that changes the pen or brush puts it back, because later shapes of the
 * same case need the caller's foreground.
 */
#include "app/pictograms/pictograms_one_cell.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <array>

#include "core/blocks/block_kind.h"
#include "core/blocks/cell_codes.h"

namespace zarvex::app {
namespace {

// Lines reaching past the picture's edges (-1, 22, 12) join seamlessly with the neighbours.
constexpr int kMid = 5;
constexpr int kCentre = 10;
// Columns run 0 to 20 and rows 0 to 10, so 22 and 12 lie two pixels past the last ones and -1 one
// before the first.
constexpr int kLeftOut = -1;
constexpr int kRightOut = 22;
constexpr int kTopOut = -1;
constexpr int kBottomOut = 12;

void Line(QPainter& p, int x1, int y1, int x2, int y2) {
  p.drawLine(x1, y1, x2, y2);
}

// A filled head, its outline drawn as lines so that every corner pixel of the table is inked.
void Head(QPainter& p, QPoint a, QPoint b, QPoint tip) {
  // The first point is repeated to close the polyline; the polygon closes by itself and takes
  // three.
  const std::array<QPoint, 4> points = {a, b, tip, a};
  p.drawPolygon(points.data(), 3);
  p.drawPolyline(points.data(), static_cast<int>(points.size()));
  p.drawPoints(points.data(), 3);
}

void Horizontal(QPainter& p) {
  Line(p, kLeftOut, kMid, kRightOut, kMid);
}
void Vertical(QPainter& p) {
  Line(p, kCentre, kTopOut, kCentre, kBottomOut);
}

// Without a pen the ellipse is fill alone and keeps to its 5 by 3 box, centred on the middle of
// pixel (10, 5). Some cases draw their lines after the dot, so the pen must return.
void Dot(QPainter& p) {
  const QPen pen = p.pen();
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(8, 4, 5, 3));
  p.setPen(pen);
}

// The summing circle: its box spans the cell's height, centred on the line crossing.
const QRectF kCircle(5.5, 0.5, 10, 10);

// The circle is drawn hollow, then the brush is restored for the sectors that may follow. The
// diagonals end on the rim: d is the radius 5 times 0.7071, about 3.54, so the first runs from
// (6.96, 1.96) to (14.04, 9.04).
void SummingCircle(QPainter& p) {
  const QBrush brush = p.brush();
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kCircle);
  p.setBrush(brush);
  const QPointF c = kCircle.center();
  const double d = kCircle.width() / 2 * 0.7071;
  p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
  p.drawLine(QPointF(c.x() + d, c.y() - d), QPointF(c.x() - d, c.y() + d));
}

// The subtracted input arrives from below, from above, or from both; the filled sector faces
// that side.
constexpr int kDegrees = 16;
// Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock, so 225
// plus a span of 90 is the bottom quarter, between the diagonals.
void LowerSector(QPainter& p) {
  p.drawPie(kCircle, 225 * kDegrees, 90 * kDegrees);
}
void UpperSector(QPainter& p) {
  p.drawPie(kCircle, 45 * kDegrees, 90 * kDegrees);
}

}  // namespace

// Cell codes and block codes share this switch, so they must not overlap. A code without a case
// leaves the background as it is.
void DrawOneCellPictogram(QPainter& p, int code) {
  switch (code) {
    case cell::kArrowRight:
      Line(p, 0, kMid, 21, kMid);
      Head(p, {14, 3}, {14, 7}, {21, 5});
      break;
    case cell::kArrowLeft:
      Line(p, 0, kMid, 21, kMid);
      Head(p, {7, 7}, {7, 3}, {0, 5});
      break;
    case cell::kArrowUp:
      Line(p, kCentre, 10, kCentre, 0);
      Head(p, {12, 5}, {8, 5}, {10, 0});
      break;
    case cell::kArrowDown:
      Line(p, kCentre, 0, kCentre, 10);
      Head(p, {8, 5}, {12, 5}, {10, 10});
      break;
    case cell::kLeftRight:
      Horizontal(p);
      break;
    case cell::kUpDown:
      Vertical(p);
      break;
    case cell::kUpLeft:
      Line(p, kLeftOut, kMid, kCentre, kMid);
      Line(p, kCentre, kMid, kCentre, kTopOut);
      break;
    case cell::kUpRight:
      Line(p, kCentre, kTopOut, kCentre, kMid);
      Line(p, kCentre, kMid, kRightOut, kMid);
      break;
    case cell::kDownRight:
      Line(p, kRightOut, kMid, kCentre, kMid);
      Line(p, kCentre, kMid, kCentre, kBottomOut);
      break;
    case cell::kDownLeft:
      Line(p, kLeftOut, kMid, kCentre, kMid);
      Line(p, kCentre, kMid, kCentre, kBottomOut);
      break;
    case cell::kCrossing:
      Horizontal(p);
      Vertical(p);
      break;
    case cell::kJunction:
      Horizontal(p);
      Vertical(p);
      Dot(p);
      break;
    case cell::kLeftRightDown:
      Dot(p);
      Horizontal(p);
      Line(p, kCentre, kMid, kCentre, kBottomOut);
      break;
    case cell::kUpDownRight:
      Dot(p);
      Vertical(p);
      Line(p, kCentre, kMid, kRightOut, kMid);
      break;
    case cell::kUpDownLeft:
      Dot(p);
      Vertical(p);
      Line(p, kCentre, kMid, kLeftOut, kMid);
      break;
    case cell::kLeftRightUp:
      Dot(p);
      Horizontal(p);
      Line(p, kCentre, kMid, kCentre, kTopOut);
      break;
    case CodeOf(BlockKind::kSummation):
      SummingCircle(p);
      break;
    case CodeOf(BlockKind::kSubtractionMinusBelow):
      SummingCircle(p);
      LowerSector(p);
      break;
    case CodeOf(BlockKind::kSubtractionMinusAbove):
      SummingCircle(p);
      UpperSector(p);
      break;
    case CodeOf(BlockKind::kSubtractionMinusSides):
      SummingCircle(p);
      LowerSector(p);
      UpperSector(p);
      break;
    case CodeOf(BlockKind::kMultiplication):
      Line(p, 0, 0, 21, 11);
      Line(p, 21, 0, 0, 11);
      break;
    default:
      break;
  }
}

}  // namespace zarvex::app
