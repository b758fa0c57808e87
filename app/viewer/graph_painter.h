#pragma once

#include <QImage>
#include <QString>

#include "core/graphs/graph_layout.h"

class QPainter;

namespace zarvex::app {

// How the viewer's picture is inked: as on the screen (colours on black), or for paper, where
// everything that is not black becomes black on white.
enum class GraphInk { kScreen, kPaper };

// The crosshair of the trace over the picture: the point's pixel and the two readouts.
struct GraphCrosshair {
  GraphPoint at;
  QString xText;
  QString yText;
};

// One paint routine for the screen, the images, the SVG and the printer: the picture the layout
// computed, on a background cleared to black (or white on paper).
void PaintGraph(QPainter& painter, const GraphPicture& picture, int width, int height,
                GraphInk ink = GraphInk::kScreen);

// The crosshair across the plot frame with its readouts under and left of the frame.
void PaintCrosshair(QPainter& painter, const GraphRect& frame, const GraphCrosshair& cross,
                    GraphInk ink = GraphInk::kScreen);

// The picture of a layout as an image of the given size.
QImage RenderGraph(const GraphPicture& picture, int width, int height,
                   GraphInk ink = GraphInk::kScreen);

// The texts every output of a graph carries with it: the title over the picture and the scale
// captions under it, without which the numbers on the axes mean nothing.
struct GraphCaptions {
  QString title;
  QString scales;
};

// The height of the band above and of the band below the picture that hold the captions.
inline constexpr int kCaptionBand = 16;

// The captions in their bands around a picture of the given size drawn at (0, kCaptionBand);
// the bands are cleared to the ground of the ink.
void PaintCaptions(QPainter& painter, const GraphCaptions& captions, int width, int height,
                   GraphInk ink = GraphInk::kScreen);

// A picture with its captions around it: kCaptionBand taller above and below.
QImage WithCaptions(const QImage& picture, const GraphCaptions& captions,
                    GraphInk ink = GraphInk::kScreen);

// The readout of a traced value: scientific notation in a field of ten characters.
QString TraceReadout(long double value);

}  // namespace zarvex::app
