#pragma once

#include "core/blocks/block.h"
#include "core/blocks/sources/wave_shapes.h"

namespace zarvex {

struct SawtoothVariant;

// The four sawtooth generators (codes 108, 110, 111, 117): teeth of height A s rising over the
// rise time r and falling over the rest of the period T. They differ in what changes at every new
// period (on whose step the last value is kept): nothing (108), the sign (110), the sign between
// 1 and 0, which blanks every other tooth (111), or the sign together with the rise time, which
// becomes T - r, so that rising and falling edges swap (117).
class SawtoothGenerator : public Block {
 public:
  explicit SawtoothGenerator(const KindInfo& kind);

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  const SawtoothVariant& variant_;
  PeriodClock period_;
  Real6 sign_;
  Real6 rise_;
};

}  // namespace zarvex
