/*
 * Holds a ratio of two polynomials and runs it in two ways. Step applies a difference equation to
 * stored histories of input and output, while StateOutput and StateDerivative evaluate a canonical
 * form on a slice of the driver's state vector. Prepare has to come first, as it builds the
 * working data of both; a coefficient edited later counts only after the next Prepare. Polynomials
 * are stored lowest power first, but dialogs and table rows count from the leading coefficient, so
 * editing code maps position i to index degree - i.
 */
#include "core/blocks/transfer_function_block.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/blocks/linear/discrete_form.h"
#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/parameter_dialog.h"
#include "core/blocks/payload.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr std::size_t kRealSize = 6;

bool IsWellFormed(const Polynom& p) {
  return p.degree >= 0 && p.degree <= TransferFunctionBlock::kMaxDegree &&
         p.coef.size() == static_cast<std::size_t>(p.degree) + 1;
}

// Resizes to degree `degree` keeping the coefficients at their dialog positions (counted from the
// leading one); the positions that appear at the low end take 1.
Polynom ResizeFromTheTop(const Polynom& p, int degree) {
  Polynom result;
  result.degree = degree;
  result.coef.assign(static_cast<std::size_t>(degree) + 1, Real6(1.0L));
  // Both indices count down from the leading end. Growing 2p + 5, stored as {5, 2}, to degree 2
  // gives {1, 5, 2}, that is 2p^2 + 5p + 1; shrinking drops the low-end coefficients.
  for (int i = 0; i <= degree && i <= p.degree; ++i) {
    result.coef[static_cast<std::size_t>(degree - i)] =
        p.coef[static_cast<std::size_t>(p.degree - i)];
  }
  return result;
}

void ListCoefficients(ParameterTable& table, const Polynom& p, char letter, bool first) {
  for (int i = 0; i <= p.degree; ++i) {
    const ParameterRecord row{p.coef[static_cast<std::size_t>(p.degree - i)], 0,
                              std::string(1, letter) + std::to_string(i), true};
    // Only the first row of the whole listing is filled in place of being added, so the
    // numerator's call passes true and the denominator's false.
    if (first && i == 0) {
      table.FillParameterRow(row);
    } else {
      table.AddParameterRow(row);
    }
  }
}

Polynom ReadPolynom(PayloadReader& in, int degree) {
  Polynom p;
  p.degree = degree;
  p.coef.reserve(static_cast<std::size_t>(degree) + 1);
  for (int i = 0; i <= degree; ++i)
    p.coef.push_back(in.ReadReal());
  return p;
}

// Shifts a history one place back and puts the newest value in front.
void PushFront(std::vector<Real6>& history, long double value) {
  // An empty history has no last element, and end() - 1 below would be invalid.
  if (history.empty()) return;
  // The ranges overlap and the data moves towards the end, so the copy has to run backwards.
  // Pushing 4 into {3, 2, 1} leaves {4, 3, 2}; the oldest value drops out.
  std::copy_backward(history.begin(), history.end() - 1, history.end());
  history.front() = value;
}

// A degree typed as a real, rounded to the nearest integer; -1 when it is not a degree.
int RoundedDegree(long double value) {
  const long double rounded = std::round(value);
  // Written as a negated range test so that NaN, which fails every comparison, also yields -1.
  // Rounding comes first: 2.5 becomes 3 and 255.4 is accepted as 255.
  if (!(rounded >= 0.0L && rounded <= TransferFunctionBlock::kMaxDegree)) return -1;
  return static_cast<int>(rounded);
}

}  // namespace

void TransferFunctionBlock::SetDefaults() {
  Block::SetDefaults();
  SetPolynomials(MakePolynom({1.0L}), MakePolynom({1.0L}));
}

void TransferFunctionBlock::Numerator(Polynom& p) const {
  p = numerator_;
}

void TransferFunctionBlock::Denominator(Polynom& p) const {
  p = denominator_;
}

void TransferFunctionBlock::SaveParameters(PayloadWriter& out) const {
  // SetPolynomials and SetDegrees hold the degrees within 0..255, so the cast to a byte loses
  // nothing. The order m, n, numerator, denominator is the one LoadParameters reads.
  out.WriteByte(static_cast<std::uint8_t>(numerator_.degree));
  out.WriteByte(static_cast<std::uint8_t>(denominator_.degree));
  for (const Real6 c : numerator_.coef)
    out.WriteReal(c);
  for (const Real6 c : denominator_.coef)
    out.WriteReal(c);
}

