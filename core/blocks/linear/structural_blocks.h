#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Summation, subtraction and multiplication (one-cell blocks, codes 17..21): no parameters and
// no states; an absent input counts as 0.

// Code 17: the sum of the present inputs.
class SummationBlock : public Block {
 public:
  using Block::Block;
  void Step(RunContext& context) override;
};

// Codes 18, 19 (-u1 + u2 + u3) and 20 (u1 - u2 - u3): the wiring puts the input of the marked
// side first, so the kind's input order alone tells which sign the first input has.
class SubtractionBlock : public Block {
 public:
  using Block::Block;
  void Step(RunContext& context) override;
};

// Code 21: the product of the present inputs; a single input is squared.
class MultiplicationBlock : public Block {
 public:
  using Block::Block;
  void Step(RunContext& context) override;
};

// Code 30: k u.
class Amplifier : public Block {
 public:
  using Block::Block;
  void EditParameters(RunContext& context) override;
  void Step(RunContext& context) override;
  void Numerator(Polynom& p) const override;
};

// Code 32: -u.
class Inverter : public Block {
 public:
  using Block::Block;
  void Step(RunContext& context) override;
  void Numerator(Polynom& p) const override;
};

// Code 65: 1 / u, and 1e15 (the divergence bound of the run) for u = 0.
class InverseProportionality : public Block {
 public:
  using Block::Block;
  void Step(RunContext& context) override;
};

}  // namespace zarvex
