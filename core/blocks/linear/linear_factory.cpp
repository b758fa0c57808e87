#include "core/blocks/families.h"

namespace zarvex {

BlockFactory LinearFactory(int /*code*/) { return nullptr; }

}  // namespace zarvex
