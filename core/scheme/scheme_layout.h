#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/blocks/payload.h"

namespace zarvex {

// A scheme file taken apart exactly as it lies on the disk, so that a text form of it can be
// written and turned back into the same bytes: the cell records, whether the 0 that ends them is
// there, each block's payload value by value (in list order), any bytes after the payloads, and
// the trailer's text bytes.
struct SchemeLayout {
  std::vector<std::array<std::uint8_t, 3>> records;  // x, y, code
  bool terminated = true;
  std::vector<std::vector<PayloadField>> payloads;
  std::vector<std::uint8_t> extra;
  std::optional<std::vector<std::uint8_t>> trailer;  // Windows-1251, without its length and mark
};

// The bytes of the file the layout describes.
std::vector<std::uint8_t> EncodeLayout(const SchemeLayout& layout);

}  // namespace zarvex