void TransferFunctionBlock::ListParameters(ParameterTable& table) const {
  ListCoefficients(table, numerator_, 'a', true);
  ListCoefficients(table, denominator_, 'b', false);
}

void TransferFunctionBlock::LoadParameters(PayloadReader& in) {
  const int m = in.ReadByte();
  const int n = in.ReadByte();
  // A polynomial has one coefficient more than its degree, hence the 2: m = 1 and n = 2 need 5
  // reals, or 30 bytes.
  const std::size_t needed = kRealSize * static_cast<std::size_t>(m + n + 2);
  // The position is compared with the limit first, so that the subtraction cannot go below zero
  // and wrap to a large count.
  if (in.Position() > in.Limit() || in.Limit() - in.Position() < needed) {
    throw SchemeFileError("damaged transfer-function block");
  }
  Polynom numerator = ReadPolynom(in, m);
  Polynom denominator = ReadPolynom(in, n);
  SetPolynomials(numerator, denominator);
}

void TransferFunctionBlock::SetPolynomials(const Polynom& numerator, const Polynom& denominator) {
  // Both records are checked before either is stored, so a throw leaves the old pair intact.
  if (!IsWellFormed(numerator) || !IsWellFormed(denominator)) {
    throw std::invalid_argument("transfer function degree outside 0..255");
  }
  numerator_ = numerator;
  denominator_ = denominator;
  // The initial values must match the coefficients in number, because AskCoefficients indexes both
  // with the same i.
  inputInitial_.assign(numerator_.coef.size(), Real6());
  outputInitial_.assign(denominator_.coef.size(), Real6());
}

void TransferFunctionBlock::SetDegrees(int m, int n) {
  if (m < 0 || m > kMaxDegree || n < 0 || n > kMaxDegree) {
    throw std::invalid_argument("transfer function degree outside 0..255");
  }
  numerator_ = ResizeFromTheTop(numerator_, m);
  denominator_ = ResizeFromTheTop(denominator_, n);
  // Unlike SetPolynomials this keeps the initial values already entered. They are indexed from the
  // leading coefficient, so resizing at the end leaves them beside the same coefficients.
  inputInitial_.resize(static_cast<std::size_t>(m) + 1);
  outputInitial_.resize(static_cast<std::size_t>(n) + 1);
}

void TransferFunctionBlock::SetInitialValues(std::vector<Real6> inputHistory,
                                             std::vector<Real6> outputHistory) {
  if (inputHistory.size() != numerator_.coef.size() ||
      outputHistory.size() != denominator_.coef.size()) {
    throw std::invalid_argument("initial values do not match the degrees");
  }
  inputInitial_ = std::move(inputHistory);
  outputInitial_ = std::move(outputHistory);
}

void TransferFunctionBlock::EditParameters(RunContext& context) {
  if (context.programmaticEntry.active) {
    ApplyTableEntry(context.programmaticEntry.index, context.programmaticEntry.value);
    return;
  }
  // New degrees are stored as soon as their dialog is accepted; cancelling a coefficient dialog
  // ends the sequence but does not bring the old degrees back.
  if (!AskDegrees(context)) return;
  if (!AskCoefficients(context, numerator_, inputInitial_, 'a')) return;
  AskCoefficients(context, denominator_, outputInitial_, 'b');
}

bool TransferFunctionBlock::AskDegrees(RunContext& context) {
  // The dialog edits these local copies, so cancelling changes no degree. They live outside the
  // loop, so after an error the dialog opens again with the rejected entries.
  Real6 m = numerator_.degree;
  Real6 n = denominator_.degree;
  for (;;) {
    DialogField mRow{0, "m", false};
    mRow.value = &m;
    DialogField nRow{0, "n", false};
    nRow.value = &n;
    const DialogField rows[] = {mRow, nRow};
    if (!EditParameterDialog(context, *this, rows, false)) return false;
    const int newM = RoundedDegree(m);
    const int newN = RoundedDegree(n);
    if (newM >= 0 && newN >= 0) {
      SetDegrees(newM, newN);
      return true;
    }
    context.ui().ErrorBox(kInputDataError);
  }
}

