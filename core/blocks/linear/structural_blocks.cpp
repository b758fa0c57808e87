/*
 * Computes the output of memoryless blocks directly from the present inputs. The arithmetic blocks
 * run without checking for a first input, while the gain, the inverter and the reciprocal hold
 * their output when it is absent.
 */
#include "core/blocks/linear/structural_blocks.h"

#include "core/blocks/linear/link_dialog.h"

namespace zarvex {
namespace {

constexpr std::size_t kThreeInputs = 3;
constexpr long double kInfiniteOutput = 1e15L;

}  // namespace

void SummationBlock::Step(RunContext& /*context*/) {
  long double sum = 0.0L;
  for (std::size_t k = 0; k < kThreeInputs; ++k)
    sum += Input(k);
  output = sum;
}

void SubtractionBlock::Step(RunContext& /*context*/) {
  const long double first = Input(0);
  const long double rest = Input(1) + Input(2);
  // Inputs 5, 2, 1 give 2 when the first is the positive side and -2 otherwise.
  output = Kind().inputOrder == InputOrder::kPlusFirst ? first - rest : rest - first;
}

void MultiplicationBlock::Step(RunContext& /*context*/) {
  long double product = 1.0L;
  int present = 0;
  for (std::size_t k = 0; k < kThreeInputs; ++k) {
    // An absent input reads as 0 and would wipe out the product, so it is skipped.
    if (!HasInput(k)) continue;
    product *= Input(k);
    ++present;
  }
  // The start value 1 must not leak out when nothing is connected.
  if (present == 0) product = 0.0L;
  // A lone input of 3 gives 9.
  if (present == 1) product *= product;
  output = product;
}

void Amplifier::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, CatalogueRows(*this));
}

void Amplifier::Step(RunContext& /*context*/) {
  if (HasInput()) output = Parameter(0).value * Input();
}

void Amplifier::Numerator(Polynom& p) const {
  p = MakePolynom({Parameter(0).value});
}

void Inverter::Step(RunContext& /*context*/) {
  if (HasInput()) output = -Input();
}

void Inverter::Numerator(Polynom& p) const {
  p = MakePolynom({-1.0L});
}

void InverseProportionality::Step(RunContext& /*context*/) {
  if (!HasInput()) return;
  const long double u = Input();
  output = u != 0.0L ? 1.0L / u : kInfiniteOutput;
}

}  // namespace zarvex
