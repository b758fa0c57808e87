#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

class QPainter;
class QPrinter;

namespace zarvex {
class Scheme;
}

namespace zarvex::app {

struct LabelSettings;

// Draws a picture in logical pixels with its top-left corner at the painter's origin. Printing
// goes through these, so that lines and text reach paper and PDF as they are drawn, not as the
// pixels of an image.
using PicturePainter = std::function<void(QPainter&)>;

// A picture for paper: its size in logical pixels and how to draw it. `image` is the same
// picture as pixels, for the preview's screen and the clipboard.
struct Printout {
  QImage image;
  QSize size;
  PicturePainter paint;
  [[nodiscard]] bool IsNull() const { return !paint || size.isEmpty(); }
};

// The cells the print covers: columns left..right and rows top..bottom over every anchor of a
// large block and every one-cell element; nullopt for an empty scheme.
std::optional<QRect> OccupiedCells(const Scheme& scheme);

// The print picture's size in logical pixels: the occupied cells plus the room a block and its
// labels take beyond its anchor.
QSize PrintPictureSize(const QRect& cells);

// The scheme as black line art on white, the size above, cut from the surface at the cell left
// of and above the occupied ones, and grown where block labels reach beyond that. Drawn at
// `resolution` device pixels per logical pixel.
QImage PrintPicture(const Scheme& scheme, const LabelSettings& labels, double resolution = 4.0);
// The same picture drawn by the scheme's painters; the scheme and the settings must outlive it.
Printout SchemePrintout(const Scheme& scheme, const LabelSettings& labels);

// Puts a print picture on one page: centred in the printable width (at the left when wider),
// at the top, each logical pixel as wide as a screen pixel on paper.
void PaintOnPage(QPainter& painter, QPrinter& printer, const QImage& picture);
void PaintOnPage(QPainter& painter, QPrinter& printer, QSizeF size, const PicturePainter& paint);
// Starts a job on the printer and prints the picture; false when the printer cannot start.
bool PrintPictureOn(QPrinter& printer, const QImage& picture);
bool PrintPictureOn(QPrinter& printer, const Printout& printout);

}  // namespace zarvex::app
