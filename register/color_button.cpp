/*
 * Paints a push button entirely by itself, in two given colours, instead of leaving it to the
 * widget style. The pressed state is read once per paint and decides both the shading of the frame
 * and the offset of the caption, so the two agree.
 */
#include "register/color_button.h"

#include <QPainter>

namespace zarvex::registration {

ColorButton::ColorButton(const QString& text, QColor face, QColor caption, QWidget* parent)
    : QPushButton(text, parent), face_(face), caption_(caption) {
  // Stored on the widget itself, so paintEvent() gets the bold face back through font().
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
}

void ColorButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), face_);

  const bool sunken = isDown();
  const QColor light = sunken ? QColor(Qt::black) : QColor(Qt::white);
  const QColor dark = sunken ? QColor(Qt::white) : QColor(Qt::black);
  const QColor light_inner = sunken ? face_.darker(200) : face_.lighter(160);
  const QColor dark_inner = sunken ? face_.lighter(160) : face_.darker(200);
  // The second frame lies one pixel inside the first. Bottom and right edges are drawn last and so
  // own the corners they share with the left and top edges.
  for (const auto& [frame, top_left, bottom_right] :
       {std::tuple{outer, light, dark}, {outer.adjusted(1, 1, -1, -1), light_inner, dark_inner}}) {
    painter.setPen(top_left);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(bottom_right);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
  }

  const QRect caption_rect = rect().translated(sunken ? 1 : 0, sunken ? 1 : 0);
  painter.setPen(caption_);
  painter.setFont(font());
  painter.drawText(caption_rect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
  if (hasFocus()) {
    painter.setPen(QPen(caption_, 1, Qt::DotLine));
    // drawRect() reaches one pixel past the rectangle's width, so -5 leaves four free pixels at
    // the right and bottom, as 4 does at the left and top.
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
  }
}

}  // namespace zarvex::registration
