#pragma once

#include "core/blocks/block.h"
#include "core/blocks/linear/delay_line.h"

namespace zarvex {

// Code 31: the input R(T / D) + 1 steps late (a delay of T always comes out one step after the
// input it was taken from, so T < D / 2 still delays by one step). Transfer function: the Padé
// approximation of order 10 of exp(-T p).
class DelayLink : public Block {
 public:
  using Block::Block;

  Block* Done() override;
  void EditParameters(RunContext& context) override;
  bool AllocateBuffers(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void Finish(RunContext& context) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 protected:
  // A line of zeros long enough for the delay of the parameter T at the run's step; false
  // (with the run's out-of-memory flag set) when it cannot be had.
  bool AllocateLine(RunContext& context);
  // The entry that is `steps` steps old, or 0 when the run is too short for any value to have
  // travelled that far (the line then keeps only what the run can reach).
  [[nodiscard]] long double Delayed(std::size_t steps) const;

  DelayLine line_;
  std::size_t steps_ = 0;  // R(T / D)
};

// Code 64: a delay set at every step by its control input (from an additional-input selector);
// the other input is the signal that goes through the line.
class ControlledDelayLink : public DelayLink {
 public:
  using DelayLink::DelayLink;

  void EditParameters(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  // The second row of the dialog carries a wiring hint, not a value of the block.
  Real6 hintRow_;
};

}  // namespace zarvex
