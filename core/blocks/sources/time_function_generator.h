#pragma once

#include "core/blocks/block.h"

namespace zarvex {

struct TimeFunction;

// The time-function generators (codes 112..116 and 120..122): y = f(t) for a fixed function of
// the model time with up to two parameters. Where a function is not defined for the current time
// or parameters, the output keeps its last value.
class TimeFunctionGenerator : public Block {
 public:
  explicit TimeFunctionGenerator(const KindInfo& kind);

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  const TimeFunction& function_;
};

}  // namespace zarvex
