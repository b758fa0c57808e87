#pragma once

#include <span>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/linear/canonical_form.h"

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

  void SetDefaults() override;
  // The degree dialog "m", "n", then one dialog per coefficient with its initial value ("a" i
  // with "H.y." i, then "b" i with "H.y." i). A value typed into the parameter table replaces
  // the coefficient of its row without a dialog.
  void EditParameters(RunContext& context) override;
  // Constant step: the backward-difference forms of both polynomials and the histories loaded
  // from the initial values. Variable step: the observable canonical form besides.
  void Prepare(RunContext& context) override;
  // y' = (sum of B_k u_-k - sum over k >= 1 of A_k y_-k) / A_0 with the backward-difference
  // coefficients; entry i of a history (and initial value i) is the value i + 1 steps back.
  void Step(RunContext& context) override;
  void StateOutput(int firstState, std::span<const long double> state) override;
  void StateDerivative(int firstState, std::span<const long double> state,
                       std::span<long double> derivative) override;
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
  bool AskDegrees(RunContext& context);
  // Asks coefficient i of p beside initial value i for every i; false when one is cancelled.
  bool AskCoefficients(RunContext& context, Polynom& p, std::vector<Real6>& initial, char letter);
  // The parameter table's rows: a0..am, then b0..bn (1-based).
  void ApplyTableEntry(int tableRow, Real6 value);
  [[nodiscard]] std::span<const long double> States(int firstState,
                                                    std::span<const long double> state) const;

  Polynom numerator_;
  Polynom denominator_;
  std::vector<Real6> inputInitial_;
  std::vector<Real6> outputInitial_;

  // Run-time working forms, rebuilt by Prepare.
  std::vector<long double> discreteNumerator_;
  std::vector<long double> discreteDenominator_;
  std::vector<Real6> inputHistory_;
  std::vector<Real6> outputHistory_;
  ObservableCanonicalForm canonical_;
};

}  // namespace zarvex
