#pragma once

#include "core/blocks/block.h"
#include "core/blocks/step_clock.h"

namespace zarvex {

// Codes 82 and 83: an integrator between two multiplications, y = s2 Kx2 ∫ Kx1 x s1 dt, with the
// multipliers taken from additional-input selectors and x the other input. Code 82 has one
// multiplier s on both sides (any selector); code 83 takes s1 from selector 1 and s2 from
// selector 2. A multiplier that is not wired counts as 1, so the block still integrates.
class TypicalStructure : public Block {
 public:
  explicit TypicalStructure(const KindInfo& kind);

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  bool oneMultiplier_;
  Real6 integral_;
  StepClock clock_;
};

}  // namespace zarvex
