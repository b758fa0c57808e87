#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

#include "core/blocks/block_kind.h"

namespace zarvex::app {

// Where the bank of blocks shows each element, and which element a click hits. Positions are the
// top-left corners of the element pictures, in logical pixels of the two bank pictures.
inline constexpr QSize kSmallBankSize{236, 58};
inline constexpr QSize kBigBankSize{220, 1620};
inline constexpr int kSmallBankLastCode = CodeOf(kLastOneCellKind);
inline constexpr int kBigBankFirstCode = CodeOf(kFirstLargeKind);
inline constexpr int kBigBankRows = 40;
inline constexpr int kBigBankColumns = 3;
inline constexpr int kBigBankLastCode = kBigBankFirstCode + kBigBankRows * kBigBankColumns - 1;

// One-cell elements 0..21 (0 is the eraser): nine to a row, the last four in a third row.
QPoint SmallBankPosition(int code);
std::optional<int> SmallBankCodeAt(QPoint pixel);

// Large blocks 22..141: three to a row, forty rows.
QPoint BigBankPosition(int code);
std::optional<int> BigBankCodeAt(QPoint pixel);

}  // namespace zarvex::app
