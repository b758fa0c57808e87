/*
 * Paints a scheme through ElementPainter, turning grid cells into pixels. Elements come first;
 * error cells, block numbers and labels follow in PaintOverElements, because they lie on top.
 * PaintAll starts from a cleared surface, while PaintCells repaints one area under a clip and ends
 * with the same final pass. A large block carries its code in several cells but is drawn once,
 * from its anchor. LabelsOf decides the labels' text and place for both the painting and the
 * measuring.
 */
#include "app/editor/scheme_painter.h"

#include <QPoint>
#include <QRect>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/catalogue.h"
#include "core/blocks/observers/observer_block.h"
#include "core/scheme/scheme.h"

namespace zarvex::app {
namespace {

// A block's labels need this much room right of and below its anchor pixel.
constexpr int kLabelRoomRight = 52;
constexpr int kLabelRoomBelow = 44;
// Blocks are 32 pixels high, so a label below starts 3 pixels under the picture; the negative
// offset puts one above it.
constexpr int kBelowOffset = 35;
constexpr int kAboveOffset = -15;
// Label placement counts four pixels a character: short labels are centred on the block,
// longer ones start further left.
constexpr int kCharWidth = 4;
constexpr int kShortLabel = 14;
constexpr int kShortLabelCentre = 30;

// Halves are whole numbers, so the start moves in steps of 4 pixels per two characters. Length 4
// starts at anchor + 30 - 8 = 22 pixels right of the anchor, length 14 at 2, and length 20 at 12
// pixels left of it.
int LabelStart(int anchorPixelX, int length) {
  if (length <= kShortLabel) return anchorPixelX + kShortLabelCentre - kCharWidth * (length / 2);
  return anchorPixelX - kCharWidth * ((length - kShortLabel) / 2);
}

}  // namespace

SchemePainter::SchemePainter(ElementPainter& elements, const Scheme& scheme,
                             const LabelSettings& labels)
    : elements_(elements),
      scheme_(scheme),
      labels_(labels),
      labelFonts_(PictogramFonts::Make(labels.fontPoints)) {}

DrawStyle SchemePainter::CellStyle(const Scheme& scheme, int x, int y, bool fullRedraw) {
  const bool marked = scheme.marked.Contains(x, y);
  DrawStyle drawn = marked ? style::kCellMarked : style::kCell;
  // Large blocks have their own pair of styles and take no notice of fullRedraw, which concerns
  // marked one-cell elements.
  if (Scheme::IsLargeCode(scheme.CellCode(x, y))) {
    drawn = marked ? style::kLargeBlockMarked : style::kLargeBlock;
  } else if (marked && fullRedraw) {
    drawn = style::kCellMarkedFullRedraw;
  }
  // The advanced editor marks only what the mouse selected, and shows it so while it is dragged.
  if (marked && scheme.mode == SchemeMode::kAdvancedEditor) drawn.foreground = style::kSelection;
  return drawn;
}

void SchemePainter::PaintElementAt(int x, int y, bool fullRedraw) {
  elements_.DrawElement(kCellWidth * x, kCellHeight * y, CellStyle(scheme_, x, y, fullRedraw),
                        scheme_.CellCode(x, y));
  // Curves are painted after the pictogram, which would otherwise cover them, and just at the
  // anchor, where the block's picture starts.
  if (Scheme::IsLargeCode(scheme_.CellCode(x, y)) && scheme_.IsBlockAnchor(x, y))
    PaintMiniature(x, y);
}

void SchemePainter::PaintMiniature(int x, int y) {
  // The cast gives null both for a block of another type and for a null pointer, so one test
  // covers the two cases.
  const auto* observer = dynamic_cast<const ObserverBlock*>(scheme_.BlockWithAnchor(x, y));
  if (observer == nullptr || observer->Miniature().empty()) return;
  // The curves replace the pictogram inside its box so that they stay legible; the block's
  // frame and number box remain.
  const int left = kCellWidth * x + MiniatureBox::kLeftInset;
  const int top = kCellHeight * y + MiniatureBox::kTopInset;
  const DrawStyle style = CellStyle(scheme_, x, y, false);
  // FillPixels includes both corners, hence the - 1 on width and height.
  elements_.FillPixels(left, top, left + MiniatureBox::kWidth - 1, top + MiniatureBox::kHeight - 1,
                       style.background);
  std::vector<QPoint> points;
  for (const std::vector<PixelPoint>& line : observer->Miniature()) {
    points.clear();
    points.reserve(line.size());
    for (const PixelPoint& p : line)
      points.emplace_back(p.x, p.y);
    // The points are drawn as surface pixels, without adding left and top.
    elements_.DrawPolyline(points, style.foreground);
  }
}

void SchemePainter::PaintAll() {
  elements_.FillPixels(0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1, style::kSurface);
  const CellArea& m = scheme_.marked;
  // The advanced editor shows its selection by ink colour in CellStyle, so the area gets no fill
  // there.
  if (!m.Empty() && scheme_.mode != SchemeMode::kAdvancedEditor) {
    // The last cell is included in full: columns 2 to 3 fill pixels 42 to 83.
    elements_.FillPixels(kCellWidth * m.x1, kCellHeight * m.y1, kCellWidth * m.x2 + kCellWidth - 1,
                         kCellHeight * m.y2 + kCellHeight - 1, style::kMarkedArea);
  }
  for (int x = 0; x < Scheme::kGridSize; ++x) {
    for (int y = 0; y < Scheme::kGridSize; ++y) {
      const int code = scheme_.CellCode(x, y);
      if (code == 0) continue;
      // The block's other cells hold a large code too; drawing from them would paint the picture
      // again, shifted.
      if (Scheme::IsLargeCode(code) && !scheme_.IsBlockAnchor(x, y)) continue;
      PaintElementAt(x, y, true);
    }
  }
  PaintOverElements();
}

void SchemePainter::PaintOverElements() {
  // Error cells come before the numbers, since redrawing the element in error colours would cover
  // its number box.
  for (const CellPos& cell : scheme_.errorCells) {
    const int code = scheme_.CellCode(cell.x, cell.y);
    // An error may name a cell inside a large block, but the picture has to start at the anchor.
    const CellPos at = Scheme::IsLargeCode(code) ? scheme_.FindAnchor(cell.x, cell.y) : cell;
    elements_.DrawElement(kCellWidth * at.x, kCellHeight * at.y, style::kError, code);
  }
  for (const auto& block : scheme_.Blocks()) {
    if (!Scheme::IsLargeCode(block->TypeCode())) continue;
    if (!HasRoomForLabels(block->column, block->row)) continue;
    elements_.DrawBlockNumber(kCellWidth * block->column, kCellHeight * block->row, block->number);
    PaintLabels(block->number, block->column, block->row, block->TypeCode());
  }
}

void SchemePainter::PaintCells(const CellArea& area) {
  // A reversed area has nothing to paint, and returning here leaves no clip open.
  if (area.x2 < area.x1 || area.y2 < area.y1) return;
  // The editor's cursor restores its cells through here at every step, so the area must come
  // out as a full redraw would leave it: blocks anchored up to two cells before the area reach
  // into it, and labels lie over cells of their own.
  elements_.BeginClip(QRect(kCellWidth * area.x1, kCellHeight * area.y1,
                            kCellWidth * (area.x2 - area.x1 + 1),
                            kCellHeight * (area.y2 - area.y1 + 1)));
  // Large blocks are three cells wide and high. For an area starting at column 5, a block anchored
  // at 3 still reaches in, one at 2 does not.
  for (int x = area.x1 - 2; x <= area.x2; ++x) {
    for (int y = area.y1 - 2; y <= area.y2; ++y) {
      // Near the top and left edges the two extra cells lie outside the grid.
      if (!Scheme::InGrid(x, y)) continue;
      const int code = scheme_.CellCode(x, y);
      const bool inside = x >= area.x1 && y >= area.y1;
      // Empty cells inside the area are drawn too, unlike in PaintAll: the surface is not cleared
      // here, so DrawElement's background fill is what erases old contents.
      if (Scheme::IsLargeCode(code) ? scheme_.IsBlockAnchor(x, y) : inside)
        PaintElementAt(x, y, false);
    }
  }
  PaintOverElements();
  elements_.EndClip();
}

void SchemePainter::PaintNumbers() {
  for (const auto& block : scheme_.Blocks()) {
    if (Scheme::IsLargeCode(block->TypeCode()) && HasRoomForLabels(block->column, block->row))
      elements_.DrawBlockNumber(kCellWidth * block->column, kCellHeight * block->row,
                                block->number);
  }
}

bool SchemePainter::HasRoomForLabels(int x, int y) const {
  // The limits work out as 21 * x < 1838 and 11 * y < 946, so the last column with labels is 87
  // and the last row is 85. Blocks beyond that get no number either.
  return kCellWidth * x < kSurfaceWidth - kLabelRoomRight &&
         kCellHeight * y < kSurfaceHeight - kLabelRoomBelow;
}

std::vector<SchemePainter::PlacedLabel> SchemePainter::LabelsOf(int number, int x, int y,
                                                                int code) const {
  std::vector<PlacedLabel> placed;
  const int px = kCellWidth * x;
  const int py = kCellHeight * y;
  // at() throws if the block's number has no entry in the descriptions.
  const QString description =
      QString::fromStdString(scheme_.descriptions.at(static_cast<std::size_t>(number)));
  const bool describe = labels_.showDescriptions && !description.isEmpty();
  if (describe) {
    // The trailing space widens the green box and counts in the length that LabelStart centres by.
    const QString text = description + QLatin1Char(' ');
    const int offset = labels_.descriptionsAbove ? kAboveOffset : kBelowOffset;
    placed.push_back({QPoint(LabelStart(px, static_cast<int>(text.size())), py + offset), text});
  }
  if (!labels_.showNames) return placed;
  const bool sameSide = labels_.namesAbove == labels_.descriptionsAbove;
  // When both would land on the same side the description wins; the name appears there if the
  // description is empty or switched off.
  if (sameSide && describe) return placed;
  const std::string_view name = CellName(code, labels_.names);
  // A string_view need not end in a zero byte, so its size is passed along.
  const QString text =
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QLatin1Char(' ');
  const int offset = labels_.namesAbove ? kAboveOffset : kBelowOffset;
  placed.push_back({QPoint(LabelStart(px, static_cast<int>(text.size())), py + offset), text});
  return placed;
}

void SchemePainter::PaintLabels(int number, int x, int y, int code) {
  for (const PlacedLabel& label : LabelsOf(number, x, y, code))
    elements_.DrawLabel(label.at.x(), label.at.y(), label.text, labelFonts_);
}

// Applies the same filters and LabelsOf as the painting, so the rectangle matches the labels
// drawn. Uniting with a null QRect gives the other one, so the first label sets the extent, and
// without labels the result stays null.
QRect SchemePainter::LabelsExtent() const {
  QRect extent;
  for (const auto& block : scheme_.Blocks()) {
    if (!Scheme::IsLargeCode(block->TypeCode())) continue;
    if (!HasRoomForLabels(block->column, block->row)) continue;
    for (const PlacedLabel& label :
         LabelsOf(block->number, block->column, block->row, block->TypeCode()))
      extent |= ElementPainter::LabelBox(label.at.x(), label.at.y(), label.text, labelFonts_);
  }
  return extent;
}

}  // namespace zarvex::app
