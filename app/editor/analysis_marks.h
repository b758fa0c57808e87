#pragma once

#include <QRect>
#include <QString>
#include <cstddef>
#include <vector>

namespace zarvex {
class Scheme;
struct CellArea;
}  // namespace zarvex

namespace zarvex::app {

class ElementPainter;

// The texts and filled rectangles the analyses write onto the scheme image (a roots list), kept
// so that a redraw of the scheme puts them back, until the scheme they were written over changes.
class AnalysisMarks {
 public:
  void AddText(const Scheme& scheme, int x, int y, const QString& text, int colour);
  void AddFill(const Scheme& scheme, int x1, int y1, int x2, int y2, int colour);

  [[nodiscard]] bool Empty() const { return marks_.empty(); }
  // Whether the scheme is no longer the one the marks were written over.
  [[nodiscard]] bool Stale(const Scheme& scheme) const;
  void Clear() { marks_.clear(); }
  // The cells the marks cover, to paint the scheme over them when they go.
  [[nodiscard]] CellArea Cells() const;
  // Draws every mark again, in the order written.
  void Replay(ElementPainter& painter) const;

 private:
  struct Mark {
    QRect area;  // a fill's rectangle, or the room a text takes at most
    QString text;
    int colour;
    bool fill;
  };
  void Note(const Scheme& scheme);

  std::vector<Mark> marks_;
  std::size_t fingerprint_ = 0;
};

}  // namespace zarvex::app
