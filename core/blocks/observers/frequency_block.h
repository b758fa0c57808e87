#pragma once

#include <vector>

#include "core/blocks/block.h"

namespace zarvex {

// Code 60, the frequency-characteristic block: it marks where the scheme is opened for frequency
// analysis, at its input number Entry. With Entry 0 it stands for a transfer function of its own,
// entered with an initial condition beside every coefficient. In a run it does nothing at all,
// not even clear its output.
class FrequencyBlock : public Block {
 public:
  explicit FrequencyBlock(const KindInfo& kind);

  void Prepare(RunContext& /*context*/) override {}
  // Its own polynomials when Entry is 0, else the constant 1.
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

  [[nodiscard]] int Entry() const { return entry_; }
  void SetEntry(int entry) { entry_ = entry; }

  // Lowest power first; a new block has 1 / 1.
  [[nodiscard]] const Polynom& OwnNumerator() const { return numerator_; }
  [[nodiscard]] const Polynom& OwnDenominator() const { return denominator_; }
  [[nodiscard]] const std::vector<Real6>& NumeratorInitialValues() const {
    return numeratorInitial_;
  }
  [[nodiscard]] const std::vector<Real6>& DenominatorInitialValues() const {
    return denominatorInitial_;
  }
  // New degrees: coefficients added are 1 and their initial conditions 0, existing ones stay.
  // Throws std::invalid_argument for a degree outside 0..255.
  void SetDegrees(int m, int n);
  // Takes a derived transfer function in place of its own; initial conditions of coefficients
  // that remain are kept, new ones start at 0. Throws std::invalid_argument for a degree outside
  // 0..255.
  void SetTransferFunction(const Polynom& numerator, const Polynom& denominator);
  // Throws std::out_of_range beyond the degree.
  void SetNumeratorCoefficient(int i, Real6 value, Real6 initial);
  void SetDenominatorCoefficient(int i, Real6 value, Real6 initial);

 private:
  int entry_ = 1;
  Polynom numerator_;
  Polynom denominator_;
  std::vector<Real6> numeratorInitial_;
  std::vector<Real6> denominatorInitial_;
};

}  // namespace zarvex
