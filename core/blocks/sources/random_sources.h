#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Both draw from the program's one pseudo-random sequence (program_random.h).

// Code 35: R k at every step, k uniform in 0..65534; with the default R = 1/65535 a value in
// [0, 1). The sequence simply continues from run to run.
class RandomSource : public Block {
 public:
  static constexpr std::uint32_t kLevels = 65535;

  explicit RandomSource(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Step(RunContext& context) override;
};

// Code 97: a random 0 or 1 held for T, then drawn afresh. Every run reseeds the sequence from the
// clock, so no two runs give the same signal.
class RandomBinarySource : public Block {
 public:
  explicit RandomBinarySource(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  Real6 timer_;
};

}  // namespace zarvex
