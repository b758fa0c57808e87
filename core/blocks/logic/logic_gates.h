#pragma once

#include <span>

#include "core/blocks/block.h"

namespace zarvex {

// Codes 48 and 91..96: the output is 1 or 0, a truth function of the wired inputs read as logic
// levels (the analog-logic converter compares its input with the level K instead).
class LogicGate : public Block {
 public:
  // The levels of the wired inputs and the converter's K (the gates ignore it).
  using Truth = bool (*)(std::span<const long double> inputs, long double level);

  explicit LogicGate(const KindInfo& kind);

  void Step(RunContext& context) override;
  void EditParameters(RunContext& context) override;

 private:
  Truth truth_;
};

}  // namespace zarvex
