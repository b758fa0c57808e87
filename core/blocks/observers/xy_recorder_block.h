#pragma once

#include "core/blocks/observers/one_curve_observer.h"

namespace zarvex {

// Code 61: records one signal against another. The input that comes from selector 1 (code 54)
// gives X, any other input Y; the one curve is named "\tNumber : " and the block's own number.
// It draws no miniature.
class XyRecorderBlock : public OneCurveObserver {
 public:
  static constexpr int kGeneralGraph = 0;

  using OneCurveObserver::OneCurveObserver;

  void Step(RunContext& context) override;

 protected:
  [[nodiscard]] int GraphKind() const override { return kGeneralGraph; }
  [[nodiscard]] bool DrawsMiniature() const override { return false; }
};

}  // namespace zarvex
