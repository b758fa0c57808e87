#pragma once

#include <QImage>
#include <QPoint>
#include <QScrollArea>
#include <optional>
#include <vector>

#include "app/editor/analysis_marks.h"
#include "app/editor/scheme_painter.h"
#include "app/editor/scheme_surface.h"
#include "app/pictograms/pictogram_fonts.h"

namespace zarvex {
class Scheme;
struct CellArea;
}  // namespace zarvex

namespace zarvex::app {

class SurfaceWidget;

// The drawing area: a scrolled view of the drawing surface at a zoom factor. It draws the
// scheme, loaded pictures, texts of the analyses and the editor's cursor ghost onto the surface,
// and reports mouse gestures in logical pixels for the editor.
class SchemeView : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr double kMinZoom = 1.0;
  static constexpr double kMaxZoom = 4.0;
  static const std::vector<double>& ZoomSteps();

  SchemeView(const Scheme& scheme, const LabelSettings& labels, QWidget* parent = nullptr);

  void RedrawScheme();
  void RedrawCells(const CellArea& area);
  void RedrawNumbers();
  // A picture loaded from a file, drawn at the surface's top-left corner until the next redraw.
  void ShowPicture(const QImage& picture);
  // Text and filled rectangles written onto the scheme image by the analyses. Redraws put them
  // back until the scheme changes.
  void DrawText(int x, int y, const QString& text, int colour);
  void FillPixels(int x1, int y1, int x2, int y2, int colour);
  [[nodiscard]] bool HasAnalysisMarks() const { return !marks_.Empty(); }

  // The editor's cursor: the pixels under its 3 by 3 cell area and the held element's ghost.
  void SaveUnderCursor(int x, int y);
  void RestoreUnderCursor(int x, int y);
  void DrawGhost(int x, int y, int code);
  // Whether pixels under the cursor are kept (a full redraw drops them with the ghost).
  [[nodiscard]] bool CursorSaved() const { return cursorSaved_.has_value(); }

  // Dotted frames shown over the surface without touching it, in logical pixels: the outlines
  // of a dragged selection, which move with every mouse step.
  void SetOutlines(std::vector<QRect> outlines);
  [[nodiscard]] const std::vector<QRect>& Outlines() const { return outlines_; }

  [[nodiscard]] double Zoom() const { return surface_.Zoom(); }
  void SetZoom(double zoom);
  void ZoomIn();
  void ZoomOut();

  [[nodiscard]] const SchemeSurface& Surface() const { return surface_; }
  // The whole surface as it is shown, at the current zoom.
  [[nodiscard]] QImage Grab() const;
  // The horizontal scroll position in logical pixels (the editor's cursor rules use it).
  [[nodiscard]] QPoint ScrollPosition() const;

 Q_SIGNALS:
  void zoomChanged(double zoom);
  void mousePressed(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void mouseReleased(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void mouseDoubleClicked(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  friend class SurfaceWidget;
  struct Ghost {
    int x;
    int y;
    int code;
  };

  template <typename Draw>
  void Paint(Draw&& draw, const QRect& dirtyLogical);
  void ApplyScale(double zoom);
  // After the scene was painted: the analyses' marks again, or, once the scheme has changed under
  // them, the scheme over where they were.
  void RestoreMarks(ElementPainter& elements, SchemePainter& scene);
  [[nodiscard]] QPoint ToLogical(QPoint widgetPos) const;

  const Scheme& scheme_;
  const LabelSettings& labels_;
  PictogramFonts fonts_;
  SchemeSurface surface_;
  SurfaceWidget* widget_;
  QImage picture_;
  std::optional<QPoint> cursorSaved_;
  std::optional<Ghost> ghost_;
  std::vector<QRect> outlines_;
  AnalysisMarks marks_;
};

}  // namespace zarvex::app
