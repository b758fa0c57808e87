/*
 * Draws fixed formulas from a table of text pieces, each with its own baseline position and one of
 * two font sizes, and adds the integral sign as line segments. The drawing is a static function
 * taking any painter and an origin, so the widget's own paint event and other pictures share it.
 * Nothing is computed from data: a formula changes by editing the table.
 */
#include "app/synthesis/functional_formula_widget.h"

#include <QPainter>

namespace zarvex::app {
namespace {

constexpr int kMainSize = 10;
constexpr int kIndexSize = 6;
constexpr int kWidth = 560;  // the integral line, a monospaced font of size 10, fits
constexpr int kHeight = 200;

// One piece of a formula. `x` and `y` count from the picture's origin, and `index` picks the small
// font. Blanks inside `text` do the horizontal spacing, so they line up in a monospaced font only.
struct Text {
  int x;
  int y;  // the baseline
  bool index;
  const char* text;
};

// The lines of the picture with their index rows, the indices above (exponents) or below.
constexpr Text kTexts[] = {
    {4, 14, false, "Common polinom representation:"},
    {14, 36, false, "c   s    + c      s      + .. + c  s + c"},
    {21, 40, true, "m"},
    {34, 28, true, "m"},
    {70, 40, true, "m-1"},
    {96, 28, true, "m-1"},
    {174, 40, true, "1"},
    {208, 40, true, "0"},
    {14, 62, false, "_ = a   t    + a      t       + .. + a  t + a"},
    {46, 66, true, "n"},
    {62, 54, true, "n"},
    {100, 66, true, "n-1"},
    {130, 54, true, "n-1"},
    {212, 66, true, "1"},
    {246, 66, true, "0"},
    {14, 88, false, "0 "},
    {60, 88, false, "t "},
    {110, 88, false, "t    ..."},
    {180, 88, false, "t  "},
    {60, 94, true, "  1 "},
    {110, 94, true, "  k "},
    {180, 94, true, "  n "},
    {4, 118, false, "Common Minimized Integral representation:"},
    {24, 150, false, "  [ x  + T  x    +  T  x    +  ...  +  T   x         ] dt = min"},
    {24, 140, true, "      (0)2    2   (1)2        2  (2)2                     2   (n-1)2 "},
    {24, 156, true, "              1                  2                              n-1"},
};

// The integral sign, made of short segments as a plain pen draws it.
void PaintIntegralSign(QPainter& painter, QPoint at) {
  // Top hook, long stem, bottom hook: six points give five segments. With `at` at (14, 152) the
  // stem runs from (20, 136) to (20, 154), just left of the bracket text that starts at x 24.
  const QPoint points[] = {at + QPoint(10, -16), at + QPoint(8, -18), at + QPoint(6, -16),
                           at + QPoint(6, 2),    at + QPoint(4, 4),   at + QPoint(2, 2)};
  for (std::size_t i = 0; i + 1 < std::size(points); ++i)
    painter.drawLine(points[i], points[i + 1]);
}

}  // namespace

FunctionalFormulaWidget::FunctionalFormulaWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ImageRF"));
  setMinimumSize(PictureSize());
}

QSize FunctionalFormulaWidget::PictureSize() {
  return {kWidth, kHeight};
}

void FunctionalFormulaWidget::Paint(QPainter& painter, QPoint origin) {
  // The pen and font set below are undone by restore(), so a caller drawing more with this painter
  // keeps its own.
  painter.save();
  painter.setPen(Qt::black);
  QFont main(QStringLiteral("Liberation Mono"));
  main.setPointSize(kMainSize);
  QFont index = main;
  index.setPointSize(kIndexSize);
  for (const Text& t : kTexts) {
    painter.setFont(t.index ? index : main);
    painter.drawText(origin + QPoint(t.x, t.y), QString::fromLatin1(t.text));
  }
  PaintIntegralSign(painter, origin + QPoint(14, 152));
  painter.restore();
}

void FunctionalFormulaWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Paint() leaves the background alone, so the widget whitens itself first for the black text.
  painter.fillRect(rect(), Qt::white);
  Paint(painter, QPoint(0, 0));
}

}  // namespace zarvex::app
