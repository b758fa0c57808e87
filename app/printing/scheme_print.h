#pragma once

#include <QImage>
#include <QRect>
#include <optional>

class QPainter;
class QPrinter;

namespace zarvex {
class Scheme;
}

namespace zarvex::app {

struct LabelSettings;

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

// Puts a print picture on one page: centred in the printable width (at the left when wider),
// at the top, each logical pixel as wide as a screen pixel on paper.
void PaintOnPage(QPainter& painter, QPrinter& printer, const QImage& picture);
// Starts a job on the printer and prints the picture; false when the printer cannot start.
bool PrintPictureOn(QPrinter& printer, const QImage& picture);

}  // namespace zarvex::app
