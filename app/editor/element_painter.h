#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <span>

#include "app/editor/palette.h"

class QPainter;

namespace zarvex::app {

struct PictogramFonts;

inline constexpr int kCellWidth = 21;
inline constexpr int kCellHeight = 11;
// The drawing surface: 90 by 90 cells.
inline constexpr int kSurfaceWidth = 1890;
inline constexpr int kSurfaceHeight = 990;
// Elements are placed only up to these pixel positions.
inline constexpr int kElementMaxX = 1890;
inline constexpr int kElementMaxY = 5090;

// Draws elements, block numbers and labels at logical pixel positions. The painter may be scaled
// (zoom, print resolution); lines are drawn crisp at 100 % and smooth when enlarged.
class ElementPainter {
 public:
  ElementPainter(QPainter& painter, const PictogramFonts& fonts, Ink ink, double deviceScale);

  // The pictogram of a code with its picture's top-left corner at (px, py): 21 by 11 for codes
  // below 22, 62 by 32 for large blocks. Returns false when the position is outside the range
  // elements may be drawn at.
  bool DrawElement(int px, int py, DrawStyle style, int code);
  // The number box in the top-left corner of a large block anchored at pixel (px, py).
  void DrawBlockNumber(int px, int py, int number);
  // A label with its top-left corner at (x, y): white on green.
  void DrawLabel(int x, int y, const QString& text, const PictogramFonts& labelFonts);
  // The green box a label fills.
  static QRect LabelBox(int x, int y, const QString& text, const PictogramFonts& labelFonts);
  // A filled rectangle of pixels (both corners inclusive) in a palette colour.
  void FillPixels(int x1, int y1, int x2, int y2, int colour);
  // Text in a palette colour with its top-left corner at (x, y), in the pictogram font.
  void DrawText(int x, int y, const QString& text, int colour);
  // Connected one-pixel lines through the points in a palette colour, both ends inked.
  void DrawPolyline(std::span<const QPoint> points, int colour);
  // Keeps everything drawn until the matching EndClip inside a rectangle (within any clip the
  // painter already has).
  void BeginClip(const QRect& rect);
  void EndClip();

  [[nodiscard]] QColor Colour(int index) const { return InkColour(ink_, index); }

 private:
  QPainter& painter_;
  const PictogramFonts& fonts_;
  Ink ink_;
  bool smooth_;
};

}  // namespace zarvex::app
