/*
 * Converts pictures to the core's line art and back, pixel by pixel.
 */
#include "app/editor/line_art_image.h"

namespace zarvex::app {

std::optional<LineArt> LineArtOf(const QImage& picture) {
  if (picture.isNull()) return std::nullopt;
  // In this format a pixel is one 32-bit QRgb, so the rows can be read through that type whatever
  // format came in.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  LineArt art(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      // Drops the alpha byte, so opaque black, 0xFF000000, compares equal to 0.
      const QRgb pixel = row[x] & 0xFFFFFFu;
      if (pixel == 0) {
        art.Set(x, y);
      } else if (pixel != 0xFFFFFFu) {
        return std::nullopt;
      }
    }
  }
  return art;
}

QImage ImageOf(const LineArt& art) {
  QImage image(art.width, art.height, QImage::Format_RGB32);
  for (int y = 0; y < art.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < art.width; ++x)
      row[x] = art.At(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return image;
}

}  // namespace zarvex::app
