#include "core/blocks/families.h"

namespace zarvex {

BlockFactory NonlinearFactory(int /*code*/) { return nullptr; }

}  // namespace zarvex
