/*
 * Picks a factory by the inclusive code range it falls in; the first match wins.
 */
#include "core/blocks/families.h"

namespace zarvex {

BlockFactory FactoryIn(std::span<const KindRange> ranges, int code) {
  for (const KindRange& range : ranges) {
    if (code >= range.first && code <= range.last) return range.factory;
  }
  return nullptr;
}

}  // namespace zarvex
