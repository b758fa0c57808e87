#include "register/pictures.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace zarvex::registration {
namespace {

// The classic 16-colour values, so the pictures read like the rest of the system's pictograms.
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGray = 0xff808080;
constexpr QRgb kSilver = 0xffc0c0c0;
constexpr QRgb kAqua = 0xff00ffff;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kWhite = 0xffffffff;

QImage BlankPicture() {
  // Opaque, because a BMP has no transparency to carry over.
  QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
  image.fill(kWhite);
  QPainter painter(&image);
  painter.setPen(QColor::fromRgb(kGray));
  painter.drawRect(0, 0, kPictureSize - 1, kPictureSize - 1);
  return image;
}

void ArrowHeadRight(QPainter& painter, int tip_x, int y) {
  painter.drawLine(tip_x - 2, y - 2, tip_x, y);
  painter.drawLine(tip_x - 2, y + 2, tip_x, y);
}

}  // namespace

QImage DrawSchemePicture() {
  QImage image = BlankPicture();
  QPainter painter(&image);

  painter.setPen(QColor::fromRgb(kNavy));
  // Input into the summing point.
  painter.drawLine(2, 12, 6, 12);
  ArrowHeadRight(painter, 6, 12);
  painter.setBrush(QColor::fromRgb(kWhite));
  painter.drawEllipse(7, 9, 6, 6);
  painter.drawLine(13, 12, 16, 12);
  // Forward block.
  painter.setPen(QColor::fromRgb(kBlack));
  painter.setBrush(QColor::fromRgb(kYellow));
  painter.drawRect(16, 8, 8, 8);
  painter.setPen(QColor::fromRgb(kNavy));
  painter.drawLine(24, 12, 30, 12);
  ArrowHeadRight(painter, 30, 12);
  // Feedback block and the path back to the summing point.
  painter.drawLine(27, 12, 27, 24);
  painter.drawLine(27, 24, 22, 24);
  painter.setPen(QColor::fromRgb(kBlack));
  painter.setBrush(QColor::fromRgb(kAqua));
  painter.drawRect(14, 20, 8, 8);
  painter.setPen(QColor::fromRgb(kNavy));
  painter.drawLine(14, 24, 10, 24);
  painter.drawLine(10, 24, 10, 16);
  painter.drawLine(8, 18, 10, 16);
  painter.drawLine(12, 18, 10, 16);
  // The minus sign at the summing point.
  painter.setPen(QColor::fromRgb(kRed));
  painter.drawLine(5, 17, 7, 17);
  return image;
}

QImage DrawGraphPicture() {
  QImage image = BlankPicture();
  QPainter painter(&image);

  constexpr int kLeft = 4;
  constexpr int kBottom = 27;
  constexpr int kRight = 29;
  constexpr int kSteady = 12;

  painter.setPen(QPen(QColor::fromRgb(kSilver), 1, Qt::DashLine));
  painter.drawLine(kLeft + 1, kSteady, kRight, kSteady);

  painter.setPen(QColor::fromRgb(kBlack));
  painter.drawLine(kLeft, kBottom, kRight + 1, kBottom);
  painter.drawLine(kLeft, kBottom, kLeft, 3);
  painter.drawLine(kLeft - 2, 5, kLeft, 3);
  painter.drawLine(kLeft + 2, 5, kLeft, 3);
  painter.drawLine(kRight - 1, kBottom - 2, kRight + 1, kBottom);
  painter.drawLine(kRight - 1, kBottom + 2, kRight + 1, kBottom);

  // h(t) = 1 - exp(-0.5 t) (cos 2t + 0.25 sin 2t): a step response with a clear overshoot.
  QPolygon curve;
  const int height = kBottom - kSteady;
  for (int x = kLeft + 1; x <= kRight; ++x) {
    const double t = (x - kLeft - 1) * 0.33;
    const double h = 1.0 - std::exp(-0.5 * t) * (std::cos(2.0 * t) + 0.25 * std::sin(2.0 * t));
    curve << QPoint(x, kBottom - static_cast<int>(std::lround(h * height)));
  }
  painter.setPen(QColor::fromRgb(kRed));
  painter.drawPolyline(curve);
  return image;
}

Pictures Pictures::Draw() {
  return {DrawSchemePicture(), DrawGraphPicture()};
}

}  // namespace zarvex::registration
