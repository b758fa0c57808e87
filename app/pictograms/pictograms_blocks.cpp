/*
 * Paints the picture of one block code with the caller's QPainter, in the fixed coordinates of the
 * block picture. DrawBlockPictogram looks up the description and hands it to the routine for its
 * look. Texts go through DrawMarkupCentred, apart from the small text below a gate symbol. The
 * helpers that change the pen or brush put it back, but the painter's font is left at whatever was
 * used last.
 */
#include "app/pictograms/pictograms_blocks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "app/pictograms/pictogram_fonts.h"
#include "app/pictograms/pictogram_table.h"

namespace zarvex::app {
namespace {

constexpr double kCentreX = kBlockPictureWidth / 2.0;

// Fraction: the bar spans x 6..56; numerator and denominator sit on either side of it.
constexpr double kBarLeft = 6;
constexpr double kBarRight = 56;
constexpr double kBarY = 15.5;
constexpr double kNumeratorBaseline = 12.5;
constexpr double kDenominatorBaseline = 25.5;

// Captions: one line in the middle, or two lines.
constexpr double kSingleBaseline = 19.5;
constexpr double kFirstBaseline = 14;
constexpr double kSecondBaseline = 26;

// Plots keep clear of the block number in the top-left corner.
const QRectF kPlotFull(15, 3, 42, 25);
// Ends at y = 21 instead of 28, which leaves room for the caption with its baseline at 30.
const QRectF kPlotAboveCaption(15, 2, 42, 19);
constexpr double kPlotCaptionBaseline = 30;
// 48 steps over a box 42 pixels wide put the samples less than a pixel apart.
constexpr int kCurveSamples = 48;

// Gates: a body with the symbol, input stubs on the left and the output on the right.
const QRectF kGateBody(21, 3.5, 20, 25);
constexpr double kStubLength = 7;
constexpr double kBubble = 4;

enum class Shift { kNone, kUp, kDown };
struct Run {
  QString text;
  Shift shift = Shift::kNone;
};

// Splits a text into stretches of one font and height, in reading order. "At^2e^{-kt}" gives "At",
// raised "2", "e", raised "-kt".
std::vector<Run> ParseMarkup(const QString& markup) {
  std::vector<Run> runs;
  Run plain;
  for (qsizetype i = 0; i < markup.size(); ++i) {
    const QChar c = markup[i];
    // A mark at the very end has nothing to shift and is kept as ordinary text.
    if ((c == u'^' || c == u'_') && i + 1 < markup.size()) {
      if (!plain.text.isEmpty()) runs.push_back(plain);
      plain.text.clear();
      Run shifted{{}, c == u'^' ? Shift::kUp : Shift::kDown};
      if (markup[i + 1] == u'{') {
        const qsizetype close = markup.indexOf(u'}', i + 2);
        // Without a closing brace the group takes the rest of the text. For "e^{-ts}" i is 1 and
        // the brace is at 6, so mid(3, 3) yields "-ts". Setting i to the brace lets the loop step
        // past it.
        const qsizetype end = close < 0 ? markup.size() : close;
        shifted.text = markup.mid(i + 2, end - i - 2);
        i = end;
      } else {
        shifted.text = markup[i + 1];
        ++i;
      }
      runs.push_back(shifted);
    } else {
      plain.text += c;
    }
  }
  if (!plain.text.isEmpty()) runs.push_back(plain);
  return runs;
}

const QFont& RunFont(const PictogramFonts& fonts, const Run& run) {
  return run.shift == Shift::kNone ? fonts.block : fonts.exponent;
}

// Painter y grows downwards, so a negative offset raises the text. The offset scales with the
// capital height of the block font, also for runs in the smaller font.
double RunOffset(const PictogramFonts& fonts, const Run& run) {
  const double ascent = QFontMetricsF(fonts.block).capHeight();
  switch (run.shift) {
    case Shift::kUp:
      return -ascent * 0.6;
    case Shift::kDown:
      return ascent * 0.35;
    case Shift::kNone:
      break;
  }
  return 0;
}

// Flips v, which grows upwards. In kPlotFull the point (0.5, 0.5) lands on (36, 15.5), the middle
// of the box.
QPointF Map(const QRectF& box, UnitPoint p) {
  return {box.left() + p.u * box.width(), box.bottom() - p.v * box.height()};
}

void DrawPolyline(QPainter& p, const QRectF& box, std::span<const UnitPoint> points) {
  QPainterPath path;
  bool penDown = false;
  for (const UnitPoint& point : points) {
    // The next real point then starts with moveTo, so the gap stays empty.
    if (point.u < 0) {
      penDown = false;
      continue;
    }
    if (penDown) {
      path.lineTo(Map(box, point));
    } else {
      path.moveTo(Map(box, point));
      penDown = true;
    }
  }
  const QBrush brush = p.brush();
  // With a brush set, drawPath would also fill the area under an open curve.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setBrush(brush);
}

void DrawAxes(QPainter& p, const QRectF& box, Axes axes) {
  const double midX = box.center().x();
  const double midY = box.center().y();
  switch (axes) {
    case Axes::kCross:
      p.drawLine(QPointF(box.left() - 1, midY), QPointF(box.right() + 1, midY));
      p.drawLine(QPointF(midX, box.top() - 1), QPointF(midX, box.bottom() + 1));
      break;
    case Axes::kTime:
      p.drawLine(QPointF(box.left() - 1, box.bottom()), QPointF(box.right() + 1, box.bottom()));
      p.drawLine(QPointF(box.left(), box.top() - 1), QPointF(box.left(), box.bottom() + 1));
      break;
    case Axes::kTimeCentre:
      p.drawLine(QPointF(box.left() - 1, midY), QPointF(box.right() + 1, midY));
      p.drawLine(QPointF(box.left(), box.top() - 1), QPointF(box.left(), box.bottom() + 1));
      break;
    case Axes::kNone:
      break;
  }
}

// The axes are drawn with a thin pen and the curve with a heavier one, so that a characteristic
// running along an axis stays visible.
void DrawPlot(QPainter& p, const PictogramFonts& fonts, const Pictogram& pictogram) {
  const bool captioned = !pictogram.lower.empty();
  const QRectF box = captioned ? kPlotAboveCaption : kPlotFull;
  // The width is changed on a copy of the painter's pen, so the curve keeps the caller's colour.
  QPen pen = p.pen();
  const QPen original = pen;
  pen.setWidthF(0.6);
  p.setPen(pen);
  DrawAxes(p, box, pictogram.axes);
  pen.setWidthF(1.3);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  if (pictogram.curve == Curve::kPolyline) {
    DrawPolyline(p, box, pictogram.points);
  } else {
    const std::vector<UnitPoint> sampled = SampleCurve(pictogram.curve, kCurveSamples);
    DrawPolyline(p, box, sampled);
  }
  p.setPen(original);
  if (captioned) {
    DrawMarkupCentred(p, fonts, QString::fromUtf8(pictogram.lower.data(), pictogram.lower.size()),
                      box.center().x(), kPlotCaptionBaseline);
  }
}

void DrawGate(QPainter& p, const PictogramFonts& fonts, const Pictogram& pictogram) {
  const QBrush brush = p.brush();
  p.setBrush(Qt::NoBrush);
  p.drawRect(kGateBody);
  const double step = kGateBody.height() / 4;
  for (int i = 0; i < 3; ++i) {
    // The three stubs sit at quarters of the body: 9.75, 16 and 22.25. A single input uses the
    // middle one, level with the output.
    if (pictogram.inputs == 1 && i != 1) continue;
    const double y = kGateBody.top() + step * (i + 1);
    p.drawLine(QPointF(kGateBody.left() - kStubLength, y), QPointF(kGateBody.left(), y));
  }
  const double outY = kGateBody.center().y();
  double outX = kGateBody.right();
  if (pictogram.inverted) {
    p.drawEllipse(QRectF(outX, outY - kBubble / 2, kBubble, kBubble));
    outX += kBubble;
  }
  // The line ends at the same x with or without the circle, 41 + 7 + 4 = 52, so outputs line up
  // across gates.
  p.drawLine(QPointF(outX, outY), QPointF(kGateBody.right() + kStubLength + kBubble, outY));
  p.setBrush(brush);
  const QString symbol = QString::fromUtf8(pictogram.upper.data(), pictogram.upper.size());
  const QString sub = QString::fromUtf8(pictogram.lower.data(), pictogram.lower.size());
  const double centre = kGateBody.center().x();
  DrawMarkupCentred(p, fonts, symbol, centre, sub.isEmpty() ? kSingleBaseline : kFirstBaseline);
  // Drawn directly in the small font, so "^" and "_" would appear as written here.
  if (!sub.isEmpty()) {
    p.setFont(fonts.exponent);
    const double w = QFontMetricsF(fonts.exponent).horizontalAdvance(sub);
    p.drawText(QPointF(centre - w / 2, kSecondBaseline - 1), sub);
  }
}

void DrawCaption(QPainter& p, const PictogramFonts& fonts, std::string_view first,
                 std::string_view second) {
  const QString a = QString::fromUtf8(first.data(), first.size());
  if (second.empty()) {
    DrawMarkupCentred(p, fonts, a, kCentreX, kSingleBaseline);
    return;
  }
  DrawMarkupCentred(p, fonts, a, kCentreX, kFirstBaseline);
  DrawMarkupCentred(p, fonts, QString::fromUtf8(second.data(), second.size()), kCentreX,
                    kSecondBaseline);
}

void DrawFraction(QPainter& p, const PictogramFonts& fonts, const Pictogram& pictogram) {
  DrawMarkupCentred(p, fonts, QString::fromUtf8(pictogram.upper.data(), pictogram.upper.size()),
                    kCentreX, kNumeratorBaseline);
  p.drawLine(QPointF(kBarLeft, kBarY), QPointF(kBarRight, kBarY));
  DrawMarkupCentred(p, fonts, QString::fromUtf8(pictogram.lower.data(), pictogram.lower.size()),
                    kCentreX, kDenominatorBaseline);
}

}  // namespace

// Measures run by run, since shifted runs use the smaller font. DrawMarkupCentred advances by the
// same widths; the two must stay in step or the text drifts off centre.
double MarkupWidth(const PictogramFonts& fonts, const QString& markup) {
  double width = 0;
  for (const Run& run : ParseMarkup(markup))
    width += QFontMetricsF(RunFont(fonts, run)).horizontalAdvance(run.text);
  return width;
}

void DrawMarkupCentred(QPainter& p, const PictogramFonts& fonts, const QString& markup,
                       double centreX, double baseline) {
  double x = centreX - MarkupWidth(fonts, markup) / 2;
  for (const Run& run : ParseMarkup(markup)) {
    const QFont& font = RunFont(fonts, run);
    p.setFont(font);
    p.drawText(QPointF(x, baseline + RunOffset(fonts, run)), run.text);
    x += QFontMetricsF(font).horizontalAdvance(run.text);
  }
}

// A code outside the table still gets a picture, namely its number, through the default look of
// the unknown pictogram.
void DrawBlockPictogram(QPainter& p, int code, const PictogramFonts& fonts) {
  const Pictogram& pictogram = PictogramOf(code);
  switch (pictogram.look) {
    case Look::kFraction:
      DrawFraction(p, fonts, pictogram);
      break;
    case Look::kCaption:
      DrawCaption(p, fonts, pictogram.upper, pictogram.lower);
      break;
    case Look::kPlot:
      DrawPlot(p, fonts, pictogram);
      break;
    case Look::kGate:
      DrawGate(p, fonts, pictogram);
      break;
    case Look::kUnknown:
      DrawMarkupCentred(p, fonts, QString::number(code), kCentreX, kSingleBaseline);
      break;
  }
}

}  // namespace zarvex::app
