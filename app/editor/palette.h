#pragma once

#include <QColor>

namespace zarvex::app {

// Every colour the scheme, the pictograms and the bank use is an index into one 16-colour table.
inline constexpr int kPaletteSize = 16;
QColor PaletteColour(int index);

// Whether a picture is drawn for the screen, or as the black-on-white line art of a print, where
// only what the screen shows in white is inked.
enum class Ink { kScreen, kPrint };
QColor InkColour(Ink ink, int index);

// A background and a foreground palette index.
struct DrawStyle {
  int background = 2;
  int foreground = 15;
  friend bool operator==(const DrawStyle&, const DrawStyle&) = default;
};

namespace style {
inline constexpr int kSurface = 2;
inline constexpr DrawStyle kLargeBlock{5, 15};
inline constexpr DrawStyle kLargeBlockMarked{1, 15};
inline constexpr DrawStyle kCell{2, 15};
inline constexpr DrawStyle kCellMarked{3, 15};
// A full redraw draws the one-cell elements inside the marked area in dark red instead of white.
inline constexpr DrawStyle kCellMarkedFullRedraw{3, 1};
inline constexpr DrawStyle kErase{2, 2};
inline constexpr DrawStyle kError{4, 12};
inline constexpr DrawStyle kGhost{7, 12};
inline constexpr DrawStyle kBankCell{7, 15};
inline constexpr DrawStyle kBankHighlight{15, 1};
inline constexpr int kNumberBox = 5;
inline constexpr int kNumberText = 15;
inline constexpr int kMarkedArea = 3;
// Items of the advanced editor's selection keep their background and take this ink.
inline constexpr int kSelection = 8;
}  // namespace style

// The style of a large block in the big bank: its group colour behind white drawings.
DrawStyle BankBlockStyle(int code);

}  // namespace zarvex::app
