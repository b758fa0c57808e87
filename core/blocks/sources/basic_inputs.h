#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// The basic inputs of a scheme: blocks without inputs that are stepped before all others.

// Code 33: the constant C from the start of the run.
class StepSource : public Block {
 public:
  explicit StepSource(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
};

// Code 34: Amplitude sin(w t + Phase).
class HarmonicSource : public Block {
 public:
  explicit HarmonicSource(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Step(RunContext& context) override;
};

// Code 36: a single pulse of height 1/D at the first step, so that its area is 1 whatever the
// step.
class DeltaSource : public Block {
 public:
  explicit DeltaSource(const KindInfo& kind) : Block(kind) {}

  void Step(RunContext& context) override;
};

// Code 37: H.y. + K t. Prepare leaves the value one step before H.y., where the first step of a
// run from 0 continues from.
class RampSource : public Block {
 public:
  explicit RampSource(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
};

}  // namespace zarvex
