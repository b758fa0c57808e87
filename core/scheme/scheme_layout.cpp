/*
 * Joins the parts of a layout back into file bytes, in the order they lie on disk.
 */
#include "core/scheme/scheme_layout.h"

namespace zarvex {

std::vector<std::uint8_t> EncodeLayout(const SchemeLayout& layout) {
  std::vector<std::uint8_t> out;
  for (const auto& record : layout.records)
    out.insert(out.end(), record.begin(), record.end());
  if (layout.terminated) out.push_back(0);
  for (const auto& payload : layout.payloads) {
    for (const PayloadField& field : payload)
      out.insert(out.end(), field.bytes.begin(), field.bytes.end());
  }
  out.insert(out.end(), layout.extra.begin(), layout.extra.end());
  if (layout.trailer) {
    // The length is stored in a single byte, so 255 is the limit; a two-byte text is followed by 2
    // and then 42.
    if (layout.trailer->size() > 255) throw SchemeFileError("Trailer longer than 255 bytes");
    out.insert(out.end(), layout.trailer->begin(), layout.trailer->end());
    out.push_back(static_cast<std::uint8_t>(layout.trailer->size()));
    out.push_back(42);
  }
  return out;
}

}  // namespace zarvex
