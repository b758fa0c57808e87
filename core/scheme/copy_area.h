#pragma once

#include "core/scheme/scheme.h"

namespace zarvex {

// The changes the editors make to whole areas of the grid, all through PutCell.

// Copies (or moves) the marked area so that its top-left cell lands on (tx, ty). The whole target
// rectangle is replaced, empty cells included, so a block standing there is removed even where
// the source is empty. The marked area follows the copy. Nothing happens for an empty area.
void CopyArea(Scheme& scheme, int tx, int ty, bool move);

// Empties every cell of the marked area, then the marked area itself.
void DeleteMarkedArea(Scheme& scheme);

// Empties every cell of the grid and forgets the error cells; unlike New, the file name stays.
void ClearScreen(Scheme& scheme);

// An area that holds no cells, as left by deleting or by a new selection.
inline void EmptyMarkedArea(Scheme& scheme) {
  scheme.marked = CellArea{};
}

}  // namespace zarvex
