#pragma once

#include <QFont>

namespace zarvex::app {

// The fonts of the pictograms, block numbers and labels. Sizes are in logical pixels (points at
// 96 dots per inch), so a picture drawn at 100 % has the same text size on every screen and the
// zoom of the view scales text together with lines.
struct PictogramFonts {
  static constexpr int kBlockPoints = 6;
  static constexpr int kExponentPoints = 4;
  static constexpr int kDefaultLabelPoints = 6;
  static constexpr int kMinLabelPoints = 5;
  static constexpr int kMaxLabelPoints = 10;

  QFont block;     // texts of the large blocks
  QFont exponent;  // exponents and indices inside them
  QFont number;    // block numbers
  QFont label;     // block names and descriptions on the scheme

  static PictogramFonts Make(int labelPoints = kDefaultLabelPoints);
};

// Points to logical pixels at 96 dots per inch.
int PointsToPixels(int points);

}  // namespace zarvex::app
