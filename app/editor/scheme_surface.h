#pragma once

#include <QImage>
#include <QRect>
#include <memory>

class QPainter;

namespace zarvex::app {

// The drawing surface: a picture of 1890 by 990 logical pixels that keeps what was drawn on it
// until it is drawn over, as the scheme, a loaded picture and the cursor ghost are. It is held at
// the zoom times the screen's pixel ratio, so enlarged text and lines stay sharp.
class SchemeSurface {
 public:
  SchemeSurface();

  // Zoom 1 is one screen pixel per logical pixel; the pixel ratio is the screen's.
  void SetScale(double zoom, double pixelRatio);
  [[nodiscard]] double Zoom() const { return zoom_; }
  [[nodiscard]] double DeviceScale() const { return zoom_ * pixelRatio_; }
  [[nodiscard]] const QImage& Image() const { return image_; }
  // The colour at a logical pixel (its top-left device pixel).
  [[nodiscard]] QRgb PixelAt(int x, int y) const;

  // A painter in logical pixels on the surface.
  [[nodiscard]] std::unique_ptr<QPainter> Painter();

  // The pixels under the 3 by 3 cell cursor at cell (x, y), kept aside and put back.
  void SaveUnderCursor(int x, int y);
  void RestoreUnderCursor(int x, int y);
  [[nodiscard]] bool HasSavedCursorArea() const { return !saved_.isNull(); }

  // The logical rectangle of the cursor area at cell (x, y).
  static QRect CursorArea(int x, int y);

 private:
  [[nodiscard]] QRect DeviceRect(const QRect& logical) const;

  double zoom_ = 1.0;
  double pixelRatio_ = 1.0;
  QImage image_;
  QImage saved_;
};

}  // namespace zarvex::app
