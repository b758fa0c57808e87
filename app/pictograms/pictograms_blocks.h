#pragma once

#include <QString>

class QPainter;

namespace zarvex::app {

struct PictogramFonts;

inline constexpr int kBlockPictureWidth = 62;
inline constexpr int kBlockPictureHeight = 32;

// The pictogram of a large block (code 22 or more) inside its 62 by 32 picture, from the
// pictogram table. The painter's origin is the picture's top-left corner, its pen is the
// foreground; the background is already filled.
void DrawBlockPictogram(QPainter& painter, int code, const PictogramFonts& fonts);

// A text of the pictogram markup ("^" exponent, "_" index, {groups}) centred on x at a baseline.
void DrawMarkupCentred(QPainter& painter, const PictogramFonts& fonts, const QString& markup,
                       double centreX, double baseline);
// Its width in logical pixels.
double MarkupWidth(const PictogramFonts& fonts, const QString& markup);

}  // namespace zarvex::app
