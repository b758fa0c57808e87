#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Codes 52 and 53: a contact that passes the signal or 0 depending on whether any selector input
// operates it; normally closed (52) or normally open (53).
class RelayContact : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

// Code 81: a square wave of level A whose sign flips every T; its input takes no part.
class Commutator : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void EditParameters(RunContext& context) override;

 private:
  long double timer_ = 0.0L;
};

// Codes 125 and 126: the signal input chooses between the values of selectors 1 and 2.
class SelectorCommutator : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

// Code 136: four data channels (selectors 1..4), two address bits (selectors 5, 6) and the
// strobe (the signal input).
class Multiplexer : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

}  // namespace zarvex
