#pragma once

#include <memory>
#include <string>

#include "core/blocks/observers/observer_block.h"
#include "core/blocks/observers/point_recorder.h"

namespace zarvex {

// Code 61: records one signal against another. The input that comes from selector 1 (code 54)
// gives X, any other input Y; the one curve is named "\tNumber : " and the block's own number.
// It draws no miniature.
class XyRecorderBlock : public ObserverBlock {
 public:
  static constexpr int kGeneralGraph = 0;

  explicit XyRecorderBlock(const KindInfo& kind) : ObserverBlock(kind) {}

  void Prepare(Session& session) override;
  void Step(Session& session) override;
  [[nodiscard]] std::vector<Curve> RecordedCurves() const override;

 protected:
  [[nodiscard]] int GraphKind() const override { return kGeneralGraph; }
  [[nodiscard]] bool DrawsMiniature() const override { return false; }
  bool AllocateRecordings(long long n) override { return curve_.Allocate(n); }
  void ReleaseRecordings() override { curve_.Release(); }

 private:
  PointRecorder curve_;
  std::string name_;
};

}  // namespace zarvex
