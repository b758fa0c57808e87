/*
 * Turns a computed graph layout into paint on whatever device the painter has. All positions
 * arrive in pixels; the code here chooses inks and fonts and keeps the order in which later parts
 * cover earlier ones. PaintGraph clears and draws the picture, PaintCrosshair and PaintCaptions
 * add to it, and RenderGraph and WithCaptions wrap them to give images. The painting functions
 * save and restore the painter, so a caller's pen, font and clip survive.
 */
#include "app/viewer/graph_painter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "app/editor/palette.h"

namespace zarvex::app {
namespace {

constexpr int kReadoutColour = 9;
constexpr int kCrosshairColour = 13;
// The tick labels must fit the 15-pixel strip under the frame.
constexpr int kLabelPixels = 10;
constexpr int kCaptionPixels = 12;
constexpr int kReadoutPixels = 11;

QColor InkOf(GraphInk ink, int index) {
  // On paper the palette index is ignored and every ink is black.
  return ink == GraphInk::kScreen ? PaletteColour(index) : QColor(Qt::black);
}

QColor Background(GraphInk ink) {
  return ink == GraphInk::kScreen ? QColor(Qt::black) : QColor(Qt::white);
}

// "Architecture" is not on Linux; a bold sans of the same small size reads as well.
QFont LabelFont(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

QPoint P(GraphPoint p) {
  return {p.x, p.y};
}

void DrawLine(QPainter& painter, const GraphLine& line, GraphInk ink) {
  // A flat cap ends the line at its end points, so a wide line does not stick out beyond them.
  painter.setPen(QPen(InkOf(ink, line.colour), line.width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(P(line.from), P(line.to));
}

void FillRect(QPainter& painter, const GraphRect& r, const QColor& colour) {
  // A QRect made from two corners includes both: left 10 and right 19 cover ten pixels.
  painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), colour);
}

void DrawText(QPainter& painter, GraphPoint at, const QString& text, const QColor& colour) {
  painter.setPen(colour);
  // Qt places text by its baseline, so the ascent is added: a top at y = 100 with an ascent of 9
  // gives a baseline of 109.
  const QFontMetrics metrics(painter.font());
  // The layout gives the text's top-left corner.
  painter.drawText(QPoint(at.x, at.y + metrics.ascent()), text);
}

void DrawLabel(QPainter& painter, const GraphText& label, const QColor& colour) {
  const QString text = QString::fromStdString(label.text);
  const int width = QFontMetrics(painter.font()).horizontalAdvance(text);
  GraphPoint at = label.at;
  // The anchor names the point of the text that `at` marks. A centred label 24 pixels wide at x =
  // 100 starts at 88.
  if (label.anchor == TextAnchor::kTopRight) at.x -= width;
  if (label.anchor == TextAnchor::kTopCentre) at.x -= width / 2;
  DrawText(painter, at, text, colour);
}

void DrawCurve(QPainter& painter, const SlotDrawing& curve, GraphInk ink) {
  if (curve.points.empty()) return;
  painter.setPen(QPen(InkOf(ink, curve.colour), 1));
  if (!curve.crosses) {
    // The points are joined into one path and stroked once; a single point leaves a path without a
    // segment.
    QPainterPath path(QPointF(curve.points.front().x, curve.points.front().y));
    for (std::size_t i = 1; i < curve.points.size(); ++i)
      path.lineTo(curve.points[i].x, curve.points[i].y);
    painter.drawPath(path);
    return;
  }
  // In cross mode the points are not joined: each gets two diagonals reaching h pixels to every
  // side.
  constexpr int h = graph_style::kCrossHalf;
  for (const GraphPoint& p : curve.points) {
    painter.drawLine(p.x - h, p.y - h, p.x + h, p.y + h);
    painter.drawLine(p.x - h, p.y + h, p.x + h, p.y - h);
  }
}

}  // namespace

void PaintGraph(QPainter& painter, const GraphPicture& picture, int width, int height,
                GraphInk ink) {
  painter.save();
  painter.fillRect(QRect(0, 0, width, height), Background(ink));
  // A layout that could not be drawn leaves a cleared background, and the painter is restored on
  // this way out too.
  if (!picture.drawn) {
    painter.restore();
    return;
  }
  for (const GraphLine& line : picture.axes)
    DrawLine(painter, line, ink);
  // The strip wipes out what the axes left there, so it must come after them and before the
  // border, grid and labels.
  FillRect(painter, picture.blackStrip, Background(ink));
  painter.setPen(QPen(InkOf(ink, graph_style::kBorderColour), 1));
  const GraphRect& b = picture.border;
  painter.drawRect(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
  for (const GraphLine& line : picture.grid)
    DrawLine(painter, line, ink);
  painter.setFont(LabelFont(kLabelPixels));
  for (const GraphText& label : picture.labels)
    DrawLabel(painter, label, InkOf(ink, label.colour));
  // From here on drawing is cut to the frame, so curves cannot run over the labels. The labels
  // stand outside it and are therefore drawn before; restore() lifts the clip.
  painter.setClipRect(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
  for (const SlotDrawing& curve : picture.curves)
    DrawCurve(painter, curve, ink);
  for (const GraphLine& line : picture.stems)
    DrawLine(painter, line, ink);
  painter.setPen(QPen(InkOf(ink, graph_style::kStemColour), 1));
  painter.setBrush(Qt::NoBrush);
  constexpr int r = graph_style::kStemCircleRadius;
  for (const GraphPoint& c : picture.stemCircles)
    painter.drawEllipse(QPoint(c.x, c.y), r, r);
  painter.restore();
}

void PaintCrosshair(QPainter& painter, const GraphRect& frame, const GraphCrosshair& cross,
                    GraphInk ink) {
  painter.save();
  painter.setPen(QPen(InkOf(ink, kCrosshairColour), 1));
  painter.drawLine(frame.left, cross.at.y, frame.right, cross.at.y);
  painter.drawLine(cross.at.x, frame.top, cross.at.x, frame.bottom);
  painter.setFont(LabelFont(kReadoutPixels));
  const QColor red = InkOf(ink, kReadoutColour);
  const QFontMetrics metrics(painter.font());
  // The strips are cleared first so that the readouts stand on black, not on the tick labels.
  const QRect xRect(cross.at.x - 30, frame.bottom + 4, metrics.horizontalAdvance(cross.xText) + 2,
                    metrics.height());
  // Starts 84 pixels left of the frame and is 82 wide, which leaves a gap of two pixels before the
  // frame.
  const QRect yRect(frame.left - 84, cross.at.y - 6, 82, metrics.height());
  painter.fillRect(xRect, Background(ink));
  painter.fillRect(yRect, Background(ink));
  DrawText(painter, {cross.at.x - 30, frame.bottom + 5}, cross.xText, red);
  DrawText(painter, {frame.left - 83, cross.at.y - 5}, cross.yText, red);
  painter.restore();
}

QImage RenderGraph(const GraphPicture& picture, int width, int height, GraphInk ink) {
  // The new image's pixels are undefined until PaintGraph fills the whole area as its first step.
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintGraph(painter, picture, width, height, ink);
  return image;
}

void PaintCaptions(QPainter& painter, const GraphCaptions& captions, int width, int height,
                   GraphInk ink) {
  painter.save();
  painter.fillRect(QRect(0, 0, width, kCaptionBand), Background(ink));
  painter.fillRect(QRect(0, kCaptionBand + height, width, kCaptionBand), Background(ink));
  painter.setFont(LabelFont(kCaptionPixels));
  painter.setPen(InkOf(ink, graph_style::kLabelColour));
  painter.drawText(QRect(0, 0, width, kCaptionBand), Qt::AlignCenter, captions.title);
  painter.drawText(QRect(graph_style::kFrameLeft, kCaptionBand + height,
                         width - graph_style::kFrameLeft, kCaptionBand),
                   Qt::AlignLeft | Qt::AlignVCenter, captions.scales);
  painter.restore();
}

QImage WithCaptions(const QImage& picture, const GraphCaptions& captions, GraphInk ink) {
  // A picture 400 high gives a page of 432, with the picture in rows 16 to 415. The two bands and
  // the picture together cover every pixel of the page.
  QImage page(picture.width(), picture.height() + 2 * kCaptionBand, QImage::Format_RGB32);
  QPainter painter(&page);
  PaintCaptions(painter, captions, picture.width(), picture.height(), ink);
  painter.drawImage(QPoint(0, kCaptionBand), picture);
  return page;
}

QString TraceReadout(long double value) {
  // The value is narrowed to double, which the format expects. 1500 gives "1.500E+03" with one
  // leading space, and -1500 fills all ten characters.
  return QString::asprintf("%10.3E", static_cast<double>(value));
}

}  // namespace zarvex::app
