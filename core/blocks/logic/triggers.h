#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Codes 127..135: the nine triggers share one engine; a kind is its law (RS, JK, D or T) and its
// clocking (none, by level, by the falling edge of C).
class Trigger : public Block {
 public:
  enum class Law : std::uint8_t { kRS, kJK, kD, kT };
  enum class Clocking : std::uint8_t { kNone, kLevel, kEdge };

  explicit Trigger(const KindInfo& kind);

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void EditParameters(RunContext& context) override;

 private:
  // One logic level per input role: S, J or D from selector 1; R or K from selector 2; the clock
  // C or the T input from the signal input.
  struct Levels {
    long double first = 0.0L;
    long double second = 0.0L;
    long double clock = 0.0L;
  };

  [[nodiscard]] bool Valid(const Levels& in) const;
  // The law applied to a state for one step in which the law may act.
  [[nodiscard]] long double Next(long double state, const Levels& in) const;
  void Remember(const Levels& in, bool valid);

  Law law_;
  Clocking clocking_;
  long double inner_ = 0.0L;  // M of the edge-clocked kinds
  Levels previous_;
};

}  // namespace zarvex
