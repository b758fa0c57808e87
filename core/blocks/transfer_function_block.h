#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/blocks/block.h"

namespace zarvex {

// The arbitrary link (code 28) and the correction link (code 46): B(p) / A(p) entered coefficient
// by coefficient, with an initial value of the input history beside every numerator coefficient
// and one of the output history beside every denominator coefficient.
//
// A new block is the constant 1 / 1 (both degrees 0, coefficients 1, initial values 0): the degree
// dialog fills every coefficient it adds with 1 and every initial value with 0, so this is the
// block that dialog would build from nothing, and it passes a signal through unchanged.
class TransferFunctionBlock : public Block {
 public:
  // The payload holds each degree in one byte.
  static constexpr int kMaxDegree = 255;

  explicit TransferFunctionBlock(const KindInfo& kind) : Block(kind) {}
  static std::unique_ptr<Block> Create(const KindInfo& kind);

  void SetDefaults() override;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;
  void SaveParameters(PayloadWriter& out) const override;
  // Rows in the order of the coefficient dialogs, so that a row index of the table selects the
  // value that dialog would edit: "a0".."am" (a_i multiplies p^(m - i), a0 is the leading
  // coefficient), then "b0".."bn" likewise for the denominator. The initial values are not
  // listed: they are not saved and belong to the run, not to the model.
  void ListParameters(ParameterTable& table) const override;
  // Throws SchemeFileError when the degree bytes promise more coefficients than the block's
  // bytes may hold; the block is left unchanged then.
  void LoadParameters(PayloadReader& in) override;

  // Lowest power first.
  [[nodiscard]] const Polynom& EnteredNumerator() const { return numerator_; }
  [[nodiscard]] const Polynom& EnteredDenominator() const { return denominator_; }
  // Indexed like the dialog: entry i sits beside a_i (or b_i).
  [[nodiscard]] std::span<const Real6> InputInitialValues() const { return inputInitial_; }
  [[nodiscard]] std::span<const Real6> OutputInitialValues() const { return outputInitial_; }

  // Replaces both polynomials (lowest power first) and clears the initial values, as loading
  // does. Throws std::invalid_argument for a degree outside 0..255 or a record whose coefficient
  // count does not match its degree.
  void SetPolynomials(const Polynom& numerator, const Polynom& denominator);
  // The degree dialog: the leading coefficients keep their dialog positions, so a0 stays the
  // leading coefficient; coefficients added at the low end are 1, added initial values 0.
  void SetDegrees(int m, int n);
  // Throws std::invalid_argument unless the sizes are m + 1 and n + 1.
  void SetInitialValues(std::vector<Real6> inputHistory, std::vector<Real6> outputHistory);

 private:
  Polynom numerator_;
  Polynom denominator_;
  std::vector<Real6> inputInitial_;
  std::vector<Real6> outputInitial_;
};

}  // namespace zarvex
