/*
 * Fills a scheme with one element of each code, taking block positions from EveryKindAnchor so
 * that tests can compute where a block landed.
 */
#include "tests/app/every_kind_scheme.h"

#include "core/blocks/catalogue.h"

namespace zarvex::app::testing {

CellPos EveryKindAnchor(int code) {
  // Code 44 gives i = 22, column 0 of row 1, hence (2, 12).
  const int i = code - Scheme::kFirstLargeCode;
  return {2 + kBlockColumnStep * (i % kBlocksPerRow),
          kFirstBlockRow + kBlockRowStep * (i / kBlocksPerRow)};
}

void FillWithEveryKind(Scheme& scheme) {
  for (int code = 1; code < Scheme::kFirstLargeCode; ++code)
    scheme.PutCell(2 * code, kFirstOneCellRow, static_cast<std::uint8_t>(code));
  for (int code = Scheme::kFirstLargeCode; code <= kLastKindCode; ++code) {
    const CellPos at = EveryKindAnchor(code);
    scheme.PutCell(at.x, at.y, static_cast<std::uint8_t>(code));
  }
}

}  // namespace zarvex::app::testing
