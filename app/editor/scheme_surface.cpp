/*
 * Keeps the scheme picture as one image in device pixels while callers work in logical pixels.
 * SetScale sizes the image, Painter draws on it through the zoom, and the cursor methods copy a
 * block of device pixels out and back. A change of scale drops both the drawing and the saved
 * block, so everything has to be drawn again after it.
 */
#include "app/editor/scheme_surface.h"

#include <QPainter>
#include <cmath>

#include "app/editor/element_painter.h"

namespace zarvex::app {
namespace {
constexpr int kCursorWidth = 63;
constexpr int kCursorHeight = 33;
}  // namespace

SchemeSurface::SchemeSurface() {
  SetScale(1.0, 1.0);
}

void SchemeSurface::SetScale(double zoom, double pixelRatio) {
  zoom_ = zoom;
  pixelRatio_ = pixelRatio;
  const double s = DeviceScale();
  image_ = QImage(static_cast<int>(std::lround(kSurfaceWidth * s)),
                  static_cast<int>(std::lround(kSurfaceHeight * s)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(pixelRatio_);
  image_.fill(Qt::black);
  // The kept pixels have the old scale's size; once they are dropped, RestoreUnderCursor does
  // nothing until the next save.
  saved_ = QImage();
}

QRgb SchemeSurface::PixelAt(int x, int y) const {
  const double s = DeviceScale();
  return image_.pixel(static_cast<int>(std::floor(x * s)), static_cast<int>(std::floor(y * s)));
}

std::unique_ptr<QPainter> SchemeSurface::Painter() {
  auto painter = std::make_unique<QPainter>(&image_);
  // The image's pixel ratio already maps screen pixels; the zoom remains.
  painter->scale(zoom_, zoom_);
  return painter;
}

QRect SchemeSurface::CursorArea(int x, int y) {
  return {kCellWidth * x, kCellHeight * y, kCursorWidth, kCursorHeight};
}

// Rounds the edges, not the width, so that rectangles sharing an edge also meet in device pixels.
// At scale 1.25, columns 0 to 62 end at round(78.75) = 79.
QRect SchemeSurface::DeviceRect(const QRect& logical) const {
  const double s = DeviceScale();
  const int left = static_cast<int>(std::lround(logical.left() * s));
  const int top = static_cast<int>(std::lround(logical.top() * s));
  const int right = static_cast<int>(std::lround((logical.right() + 1) * s));
  const int bottom = static_cast<int>(std::lround((logical.bottom() + 1) * s));
  return {left, top, right - left, bottom - top};
}

void SchemeSurface::SaveUnderCursor(int x, int y) {
  saved_ = image_.copy(DeviceRect(CursorArea(x, y)));
}

void SchemeSurface::RestoreUnderCursor(int x, int y) {
  if (saved_.isNull()) return;
  const QRect target = DeviceRect(CursorArea(x, y));
  QPainter painter(&image_);
  painter.resetTransform();
  // Device pixels are copied one to one, past the image's pixel ratio.
  QImage piece = saved_;
  // A painter on the image scales by its pixel ratio even after resetTransform, so the inverse
  // scale below cancels that.
  piece.setDevicePixelRatio(1.0);
  const double ratio = image_.devicePixelRatio();
  painter.scale(1.0 / ratio, 1.0 / ratio);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(target.topLeft(), piece);
}

}  // namespace zarvex::app
