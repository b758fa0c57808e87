#pragma once

#include <string>
#include <vector>

#include "core/blocks/observers/observer_block.h"
#include "core/blocks/observers/point_recorder.h"

namespace zarvex {

// An observer that records one curve of points, named "\tNumber : " and its block number; the
// kinds differ only in what a step records.
class OneCurveObserver : public ObserverBlock {
 public:
  using ObserverBlock::ObserverBlock;

  void Prepare(RunContext& context) override;
  [[nodiscard]] std::vector<Curve> RecordedCurves() const override;

 protected:
  bool AllocateRecordings(long long n) override { return curve_.Allocate(n); }
  void ReleaseRecordings() override { curve_.Release(); }

  PointRecorder curve_;

 private:
  std::string name_;
};

}  // namespace zarvex
