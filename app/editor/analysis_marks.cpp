#include "app/editor/analysis_marks.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/editor/element_painter.h"
#include "core/scheme/scheme.h"

namespace zarvex::app {
namespace {

// A text line of the analyses is one 10-pixel row; the widest takes some 30 characters.
constexpr int kTextRoomWidth = 240;
constexpr int kTextRoomHeight = 12;

// What the scheme looks like: its name and every cell's code.
std::size_t FingerprintOf(const Scheme& scheme) {
  std::string cells = scheme.fileName;
  cells.reserve(cells.size() + Scheme::kGridSize * Scheme::kGridSize);
  for (int x = 0; x < Scheme::kGridSize; ++x) {
    for (int y = 0; y < Scheme::kGridSize; ++y)
      cells.push_back(static_cast<char>(scheme.CellCode(x, y)));
  }
  return std::hash<std::string>{}(cells);
}

}  // namespace

void AnalysisMarks::Note(const Scheme& scheme) {
  const std::size_t now = FingerprintOf(scheme);
  if (now != fingerprint_) marks_.clear();
  fingerprint_ = now;
}

void AnalysisMarks::AddText(const Scheme& scheme, int x, int y, const QString& text, int colour) {
  Note(scheme);
  marks_.push_back({QRect(x, y, kTextRoomWidth, kTextRoomHeight), text, colour, false});
}

void AnalysisMarks::AddFill(const Scheme& scheme, int x1, int y1, int x2, int y2, int colour) {
  Note(scheme);
  const QRect area(QPoint(x1, y1), QPoint(x2, y2));
  // What the fill covers is gone from the picture, so it need not be drawn again.
  std::erase_if(marks_, [&area](const Mark& m) { return area.contains(m.area.topLeft()); });
  marks_.push_back({area, QString(), colour, true});
}

bool AnalysisMarks::Stale(const Scheme& scheme) const {
  return !marks_.empty() && FingerprintOf(scheme) != fingerprint_;
}

CellArea AnalysisMarks::Cells() const {
  QRect all;
  for (const Mark& m : marks_)
    all = all.united(m.area);
  if (all.isEmpty()) return CellArea{1, 1, 0, 0};
  const int last = Scheme::kLastIndex;
  return CellArea{std::clamp(all.left() / kCellWidth, 0, last),
                  std::clamp(all.top() / kCellHeight, 0, last),
                  std::clamp(all.right() / kCellWidth, 0, last),
                  std::clamp(all.bottom() / kCellHeight, 0, last)};
}

void AnalysisMarks::Replay(ElementPainter& painter) const {
  for (const Mark& m : marks_) {
    if (m.fill) {
      painter.FillPixels(m.area.left(), m.area.top(), m.area.right(), m.area.bottom(), m.colour);
    } else {
      painter.DrawText(m.area.left(), m.area.top(), m.text, m.colour);
    }
  }
}

}  // namespace zarvex::app
