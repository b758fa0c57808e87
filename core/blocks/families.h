#pragma once

#include "core/blocks/catalogue.h"

namespace zarvex {

// Each family of block kinds answers for its own codes with its factory, and nullptr for codes
// that are not its own; a code no family claims is the data-driven base kind.
BlockFactory LinearFactory(int code);
BlockFactory SourceFactory(int code);
BlockFactory ObserverFactory(int code);
BlockFactory NonlinearFactory(int code);
BlockFactory LogicFactory(int code);

}  // namespace zarvex
