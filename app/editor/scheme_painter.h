#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "app/editor/element_painter.h"
#include "app/pictograms/pictogram_fonts.h"
#include "core/lang/language.h"

namespace zarvex {
class Scheme;
struct CellArea;
}  // namespace zarvex

namespace zarvex::app {

// What the labels under and over the blocks show.
struct LabelSettings {
  bool showNames = true;
  bool showDescriptions = true;
  bool namesAbove = false;
  bool descriptionsAbove = false;
  int fontPoints = PictogramFonts::kDefaultLabelPoints;
  // The language of the block names; Russian until the interface language is applied.
  NameLanguage names = NameLanguage::kRussian;
};

// The scheme as pictures on a surface: the whole redraw, the cells a change touched, and the
// block numbers. The same routine serves the screen, the bank and the print.
class SchemePainter {
 public:
  SchemePainter(ElementPainter& elements, const Scheme& scheme, const LabelSettings& labels);

  // Background, marked area, every element, the error cells, then numbers and labels.
  void PaintAll();
  // The cells of an area as they are now: each element in its normal or marked style, empty
  // cells erased, and whatever reaches into the area from around it (a block anchored before
  // it, labels, error marks, numbers) drawn again; nothing outside the area changes.
  void PaintCells(const CellArea& area);
  // The number boxes of all large blocks.
  void PaintNumbers();

  // The rectangle the labels of all blocks cover, in logical pixels; empty when none is shown.
  [[nodiscard]] QRect LabelsExtent() const;

  // The style of a cell's element when drawn on its own or in a full redraw.
  static DrawStyle CellStyle(const Scheme& scheme, int x, int y, bool fullRedraw);

 private:
  struct PlacedLabel {
    QPoint at;
    QString text;
  };

  void PaintElementAt(int x, int y, bool fullRedraw);
  void PaintMiniature(int x, int y);
  [[nodiscard]] std::vector<PlacedLabel> LabelsOf(int number, int x, int y, int code) const;
  void PaintLabels(int number, int x, int y, int code);
  // What a redraw puts over the elements: error marks, block numbers and labels.
  void PaintOverElements();
  [[nodiscard]] bool HasRoomForLabels(int x, int y) const;

  ElementPainter& elements_;
  const Scheme& scheme_;
  const LabelSettings& labels_;
  PictogramFonts labelFonts_;
};

}  // namespace zarvex::app
