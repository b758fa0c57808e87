#include "core/blocks/families.h"

namespace zarvex {

BlockFactory LogicFactory(int /*code*/) { return nullptr; }

}  // namespace zarvex
