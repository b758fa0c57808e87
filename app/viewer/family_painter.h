#pragma once

#include <vector>

#include "app/viewer/graph_painter.h"
#include "core/graphs/curve_family.h"

class QFrame;
class QPainter;
class QWidget;

namespace zarvex::app {

// The family of a sweep over the picture: each curve in its colour of the scale, and in the
// top right corner of the frame the legend — the parameter, the colour scale and the values. On
// paper everything is black on white, as the rest of the printed graph is.
void PaintFamily(QPainter& painter, const std::vector<FamilyDrawing>& curves,
                 const FamilyLegend& legend, const GraphRect& frame,
                 GraphInk ink = GraphInk::kScreen);

// The colour scale as a strip, shown under the viewer's family slot button.
QFrame* NewFamilyStrip(QWidget* parent);

}  // namespace zarvex::app
