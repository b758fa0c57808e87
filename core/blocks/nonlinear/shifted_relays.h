#pragma once

#include "core/blocks/block.h"

namespace zarvex {

class Ui;

// Codes 66..72: the relay family. Each step the inputs are met in input order: selector 1 sets
// the horizontal shift X0 of every threshold, selector 2 the vertical shift Y0 of the output,
// and a signal input is put through the kind's characteristic at that moment.
class ShiftedRelay : public Block {
 public:
  // The thresholds of a characteristic moved by X0, and Y0.
  struct Shift {
    const Block& block;
    long double x0 = 0.0L;
    long double y0 = 0.0L;

    [[nodiscard]] long double Level(std::size_t i) const { return block.Parameter(i).value; }
    [[nodiscard]] long double Threshold(std::size_t i) const { return Level(i) + x0; }
  };
  // The new output for the signal x, given the output so far (the hysteresis kinds keep it).
  using Characteristic = long double (*)(const Shift& shift, long double x, long double y);

  explicit ShiftedRelay(const KindInfo& kind);

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;
  void EditParameters(RunContext& context) override;
  void DescribingFunction(long double a, long double& q, long double& q1) const override;
  long double InverseDescribingFunction(long double imN, long double imD) override;
  long double InverseDescribingFunction(RunContext& context, long double imN,
                                        long double imD) override;

 private:
  // The ideal relay refuses offset or unequal levels, with a message when a screen is given.
  long double Inverse(Ui* ui, long double imN, long double imD) const;

  Characteristic characteristic_;
};

}  // namespace zarvex
