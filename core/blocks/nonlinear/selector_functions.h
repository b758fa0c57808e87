#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Code 73: the signal input is the base, every selector input an exponent applied to it.
class PowerFunction : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  long double base_ = 1.0L;
};

// Code 79: x^2 + b x + c with b from selector 1 (else Up) and c from selector 2 (else 0).
class QuadraticFunction : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

// Code 84: A or B from the comparison of selector 2 with selector 1 (or of the one connected
// with 0).
class Comparator : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

// Codes 100 and 101: the largest or smallest of the three inputs, a missing one counting as 0.
class ExtremumSelector : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

}  // namespace zarvex
