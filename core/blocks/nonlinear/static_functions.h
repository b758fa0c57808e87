#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// The memoryless one-input kinds (modulus, parabola, universal inverter, asymmetric amplifier,
// power of A, binary quantiser, the elementary functions, the one-sided limits): the output is a
// function of the input, the kind's parameters and, where the function is undefined, the output
// it had.
class StaticFunction : public Block {
 public:
  using Function = long double (*)(const Block& block, long double x, long double y);

  explicit StaticFunction(const KindInfo& kind);

  void Step(RunContext& context) override;

 private:
  Function function_;
};

// The tangent from its sine and cosine: 2147483647 where the cosine is exactly 0.
long double TangentOf(long double sine, long double cosine);

}  // namespace zarvex
