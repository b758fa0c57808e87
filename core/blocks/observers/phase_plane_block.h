#pragma once

#include <memory>
#include <string>

#include "core/blocks/observers/observer_block.h"
#include "core/blocks/observers/point_recorder.h"

namespace zarvex {

// Code 63: the phase portrait of its one input x, its derivative estimated by the backward
// difference (x - previous x) / D against the previous x. Its output is x one step late, the
// previous value it keeps.
class PhasePlaneBlock : public ObserverBlock {
 public:
  static constexpr int kPhaseGraph = 2;

  explicit PhasePlaneBlock(const KindInfo& kind) : ObserverBlock(kind) {}

  void Prepare(Session& session) override;
  void Step(Session& session) override;
  // X the value, Y the derivative.
  [[nodiscard]] std::vector<Curve> RecordedCurves() const override;

 protected:
  [[nodiscard]] int GraphKind() const override { return kPhaseGraph; }
  bool AllocateRecordings(long long n) override { return curve_.Allocate(n); }
  void ReleaseRecordings() override { curve_.Release(); }

 private:
  PointRecorder curve_;
  std::string name_;
};

}  // namespace zarvex
