#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Code 119, the waiting generator: a non-zero input triggers a pulse of height A and length t,
// signed like the input that triggered it. Only the pulse timer belongs to the block; the trigger,
// the sign and the pulse value are one set for the whole program, shared by every one-shot block
// and kept from run to run, so two one-shot blocks of a scheme trigger and end each other.
class OneShotGenerator : public Block {
 public:
  explicit OneShotGenerator(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  Real6 timer_;
};

}  // namespace zarvex
