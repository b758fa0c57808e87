#include "app/editor/palette.h"

#include <array>

#include "core/blocks/catalogue.h"

namespace zarvex::app {
namespace {

constexpr std::array<QRgb, kPaletteSize> kPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
    qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

constexpr int kWhite = 15;
constexpr int kBlack = 0;
constexpr double kLightGround = 0.6;
// Codes above the catalogue keep the colour of the linear links.
constexpr int kDefaultGroup = 2;

}  // namespace

QColor PaletteColour(int index) {
  return QColor(kPalette.at(static_cast<std::size_t>(index & (kPaletteSize - 1))));
}

QColor InkColour(Ink ink, int index) {
  if (ink == Ink::kScreen) return PaletteColour(index);
  return index == kWhite ? QColor(Qt::black) : QColor(Qt::white);
}

DrawStyle BankBlockStyle(int code) {
  const int group = IsKindCode(code) ? KindOf(code).bankGroup : kDefaultGroup;
  // White drawings vanish on a light group colour (the silver of the analysis blocks); those
  // are drawn in black.
  const QColor ground = PaletteColour(group);
  const double luminance =
      (0.299 * ground.red() + 0.587 * ground.green() + 0.114 * ground.blue()) / 255.0;
  return {group, luminance > kLightGround ? kBlack : kWhite};
}

}  // namespace zarvex::app
