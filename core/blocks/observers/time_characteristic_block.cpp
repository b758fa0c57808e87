/*
 * Records each wired input into the recorder of the same index. Room must be allocated before
 * Prepare, because Prepare already stores the point at time 0, and a recorder without room ignores
 * it. Step adds the later points.
 */
#include "core/blocks/observers/time_characteristic_block.h"

#include "core/blocks/run_context.h"

namespace zarvex {

bool TimeCharacteristicBlock::AllocateRecordings(long long n) {
  for (std::size_t k = 0; k < kInputs; ++k) {
    curves_[k].Release();
    // An unwired input gets no room, which is how RecordedCurves knows to leave it out.
    if (HasInput(k) && !curves_[k].Allocate(n)) return false;
  }
  return true;
}

void TimeCharacteristicBlock::ReleaseRecordings() {
  for (PointRecorder& curve : curves_)
    curve.Release();
}

void TimeCharacteristicBlock::Prepare(RunContext& context) {
  Block::Prepare(context);
  for (std::size_t k = 0; k < kInputs; ++k) {
    if (!HasInput(k)) continue;
    names_[k] = "Number:" + std::to_string(inputs[k]->number);
    curves_[k].Record(0, 0.0L, Input(k));
  }
}

void TimeCharacteristicBlock::Step(RunContext& context) {
  // Multiplying the step number avoids the rounding error a running sum would gather: step 200 at
  // 0.5 gives 100.
  const long double t = static_cast<long double>(context.run.i) * context.run.step;
  for (std::size_t k = 0; k < kInputs; ++k) {
    if (!HasInput(k)) continue;
    // The input is a stored value already: copied, not rounded again.
    output = inputs[k]->output;
    curves_[k].Record(context.run.i, t, output);
  }
}

std::vector<Curve> TimeCharacteristicBlock::RecordedCurves() const {
  std::vector<Curve> out;
  for (std::size_t k = 0; k < kInputs; ++k) {
    if (curves_[k].Allocated()) out.push_back(curves_[k].ToCurve(names_[k]));
  }
  return out;
}

}  // namespace zarvex
