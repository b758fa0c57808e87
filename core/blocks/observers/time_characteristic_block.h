#pragma once

#include <array>
#include <string>

#include "core/blocks/observers/observer_block.h"
#include "core/blocks/observers/point_recorder.h"

namespace zarvex {

// Code 62: records each of its up to three inputs against time, one curve per wired input in
// input order, named "Number:" and the number of the block feeding it. Its output is the last
// input it recorded.
class TimeCharacteristicBlock : public ObserverBlock {
 public:
  static constexpr int kTransientGraph = 1;

  explicit TimeCharacteristicBlock(const KindInfo& kind) : ObserverBlock(kind) {}

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  [[nodiscard]] std::vector<Curve> RecordedCurves() const override;

 protected:
  [[nodiscard]] int GraphKind() const override { return kTransientGraph; }
  bool AllocateRecordings(long long n) override;
  void ReleaseRecordings() override;

 private:
  static constexpr std::size_t kInputs = 3;
  std::array<PointRecorder, kInputs> curves_;
  // Taken at Prepare, so that the names outlive the run's wiring.
  std::array<std::string, kInputs> names_;
};

}  // namespace zarvex
