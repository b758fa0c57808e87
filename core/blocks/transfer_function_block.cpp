#include "core/blocks/transfer_function_block.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/blocks/payload.h"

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

}  // namespace

std::unique_ptr<Block> TransferFunctionBlock::Create(const KindInfo& kind) {
  return std::make_unique<TransferFunctionBlock>(kind);
}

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
  const std::size_t needed = kRealSize * static_cast<std::size_t>(m + n + 2);
  if (in.Position() > in.Limit() || in.Limit() - in.Position() < needed) {
    throw SchemeFileError("damaged transfer-function block");
  }
  Polynom numerator = ReadPolynom(in, m);
  Polynom denominator = ReadPolynom(in, n);
  SetPolynomials(numerator, denominator);
}

void TransferFunctionBlock::SetPolynomials(const Polynom& numerator, const Polynom& denominator) {
  if (!IsWellFormed(numerator) || !IsWellFormed(denominator)) {
    throw std::invalid_argument("transfer function degree outside 0..255");
  }
  numerator_ = numerator;
  denominator_ = denominator;
  inputInitial_.assign(numerator_.coef.size(), Real6());
  outputInitial_.assign(denominator_.coef.size(), Real6());
}

void TransferFunctionBlock::SetDegrees(int m, int n) {
  if (m < 0 || m > kMaxDegree || n < 0 || n > kMaxDegree) {
    throw std::invalid_argument("transfer function degree outside 0..255");
  }
  numerator_ = ResizeFromTheTop(numerator_, m);
  denominator_ = ResizeFromTheTop(denominator_, n);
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

}  // namespace zarvex
