/*
 * Names the single curve at Prepare and hands it out only while its recorder has room allocated.
 */
#include "core/blocks/observers/one_curve_observer.h"

namespace zarvex {

void OneCurveObserver::Prepare(RunContext& context) {
  Block::Prepare(context);
  name_ = ObserverCurveName(number);
}

std::vector<Curve> OneCurveObserver::RecordedCurves() const {
  if (!curve_.Allocated()) return {};
  return {curve_.ToCurve(name_)};
}

}  // namespace zarvex
