#include "core/blocks/families.h"

namespace zarvex {

BlockFactory ObserverFactory(int /*code*/) { return nullptr; }

}  // namespace zarvex
