#pragma once

#include "core/scheme/scheme.h"

namespace zarvex::app::testing {

// Places every one-cell element (codes 1..21) on row 2 and every block kind of the catalogue
// (codes 22..143) in rows of 22 blocks, four columns and six rows apart, so that each block has
// room for its labels.
void FillWithEveryKind(Scheme& scheme);

inline constexpr int kFirstOneCellRow = 2;
inline constexpr int kFirstBlockRow = 6;
inline constexpr int kBlockColumnStep = 4;
inline constexpr int kBlockRowStep = 6;
inline constexpr int kBlocksPerRow = 22;

// The anchor cell of block code (22..143) in that layout.
CellPos EveryKindAnchor(int code);

}  // namespace zarvex::app::testing
