#pragma once

#include <span>

#include "core/blocks/block.h"

namespace zarvex {

// Codes 50 and 51: k / p over the sum of the signal inputs, held by the control inputs (those
// from additional-input selectors). Code 50 holds while a control is 0, code 51 while a control
// is not 0. While held the integral stays, or is cleared when Memory is 0.
class ControlledIntegrator : public Block {
 public:
  explicit ControlledIntegrator(const KindInfo& kind);

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
  void AcceptStates(int firstState, std::span<const long double> state) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

  // Memory: 0 clears the integral while held, any other value keeps it. A run option that is
  // asked in the dialog but not saved with the scheme, so a new or loaded block has 0.
  [[nodiscard]] long double Memory() const { return memory_; }

 private:
  struct Inputs {
    bool any = false;
    bool held = false;
    long double signal = 0.0L;  // the sum of the signal inputs
  };
  [[nodiscard]] Inputs ReadInputs() const;

  bool holdsAtZero_;
  Real6 memory_;
  Real6 integral_;
  // The variable-step form integrates from the driver's state; a clearing hold is carried as the
  // state value at which the integral restarts from 0.
  long double restart_ = 0.0L;
};

}  // namespace zarvex
