#pragma once

#include "core/blocks/block.h"

namespace zarvex {

// Code 40: a damped oscillation started by its input. Every step with a non-zero input u
// restarts it at amplitude |u| with the sign of u; from there y = |u| exp(-decay tau)
// sin(w tau + s pi/2 + phase), tau the time since the restart, so that with phase 0 the output
// starts at u and rings down. The records keep the decay rate under the name "Amplitude" and
// the phase under "Decr"; the dialog shows what they mean.
class DampedOscillationSource : public Block {
 public:
  explicit DampedOscillationSource(const KindInfo& kind) : Block(kind) {}

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  bool started_ = false;
  long double startTime_ = 0.0L;  // as computed, so that tau is exactly 0 at a restart
  Real6 startAmplitude_;
  Real6 sign_;
};

}  // namespace zarvex
