#pragma once

#include "core/blocks/block.h"
#include "core/blocks/sources/wave_shapes.h"

namespace zarvex {

// Code 105: A from T1 to T2 (both ends included), 0 elsewhere.
class RectangularPulseGenerator : public Block {
 public:
  explicit RectangularPulseGenerator(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Step(RunContext& context) override;
};

// Code 106: pulses of height A and length ti, one at the start of every period T.
class RectangularPulseTrainGenerator : public Block {
 public:
  explicit RectangularPulseTrainGenerator(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  PeriodClock period_;
};

// Code 107: a triangle rising from 0 at t1 to A at t2 and falling back to 0 at t3.
class TriangularPulseGenerator : public Block {
 public:
  explicit TriangularPulseGenerator(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Step(RunContext& context) override;
};

// Code 109: B for t- then A for t+, repeated; the step that starts a period keeps the last value.
class RectangularSignalGenerator : public Block {
 public:
  explicit RectangularSignalGenerator(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  PeriodClock period_;
};

}  // namespace zarvex
