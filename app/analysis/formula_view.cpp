/*
 * Draws a transfer function as a fraction, or a picture in its place. SetFunction splits both
 * polynomials into terms and drops the picture; ShowPicture stores an image that paintEvent
 * prefers as long as it is not null. LineWidth and DrawLine build the same strings in the same
 * fonts, and they must stay in step, because the centring relies on the measured width being the
 * drawn one.
 */
#include "app/analysis/formula_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace zarvex::app {
namespace {

constexpr int kBarGap = 4;  // between a line of terms and the bar
constexpr int kMargin = 6;  // left edge when the fraction is wider than the panel
constexpr double kExponentScale = 0.7;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Expects a font sized in points: 10 pt gives exponents of 7 pt.
QFont ExponentFont(const QFont& font) {
  QFont small = font;
  small.setPointSizeF(font.pointSizeF() * kExponentScale);
  return small;
}

// A term's text before its exponent: sign, coefficient and the s of a power.
QString Body(const FormulaTerm& term) {
  // Power 0 gives only sign and coefficient, power 1 adds the s, and from power 2 on Exponent
  // supplies the raised number as well.
  return Q(term.sign) + Q(term.coefficient) + (term.power >= 1 ? QStringLiteral("s") : QString());
}

QString Exponent(const FormulaTerm& term) {
  return term.power >= 2 ? QString::number(term.power) : QString();
}

}  // namespace

FormulaView::FormulaView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormulaView"));
  QFont big = font();
  big.setPointSizeF(big.pointSizeF() * 1.2);
  setFont(big);
}

void FormulaView::SetFunction(const std::optional<TransferFunction>& tf) {
  // A null picture is what switches paintEvent back to the fraction. The minimum size goes too, or
  // the panel would stay as large as the last picture asked for.
  picture_ = QImage();
  setMinimumSize(0, 0);
  if (tf) {
    numerator_ = FormulaTerms(tf->numerator);
    denominator_ = FormulaTerms(tf->denominator);
  } else {
    numerator_.clear();
    denominator_.clear();
  }
  // Text() reads the stored terms, so this has to follow their update.
  setToolTip(Text());
  update();
}

// The terms of the last function are kept, so HasFunction and Text still answer for it while the
// picture is shown.
void FormulaView::ShowPicture(const QImage& picture) {
  picture_ = picture;
  // A picture of formulas is read at its own size: the panel, and so the window, grows to it.
  setMinimumSize(picture.size());
  setToolTip(QString());
  update();
}

QString FormulaView::Text() const {
  if (numerator_.empty()) return {};
  return Q(FormulaText(numerator_)) + QStringLiteral(" / ") + Q(FormulaText(denominator_));
}

int FormulaView::LineWidth(const std::vector<FormulaTerm>& terms) const {
  const QFontMetrics body(font());
  const QFontMetrics exponent(ExponentFont(font()));
  int width = 0;
  for (const FormulaTerm& term : terms)
    width += body.horizontalAdvance(Body(term)) + exponent.horizontalAdvance(Exponent(term));
  return width;
}

int FormulaView::FractionWidth() const {
  return std::max(LineWidth(numerator_), LineWidth(denominator_));
}

void FormulaView::DrawLine(QPainter& painter, const std::vector<FormulaTerm>& terms, int x,
                           int baseline) const {
  const QFont small = ExponentFont(font());
  const QFontMetrics body(font());
  // Exponents sit half the body font's ascent above the baseline: an ascent of 16 lifts them by 8
  // pixels.
  const int raise = body.ascent() / 2;
  for (const FormulaTerm& term : terms) {
    painter.setFont(font());
    painter.drawText(x, baseline, Body(term));
    x += body.horizontalAdvance(Body(term));
    const QString exponent = Exponent(term);
    if (exponent.isEmpty()) continue;
    painter.setFont(small);
    painter.drawText(x, baseline - raise, exponent);
    x += QFontMetrics(small).horizontalAdvance(exponent);
  }
}

void FormulaView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    // The bounded size equals the picture's own only when it fits in both directions. A 300x80
    // picture in a 200x100 widget is bounded to 200x80, so it is scaled down, keeping its
    // proportions, to about 200x53.
    const QImage shown =
        picture_.size().boundedTo(size()) == picture_.size()
            ? picture_
            : picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                      shown);
    return;
  }
  if (numerator_.empty()) return;
  const QFontMetrics metrics(font());
  const int top = LineWidth(numerator_);
  const int bottom = LineWidth(denominator_);
  const int bar = std::max(top, bottom);
  // A bar of 100 in a width of 300 starts at 100. One that doesn't fit starts at the margin and is
  // cut off on the right, which keeps the leading terms readable.
  const int left = bar < width() ? (width() - bar) / 2 : kMargin;
  const int middle = height() / 2;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawLine(left, middle, left + bar, middle);
  // drawText takes a baseline, so the descent is subtracted above the bar and the ascent added
  // below it; that leaves kBarGap between the bar and either line.
  DrawLine(painter, numerator_, left + (bar - top) / 2, middle - kBarGap - metrics.descent());
  DrawLine(painter, denominator_, left + (bar - bottom) / 2, middle + kBarGap + metrics.ascent());
}

}  // namespace zarvex::app