bool TransferFunctionBlock::AskCoefficients(RunContext& context, Polynom& p,
                                            std::vector<Real6>& initial, char letter) {
  for (int i = 0; i <= p.degree; ++i) {
    const std::string index = std::to_string(i);
    DialogField coefficient{0, std::string(1, letter) + index, false};
    // The dialog writes through this pointer into the vector, which must not be resized while the
    // dialog is open. The coefficient index runs backwards, that of the initial value forwards.
    coefficient.value = &p.coef[static_cast<std::size_t>(p.degree - i)];
    DialogField start{0, "H.y." + index, false};
    start.value = &initial[static_cast<std::size_t>(i)];
    const DialogField rows[] = {coefficient, start};
    if (!EditParameterDialog(context, *this, rows, false)) return false;
  }
  return true;
}

// With m = 1 and n = 2, row 4 gives i = 3, which lies past a0 and a1; taking off those 2 leaves 1,
// and b1 is replaced at index 2 - 1. A row outside both polynomials changes nothing.
void TransferFunctionBlock::ApplyTableEntry(int tableRow, Real6 value) {
  int i = tableRow - 1;
  for (Polynom* p : {&numerator_, &denominator_}) {
    if (i >= 0 && i <= p->degree) {
      p->coef[static_cast<std::size_t>(p->degree - i)] = value;
      return;
    }
    i -= p->degree + 1;
  }
}

void TransferFunctionBlock::Prepare(RunContext& context) {
  const long double step = context.run.step;
  discreteNumerator_ = BackwardDifferenceCoefficients(numerator_, step);
  discreteDenominator_ = BackwardDifferenceCoefficients(denominator_, step);
  // The run shifts copies, so the entered initial values are there again for the next Prepare.
  inputHistory_ = inputInitial_;
  outputHistory_ = outputInitial_;
  canonical_.Build(numerator_, denominator_);
  output = 0.0L;
}

void TransferFunctionBlock::Step(RunContext& /*context*/) {
  if (!HasInput() || discreteDenominator_.empty()) return;
  // The input goes in before the sum, so entry 0 is the present input; the output history is
  // pushed only afterwards, so there entry k - 1 is still the output k steps back.
  PushFront(inputHistory_, Input());
  long double sum = 0.0L;
  for (std::size_t k = 0; k < discreteNumerator_.size() && k < inputHistory_.size(); ++k) {
    sum += discreteNumerator_[k] * inputHistory_[k];
  }
  for (std::size_t k = 1; k < discreteDenominator_.size() && k <= outputHistory_.size(); ++k) {
    sum -= discreteDenominator_[k] * outputHistory_[k - 1];
  }
  // With B = {1}, A = {2, -1}, an input of 3 and a last output of 4, the sum is 3 + 4 = 7 and y is
  // 3.5.
  const long double y = sum / discreteDenominator_.front();
  PushFront(outputHistory_, y);
  output = y;
}

// State numbers start at 1: firstState = 3 with order 2 selects elements 2 and 3.
std::span<const long double> TransferFunctionBlock::States(
    int firstState, std::span<const long double> state) const {
  // The canonical form counts the states as the driver does (StateCount), leading zero
  // coefficients of the denominator left out.
  return state.subspan(static_cast<std::size_t>(firstState) - 1,
                       static_cast<std::size_t>(canonical_.Order()));
}

void TransferFunctionBlock::StateOutput(int firstState, std::span<const long double> state) {
  output = canonical_.Output(States(firstState, state), Input());
}

void TransferFunctionBlock::StateDerivative(int firstState, std::span<const long double> state,
                                            std::span<long double> derivative) {
  const std::span<const long double> x = States(firstState, state);
  const std::span<long double> dx =
      derivative.subspan(static_cast<std::size_t>(firstState) - 1, x.size());
  // Without an input the derivatives are set to zero, so the states stay where they are instead of
  // following stale values in the buffer.
  if (!HasInput()) {
    std::fill(dx.begin(), dx.end(), 0.0L);
    return;
  }
  canonical_.Derivative(x, Input(), dx);
}

}  // namespace zarvex
