#pragma once

#include <QImage>

namespace zarvex::app {

inline constexpr int kSplashWidth = 511;
inline constexpr int kSplashHeight = 281;

// The picture of the splash window and the About window: the program's name over a small
// feedback loop drawn with the scheme's own pictograms.
QImage SplashPicture(double pixelRatio = 1.0);

}  // namespace zarvex::app
