#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Code 102: a discrete PID law on the error e, y = k_p e + k_i S + k_d (e - e_prev) with
// S := S + e. S and e_prev are one pair for the whole program, shared by every digital regulator
// and kept across runs (Prepare does not reset them); a zero error leaves everything as it was.
// The law is one of samples, not of time (no step enters it), so it has no variable-step form:
// the kind is constant-step only.
class DigitalRegulator : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Step(RunContext& context) override;
};

}  // namespace zarvex
