// Block files pasted at any cell of the grid, including its last row and column.
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the cell the block file is pasted at.
  const int cx = 1 + data[0] % zarvex::Scheme::kMaxX;
  const int cy = 1 + data[1] % zarvex::Scheme::kMaxY;
  zarvex::Scheme scheme;
  zarvex::PasteBlockFile(scheme, zarvex::fuzz::Bytes(data + 2, size - 2), cx, cy);
  return 0;
}
