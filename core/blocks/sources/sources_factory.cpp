#include "core/blocks/families.h"

namespace zarvex {

BlockFactory SourceFactory(int /*code*/) { return nullptr; }

}  // namespace zarvex
