/*
 * Paints the splash image: a background, a small control loop, and the title, subtitle and
 * version. The loop is an ordinary scheme filled cell by cell and rendered by the editor's own
 * painters, so its look follows theirs. Coordinates are logical throughout, and the pixel ratio
 * only sets how many pixels lie behind them.
 */
#include "app/main/splash_picture.h"

#include <QFont>
#include <QPainter>

#include "app/editor/element_painter.h"
#include "app/editor/scheme_painter.h"
#include "app/pictograms/pictogram_fonts.h"
#include "core/blocks/cell_codes.h"
#include "core/scheme/scheme.h"

namespace zarvex::app {
namespace {

// A step input, a summing point with the feedback subtracted from below, an aperiodic link and
// the time characteristics of its output.
void BuildLoop(Scheme& scheme) {
  struct Cell {
    int x;
    int y;
    std::uint8_t code;
  };
  // The signal runs along row 14; the branch at column 13 goes down to row 17, back left to column
  // 6 and up into the subtraction.
  constexpr Cell kCells[] = {
      {1, 13, CodeOf(BlockKind::kStepInput)},
      {4, 14, cell::kLeftRight},
      {5, 14, cell::kArrowRight},
      {6, 14, CodeOf(BlockKind::kSubtractionMinusBelow)},
      {7, 14, cell::kLeftRight},
      {8, 14, cell::kArrowRight},
      {9, 13, CodeOf(BlockKind::kAperiodicLink)},
      {12, 14, cell::kLeftRight},
      {13, 14, cell::kLeftRightDown},
      {14, 14, cell::kArrowRight},
      {15, 13, CodeOf(BlockKind::kTimeCharacteristics)},
      {13, 15, cell::kUpDown},
      {13, 16, cell::kUpDown},
      {13, 17, cell::kUpLeft},
      {12, 17, cell::kLeftRight},
      {11, 17, cell::kLeftRight},
      {10, 17, cell::kLeftRight},
      {9, 17, cell::kLeftRight},
      {8, 17, cell::kLeftRight},
      {7, 17, cell::kLeftRight},
      {6, 17, cell::kUpRight},
      {6, 16, cell::kUpDown},
      {6, 15, cell::kArrowUp},
  };
  for (const Cell& c : kCells)
    scheme.PutCell(c.x, c.y, c.code);
}

// Shift of the loop within the picture, in logical pixels.
constexpr int kLoopOffsetX = 56;
constexpr int kLoopOffsetY = -5;

}  // namespace

QImage SplashPicture(double pixelRatio) {
  QImage image(static_cast<int>(kSplashWidth * pixelRatio),
               static_cast<int>(kSplashHeight * pixelRatio), QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  QPainter painter(&image);
  // A new QImage holds undefined pixels, so the whole area is filled first.
  painter.fillRect(QRect(0, 0, kSplashWidth, kSplashHeight), PaletteColour(style::kSurface));

  Scheme scheme;
  BuildLoop(scheme);
  scheme.marked = {1, 1, 0, 0};
  LabelSettings labels;
  labels.showNames = false;
  labels.showDescriptions = false;
  const PictogramFonts fonts = PictogramFonts::Make();
  painter.save();
  painter.translate(kLoopOffsetX, kLoopOffsetY);
  // Set after the shift, so it moves with the loop: the left edge 21 lands at x = 77 and the top
  // 143 at y = 138.
  painter.setClipRect(QRect(21, 143, 21 * 17, 11 * 6));
  ElementPainter elements(painter, fonts, Ink::kScreen, pixelRatio);
  SchemePainter scene(elements, scheme, labels);
  scene.PaintCells({0, 0, Scheme::kLastIndex, Scheme::kLastIndex});
  // Drops the shift and the clip, which would otherwise displace and cut off the texts below.
  painter.restore();

  painter.setPen(PaletteColour(15));
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(54);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(0, 18, kSplashWidth, 70), Qt::AlignCenter, QStringLiteral("ZARVEX"));
  QFont subtitle(QStringLiteral("DejaVu Sans"));
  subtitle.setPixelSize(15);
  painter.setFont(subtitle);
  painter.drawText(QRect(0, 86, kSplashWidth, 24), Qt::AlignCenter,
                   QStringLiteral("Automatic control systems in block diagrams"));
  subtitle.setPixelSize(12);
  // The painter copied the font earlier, so the smaller size has to be set again.
  painter.setFont(subtitle);
  // ZARVEX_VERSION must expand to a string literal, as QStringLiteral accepts nothing else.
  painter.drawText(QRect(0, 240, kSplashWidth, 20), Qt::AlignCenter,
                   QStringLiteral("Version %1").arg(QStringLiteral(ZARVEX_VERSION)));
  return image;
}

}  // namespace zarvex::app
