/*
 * Draws a progress bar by hand: a sunken frame first, then a single band whose width follows the
 * value within the range.
 */
#include "register/framed_progress_bar.h"

#include <QPainter>

namespace zarvex::registration {

FramedProgressBar::FramedProgressBar(QColor bar, QWidget* parent)
    : QProgressBar(parent), bar_(bar) {
  setRange(0, 100);
  setTextVisible(false);
}

void FramedProgressBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), Qt::white);
  // Sunken: a gray outline, dark inner edges at the top and left, light ones at the bottom and
  // right.
  painter.setPen(QColor(Qt::gray));
  // drawRect() reaches one pixel past the rectangle's width, so the reduced rectangle keeps the
  // outline inside the widget.
  painter.drawRect(outer);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  painter.setPen(QColor(Qt::black));
  painter.drawLine(inner.topLeft(), inner.topRight());
  painter.drawLine(inner.topLeft(), inner.bottomLeft());
  painter.setPen(QColor(Qt::lightGray));
  painter.drawLine(inner.bottomLeft(), inner.bottomRight());
  painter.drawLine(inner.topRight(), inner.bottomRight());

  const QRect band = inner.adjusted(2, 2, -2, -2);
  const int span = maximum() - minimum();
  // An empty range would divide by zero below, and a tiny widget has no room for a band; both show
  // the frame alone.
  if (span <= 0 || band.width() <= 0) return;
  // A 210 pixel wide widget has a band of 203; at 50 of 100 that gives 101, rounded down. The
  // product is formed in long long so that a large range cannot overflow int.
  const int filled =
      static_cast<int>(static_cast<long long>(band.width()) * (value() - minimum()) / span);
  if (filled > 0) painter.fillRect(band.x(), band.y(), filled, band.height(), bar_);
}

}  // namespace zarvex::registration
