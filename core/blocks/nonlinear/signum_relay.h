#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Code 80: an extremum seeker. Its output is a sign, +-Nu, that flips when the input has fallen
// by d below the extremum it passed, and at every forced switch time Tnep when Tnep > 0.
class SignumRelay : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  long double sign_ = 0.0L;
  long double time_ = 0.0L;
  long double nextSwitch_ = 0.0L;
  long double extremum_ = 0.0L;
  long double previous_ = 0.0L;
  long long counter_ = 1;
  bool armed_ = false;
  bool first_ = true;
};

}  // namespace zarvex
