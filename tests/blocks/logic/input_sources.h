#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/catalogue.h"

namespace zarvex::testing {

// The blocks that feed a block under test when it matters where its inputs come from: a plain
// block for a signal input, an additional-input selector for a control input.
class InputSources {
 public:
  // Input k of `block` comes from a new source: selector `selector` (1..6), or a plain block for
  // 0. The test sets the source's output.
  Block& Wire(Block& block, std::size_t k, int selector = 0) {
    const int code = selector == 0 ? kPlainCode : kFirstSelector + selector - 1;
    owned_.push_back(std::make_unique<Block>(KindOf(code)));
    block.inputs.at(k) = owned_.back().get();
    return *owned_.back();
  }

 private:
  static constexpr int kPlainCode = 32;
  static constexpr int kFirstSelector = 54;
  std::vector<std::unique_ptr<Block>> owned_;
};

}  // namespace zarvex::testing
