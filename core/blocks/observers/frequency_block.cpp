/*
 * Stores a transfer function as two polynomials, each with a parallel list of initial values that
 * must stay degree + 1 long. Set the degrees, or a whole transfer function, before single
 * coefficients, because an index above the current degree throws. While entry_ is 0 the block
 * reports its own polynomials; otherwise the base class answers.
 */
#include "core/blocks/observers/frequency_block.h"

#include <stdexcept>

namespace zarvex {
namespace {

bool IsDegree(int degree) {
  return degree >= 0 && degree <= Polynom::kMaxDegree;
}

// Coefficients that still fit keep their values; added ones start at 1, with default initial
// values.
void Resize(Polynom& p, std::vector<Real6>& initial, int degree) {
  p.degree = degree;
  p.coef.resize(static_cast<std::size_t>(degree) + 1, Real6(1.0L));
  initial.resize(static_cast<std::size_t>(degree) + 1, Real6());
}

void Set(Polynom& p, std::vector<Real6>& initial, int i, Real6 value, Real6 start) {
  if (i < 0 || i > p.degree) throw std::out_of_range("coefficient beyond the degree");
  p.coef[static_cast<std::size_t>(i)] = value;
  initial[static_cast<std::size_t>(i)] = start;
}

}  // namespace

FrequencyBlock::FrequencyBlock(const KindInfo& kind) : Block(kind) {
  SetDegrees(0, 0);
}

void FrequencyBlock::Numerator(Polynom& p) const {
  if (entry_ == 0) {
    p = numerator_;
  } else {
    Block::Numerator(p);
  }
}

void FrequencyBlock::Denominator(Polynom& p) const {
  if (entry_ == 0) {
    p = denominator_;
  } else {
    Block::Denominator(p);
  }
}

void FrequencyBlock::SetDegrees(int m, int n) {
  // Both degrees are checked before either polynomial changes, so a refused call leaves the block
  // as it was.
  if (!IsDegree(m) || !IsDegree(n)) throw std::invalid_argument("degree outside 0..255");
  Resize(numerator_, numeratorInitial_, m);
  Resize(denominator_, denominatorInitial_, n);
}

void FrequencyBlock::SetTransferFunction(const Polynom& numerator, const Polynom& denominator) {
  if (!IsDegree(numerator.degree) || !IsDegree(denominator.degree)) {
    throw std::invalid_argument("degree outside 0..255");
  }
  PolyCopy(numerator_, numerator);
  PolyCopy(denominator_, denominator);
  // Initial values at indexes that remain are kept, not reset.
  numeratorInitial_.resize(static_cast<std::size_t>(numerator_.degree) + 1, Real6());
  denominatorInitial_.resize(static_cast<std::size_t>(denominator_.degree) + 1, Real6());
}

void FrequencyBlock::SetNumeratorCoefficient(int i, Real6 value, Real6 initial) {
  Set(numerator_, numeratorInitial_, i, value, initial);
}

void FrequencyBlock::SetDenominatorCoefficient(int i, Real6 value, Real6 initial) {
  Set(denominator_, denominatorInitial_, i, value, initial);
}

}  // namespace zarvex
