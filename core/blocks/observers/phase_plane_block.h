#pragma once

#include "core/blocks/observers/one_curve_observer.h"

namespace zarvex {

// Code 63: the phase portrait of its one input x, its derivative estimated by the backward
// difference (x - previous x) / D against the previous x. Its output is x one step late, the
// previous value it keeps.
class PhasePlaneBlock : public OneCurveObserver {
 public:
  static constexpr int kPhaseGraph = 2;

  using OneCurveObserver::OneCurveObserver;

  void Step(Session& session) override;

 protected:
  [[nodiscard]] int GraphKind() const override { return kPhaseGraph; }
};

}  // namespace zarvex
