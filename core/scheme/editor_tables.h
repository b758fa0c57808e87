#pragma once

#include <cstdint>

#include "core/scheme/editor_keys.h"

namespace zarvex {

// How a line drawn in line mode joins the cells it passes. `crossing` is the code a line makes
// where it crosses another (11 without connection, 12 as a junction); with the line eraser on,
// every cell a line passes becomes empty.

// The code of the cell being left by a step of `key`, whose code is `cell`; `previous` is the key
// of the step that brought the line into that cell, so an empty cell turns into a corner.
std::uint8_t LeaveCode(std::uint8_t cell, EditorKey key, EditorKey previous, std::uint8_t crossing,
                       bool eraser);
// The code of the cell entered by a step of `key`.
std::uint8_t EnterCode(std::uint8_t cell, EditorKey key, std::uint8_t crossing, bool eraser);

}  // namespace zarvex
