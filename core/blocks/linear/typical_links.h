#pragma once

#include <span>

#include "core/blocks/block.h"
#include "core/blocks/linear/recursions.h"

namespace zarvex {

// The typical first- and second-order links. Each has an implicit constant-step law and, except
// the ideal differentiator, a state form for the variable-step driver in which a missing input
// freezes the states, as it freezes the output of the constant-step law.

// Code 22: K / (1 + T p).
class AperiodicLink : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 private:
  // T / D, the time constant in steps: the same for the whole run, so divided out once.
  FixedLag lag_;
};

// Code 23: K p / (1 + T p).
class RealDifferentiatingLink : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 private:
  BackwardDifference input_;
};

// Code 24: (1 + Ta p) / (1 + Tb p).
class IntegroDifferentiatingLink : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 private:
  BackwardDifference input_;
};

// Code 25: (1 + T p) / p.
class PiRegulator : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 private:
  BackwardDifference input_;
};

// Code 26: k / (1 + b p + a p^2).
class OscillatoryLink : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 private:
  SecondOrderLag lag_;
  // StateCount, taken at Prepare; -1 before any run.
  int states_ = -1;
};

// Code 27: k / p.
class IntegratingLink : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;
};

// Code 29: p. Constant step only: a pure derivative has no state form.
class IdealDifferentiatingLink : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 private:
  BackwardDifference input_;
};

}  // namespace zarvex
