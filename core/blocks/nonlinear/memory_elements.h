#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Code 39: passes a sample of its input every d steps, d being T in steps of the run; 0 between.
class ImpulseElement : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  long long period_ = 1;
  long long counter_ = 0;
};

// Code 41: holds the last non-zero input for T, then falls to 0.
class MemoryDevice : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  long double stored_ = 0.0L;
  long long counter_ = 0;
};

// Code 42: passes its input for "t imp" at the start of every period "T discr", else 0.
class PulseShaper : public Block {
 public:
  using Block::Block;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  long double periodStart_ = 0.0L;
};

// Code 45: the output follows the input's slope only after the play a has been taken up.
class Backlash : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
  void EditParameters(RunContext& context) override;
  void DescribingFunction(long double a, long double& q, long double& q1) const override;
};

// Code 76: samples its input every "Step OX" and moves the output towards it in whole "Step OY".
// Its clock belongs to the block, not to a run.
class UniversalQuantiser : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;

 private:
  long double time_ = 0.0L;
  long double nextSample_ = 0.0L;
};

// Codes 123 and 124: the largest or smallest input seen since the run began (and 0).
class ExtremumMemory : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

}  // namespace zarvex
