#include "core/blocks/observers/xy_recorder_block.h"

#include "core/session/session.h"

namespace zarvex {
namespace {

constexpr int kSelectorOne = 54;

}  // namespace

void XyRecorderBlock::Prepare(Session& session) {
  Block::Prepare(session);
  name_ = ObserverCurveName(number);
}

void XyRecorderBlock::Step(Session& session) {
  for (std::size_t k = 0; k < Kind().inputs; ++k) {
    if (!HasInput(k)) continue;
    if (inputs[k]->TypeCode() == kSelectorOne) {
      curve_.RecordX(session.run.i, Input(k));
    } else {
      curve_.RecordY(session.run.i, Input(k));
    }
  }
}

std::vector<Curve> XyRecorderBlock::RecordedCurves() const {
  if (!curve_.Allocated()) return {};
  return {curve_.ToCurve(name_)};
}

}  // namespace zarvex
