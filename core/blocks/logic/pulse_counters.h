#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Code 44: each crossing of the threshold "Input" from below flips the output between "Output"
// and 0.
class Toggle : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  long double previous_ = 0.0L;
};

// Code 137: counts the rises and falls of its input; after every whole pulse it shows A until K
// pulses have gone by, then 0, and counts again.
class PulseCounter : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  long double previous_ = 0.0L;
  long long rises_ = 0;
  long long falls_ = 0;
};

}  // namespace zarvex
