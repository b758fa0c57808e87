#include "app/pictograms/pictogram_fonts.h"

#include <algorithm>
#include <cmath>

namespace zarvex::app {
namespace {

// The block texts were drawn in a narrow technical face; a condensed sans keeps "COMMUTATOR"
// and "As²+Bs+1" inside the 62-pixel picture. The exponent font of 4 points would be 5 pixels
// high, which no screen renders legibly; 6 pixels is the smallest that still reads at 200 %.
constexpr const char* kCondensedFamily = "DejaVu Sans Condensed";
constexpr const char* kPlainFamily = "DejaVu Sans";
constexpr int kMinExponentPixels = 6;
constexpr int kNumberPixels = 7;

QFont Font(const char* family, int pixels, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace

int PointsToPixels(int points) {
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

PictogramFonts PictogramFonts::Make(int labelPoints) {
  labelPoints = std::clamp(labelPoints, kMinLabelPoints, kMaxLabelPoints);
  PictogramFonts fonts;
  fonts.block = Font(kCondensedFamily, PointsToPixels(kBlockPoints), true);
  fonts.exponent =
      Font(kCondensedFamily, std::max(PointsToPixels(kExponentPoints), kMinExponentPixels), true);
  fonts.number = Font(kCondensedFamily, kNumberPixels, true);
  fonts.label = Font(kPlainFamily, PointsToPixels(labelPoints), false);
  return fonts;
}

}  // namespace zarvex::app
