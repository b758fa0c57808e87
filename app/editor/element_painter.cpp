/*
 * Draws pictograms, number boxes, labels, text and curves through one QPainter, in logical pixels.
 * Colours are palette indices resolved by Colour, so the same calls serve the screen and the
 * print. Methods that change the pen, font, clip or transform save and restore the painter around
 * it, so one call does not affect the next; BeginClip and EndClip split that pair between them and
 * must be matched by the caller.
 */
#include "app/editor/element_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/pictograms/pictogram_fonts.h"
#include "app/pictograms/pictograms_blocks.h"
#include "app/pictograms/pictograms_one_cell.h"
#include "core/blocks/block_kind.h"

namespace zarvex::app {
namespace {

constexpr int kLabelGreen = 2;
constexpr int kLabelText = 15;

// Number box and text positions relative to the block's anchor pixel.
constexpr int kNumberBoxOffset = 1;
// With the offset of 1 the box covers pixels 1 to 7 from the anchor, both across and down.
constexpr int kNumberBoxSize = 7;
constexpr int kNumberTextX = 4;
constexpr int kNumberTextY = 2;

}  // namespace

// The 1.01 threshold lets a scale that is off from 1 by a rounding error still count as 100 %. The
// painter and the fonts may be kept by reference, so they must outlive this object.
ElementPainter::ElementPainter(QPainter& painter, const PictogramFonts& fonts, Ink ink,
                               double deviceScale)
    : painter_(painter), fonts_(fonts), ink_(ink), smooth_(deviceScale > 1.01) {}

bool ElementPainter::DrawElement(int px, int py, DrawStyle style, int code) {
  // The limits themselves are allowed: px 1890 is drawn, 1891 is refused. The return comes before
  // save(), so the painter's state stays balanced.
  if (px < 0 || py < 0 || px > kElementMaxX || py > kElementMaxY) return false;
  const bool large = code >= CodeOf(kFirstLargeKind);
  const QRect picture(px, py, large ? kBlockPictureWidth : kCellWidth,
                      large ? kBlockPictureHeight : kCellHeight);
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, smooth_);
  // Intersecting keeps a clip set by BeginClip in force; replacing it would let an element paint
  // outside the area being restored.
  painter_.setClipRect(picture, Qt::IntersectClip);
  painter_.fillRect(picture, Colour(style.background));
  // The clip and the background use surface coordinates and so come before the shift; the
  // pictogram functions then draw from (0, 0).
  painter_.translate(px, py);
  // At 100 % one-pixel cosmetic lines touch both end points, as the table's coordinates expect;
  // enlarged, lines grow with the zoom.
  QPen pen(Colour(style.foreground));
  pen.setWidthF(smooth_ ? 1.0 : 0.0);
  painter_.setPen(pen);
  painter_.setBrush(Colour(style.foreground));
  if (large) {
    DrawBlockPictogram(painter_, code, fonts_);
  } else {
    DrawOneCellPictogram(painter_, code);
  }
  painter_.restore();
  return true;
}

void ElementPainter::DrawBlockNumber(int px, int py, int number) {
  painter_.save();
  painter_.fillRect(
      QRect(px + kNumberBoxOffset, py + kNumberBoxOffset, kNumberBoxSize, kNumberBoxSize),
      Colour(style::kNumberBox));
  painter_.setPen(Colour(style::kNumberText));
  painter_.setFont(fonts_.number);
  const QFontMetrics metrics(fonts_.number);
  // drawText expects the baseline, so the ascent is added to the wanted top edge: with an ascent
  // of 6 the baseline lies at py + 8.
  painter_.drawText(QPoint(px + kNumberTextX, py + kNumberTextY + metrics.ascent()),
                    QString::number(number));
  painter_.restore();
}

QRect ElementPainter::LabelBox(int x, int y, const QString& text,
                               const PictogramFonts& labelFonts) {
  // Measures with the same font that DrawLabel uses, so the box can be found without painting.
  const QFontMetrics metrics(labelFonts.label);
  return {x, y, metrics.horizontalAdvance(text), metrics.height()};
}

void ElementPainter::DrawLabel(int x, int y, const QString& text,
                               const PictogramFonts& labelFonts) {
  painter_.save();
  const QFontMetrics metrics(labelFonts.label);
  painter_.fillRect(LabelBox(x, y, text, labelFonts), Colour(kLabelGreen));
  painter_.setPen(Colour(kLabelText));
  painter_.setFont(labelFonts.label);
  painter_.drawText(QPoint(x, y + metrics.ascent()), text);
  painter_.restore();
}

void ElementPainter::BeginClip(const QRect& rect) {
  painter_.save();
  painter_.setClipRect(rect, Qt::IntersectClip);
}

void ElementPainter::EndClip() {
  // Restores the state saved by BeginClip, which also drops other painter settings made in
  // between.
  painter_.restore();
}

void ElementPainter::FillPixels(int x1, int y1, int x2, int y2, int colour) {
  // A QRect built from two corner points includes both: (0, 0) to (20, 10) fills 21 by 11 pixels.
  painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), Colour(colour));
}

void ElementPainter::DrawText(int x, int y, const QString& text, int colour) {
  painter_.save();
  painter_.setPen(Colour(colour));
  painter_.setFont(fonts_.block);
  painter_.drawText(QPoint(x, y + QFontMetrics(fonts_.block).ascent()), text);
  painter_.restore();
}

void ElementPainter::DrawPolyline(std::span<const QPoint> points, int colour) {
  // back() below is undefined on an empty span.
  if (points.empty()) return;
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, smooth_);
  QPen pen(Colour(colour));
  pen.setWidthF(smooth_ ? 1.0 : 0.0);
  painter_.setPen(pen);
  painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
  // Thin lines may leave out their last pixel, and the curve's end is where the eye looks.
  painter_.drawPoint(points.back());
  painter_.restore();
}

}  // namespace zarvex::app
