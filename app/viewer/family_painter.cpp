/*
 * Draws the curves of a parameter sweep and their legend over a finished graph, and builds a small
 * widget with the same colour scale. PaintFamily takes points already in pixels, so they must come
 * from the same layout as the frame it is given. The legend's size is measured from its texts
 * first, and its place is then counted from the frame's top right corner.
 */
#include "app/viewer/family_painter.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace zarvex::app {
namespace {

constexpr int kLineHeight = 13;
constexpr int kSwatchWidth = 16;
constexpr int kBarWidth = 6;
constexpr int kPadding = 4;

QColor ColourOf(const FamilyColour& c) {
  return {c.red, c.green, c.blue};
}

// The scale from the first value's colour (at `from`) to the last's (at `to`).
QLinearGradient ScaleGradient(QPointF from, QPointF to) {
  // Nine stops, 0/8 to 8/8, each with the colour of value k among nine, so both ends match the
  // first and last curve; Qt blends between the stops.
  QLinearGradient gradient(from, to);
  constexpr int kStops = 8;
  for (int k = 0; k <= kStops; ++k)
    gradient.setColorAt(static_cast<double>(k) / kStops, ColourOf(FamilyColourAt(k, kStops + 1)));
  return gradient;
}

}  // namespace

void PaintFamily(QPainter& painter, const std::vector<FamilyDrawing>& curves,
                 const FamilyLegend& legend, const GraphRect& frame, GraphInk ink) {
  // Paper takes no colours, like the rest of the printed graph: the curves print black and the
  // legend keeps its values, black on white.
  const bool paper = ink == GraphInk::kPaper;
  const QColor ground = paper ? QColor(Qt::white) : QColor(Qt::black);
  const QColor text = paper ? QColor(Qt::black) : QColor(Qt::white);
  const auto inkOf = [paper](const FamilyColour& c) {
    return paper ? QColor(Qt::black) : ColourOf(c);
  };
  // Without curves there is no legend either; leaving before save() keeps the painter's save and
  // restore calls paired.
  if (curves.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const FamilyDrawing& curve : curves) {
    // One point makes no line. The legend still lists its value, since the entries are drawn
    // separately.
    if (curve.points.size() < 2) continue;
    QPolygon line;
    line.reserve(static_cast<qsizetype>(curve.points.size()));
    for (const GraphPoint& p : curve.points)
      line.append(QPoint(p.x, p.y));
    painter.setPen(QPen(inkOf(curve.colour), 1));
    painter.drawPolyline(line);
  }

  QFont font = painter.font();
  font.setPixelSize(kLineHeight - 2);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  // The widest text decides the box. An entry counts 16 + 4 pixels more than its text, for the
  // swatch and a gap.
  int textWidth = metrics.horizontalAdvance(QString::fromStdString(legend.title));
  for (const FamilyLegendEntry& e : legend.entries)
    textWidth = std::max(textWidth, kSwatchWidth + kPadding +
                                        metrics.horizontalAdvance(QString::fromStdString(e.text)));
  // With a textWidth of 60 and five entries the box is 6 + 12 + 60 = 78 wide and 13 * 6 + 8 = 86
  // high; the extra row is the title's.
  const int width = kBarWidth + 3 * kPadding + textWidth;
  const int height = kLineHeight * static_cast<int>(legend.entries.size() + 1) + 2 * kPadding;
  const QRect box(frame.right - width - kPadding, frame.top + kPadding, width, height);
  painter.fillRect(box, ground);
  painter.setPen(paper ? QColor(Qt::black) : QColor(128, 128, 128));
  painter.drawRect(box);
  painter.setPen(text);
  const int left = box.left() + kPadding;
  painter.drawText(QRect(left, box.top() + kPadding, textWidth + kBarWidth + kPadding, kLineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(legend.title));
  const int entriesTop = box.top() + kPadding + kLineHeight;
  const QRect bar(left, entriesTop, kBarWidth,
                  kLineHeight * static_cast<int>(legend.entries.size()));
  // On paper the bar stays blank but keeps its room, so the entries stand at the same place in
  // both inks.
  if (!paper) painter.fillRect(bar, ScaleGradient(bar.topLeft(), bar.bottomLeft()));
  for (std::size_t k = 0; k < legend.entries.size(); ++k) {
    const int top = entriesTop + kLineHeight * static_cast<int>(k);
    const int x = left + kBarWidth + kPadding;
    painter.setPen(QPen(inkOf(legend.entries[k].colour), 2));
    // The swatch runs through the middle of its row and ends two pixels before the text starts.
    painter.drawLine(x, top + kLineHeight / 2, x + kSwatchWidth - 2, top + kLineHeight / 2);
    painter.setPen(text);
    painter.drawText(QRect(x + kSwatchWidth, top, textWidth, kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(legend.entries[k].text));
  }
  painter.restore();
}

QFrame* NewFamilyStrip(QWidget* parent) {
  auto* strip = new QFrame(parent);
  strip->setObjectName(QStringLiteral("FamilyScale"));
  strip->setFixedHeight(4);
  QString stops;
  constexpr int kStops = 4;
  for (int k = 0; k <= kStops; ++k) {
    const QColor c = ColourOf(FamilyColourAt(k, kStops + 1));
    // Each stop begins with a comma because the list is put straight after "y2:0" in the style
    // sheet, as in ", stop:0.25 " and a colour name.
    stops += QStringLiteral(", stop:%1 %2").arg(static_cast<double>(k) / kStops).arg(c.name());
  }
  strip->setStyleSheet(
      QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0%1);").arg(stops));
  return strip;
}

}  // namespace zarvex::app
