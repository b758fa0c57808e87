#include "core/blocks/linear/structural_blocks.h"

#include "core/blocks/linear/link_dialog.h"

namespace zarvex {
namespace {

constexpr std::size_t kThreeInputs = 3;
constexpr long double kInfiniteOutput = 1e15L;

}  // namespace

std::unique_ptr<Block> SummationBlock::Create(const KindInfo& kind) {
  return std::make_unique<SummationBlock>(kind);
}

void SummationBlock::Step(Session& /*session*/) {
  long double sum = 0.0L;
  for (std::size_t k = 0; k < kThreeInputs; ++k)
    sum += Input(k);
  output = sum;
}

std::unique_ptr<Block> SubtractionBlock::Create(const KindInfo& kind) {
  return std::make_unique<SubtractionBlock>(kind);
}

void SubtractionBlock::Step(Session& /*session*/) {
  const long double first = Input(0);
  const long double rest = Input(1) + Input(2);
  output = Kind().inputOrder == InputOrder::kPlusFirst ? first - rest : rest - first;
}

std::unique_ptr<Block> MultiplicationBlock::Create(const KindInfo& kind) {
  return std::make_unique<MultiplicationBlock>(kind);
}

void MultiplicationBlock::Step(Session& /*session*/) {
  long double product = 1.0L;
  int present = 0;
  for (std::size_t k = 0; k < kThreeInputs; ++k) {
    if (!HasInput(k)) continue;
    product *= Input(k);
    ++present;
  }
  if (present == 0) product = 0.0L;
  if (present == 1) product *= product;
  output = product;
}

std::unique_ptr<Block> Amplifier::Create(const KindInfo& kind) {
  return std::make_unique<Amplifier>(kind);
}

void Amplifier::EditParameters(Session& session) {
  AskLinkParameters(session, *this, CatalogueRows(*this));
}

void Amplifier::Step(Session& /*session*/) {
  if (HasInput()) output = Parameter(0).value * Input();
}

void Amplifier::Numerator(Polynom& p) const {
  p = MakePolynom({Parameter(0).value});
}

std::unique_ptr<Block> Inverter::Create(const KindInfo& kind) {
  return std::make_unique<Inverter>(kind);
}

void Inverter::Step(Session& /*session*/) {
  if (HasInput()) output = -Input();
}

void Inverter::Numerator(Polynom& p) const {
  p = MakePolynom({-1.0L});
}

std::unique_ptr<Block> InverseProportionality::Create(const KindInfo& kind) {
  return std::make_unique<InverseProportionality>(kind);
}

void InverseProportionality::Step(Session& /*session*/) {
  if (!HasInput()) return;
  const long double u = Input();
  output = u != 0.0L ? 1.0L / u : kInfiniteOutput;
}

}  // namespace zarvex
