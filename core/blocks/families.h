#pragma once

#include <span>

#include "core/blocks/catalogue.h"

namespace zarvex {

// A run of kind codes (first..last, both included) that one factory builds.
struct KindRange {
  int first;
  int last;
  BlockFactory factory;
};

// The factory of the range holding `code`; nullptr when no range does.
BlockFactory FactoryIn(std::span<const KindRange> ranges, int code);

// Each family of block kinds answers for its own codes with its factory, and nullptr for codes
// that are not its own; a code no family claims is the data-driven base kind.
BlockFactory LinearFactory(int code);
BlockFactory SourceFactory(int code);
BlockFactory ObserverFactory(int code);
BlockFactory NonlinearFactory(int code);
BlockFactory LogicFactory(int code);

}  // namespace zarvex
