#pragma once

class QPainter;

namespace zarvex::app {

// The pictogram of a one-cell element (codes 1..21) inside its 21 by 11 picture. The painter's
// origin is the picture's top-left corner, its pen and brush are the foreground; the background
// is already filled.
void DrawOneCellPictogram(QPainter& painter, int code);

}  // namespace zarvex::app
