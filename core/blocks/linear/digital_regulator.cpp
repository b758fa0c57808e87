/*
 * Computes a discrete PID output from the current error and two values kept in the run context. As
 * these are shared, the order in which regulators step affects their results.
 */
#include "core/blocks/linear/digital_regulator.h"

#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr std::size_t kProportional = 0;
constexpr std::size_t kIntegral = 1;
constexpr std::size_t kDerivative = 2;

}  // namespace

void DigitalRegulator::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, CatalogueRows(*this));
}

void DigitalRegulator::Step(RunContext& context) {
  if (!HasInput()) return;
  const long double e = Input();
  if (e == 0.0L) return;
  long double& sum = context.shared.digitalRegulator.sum;
  long double& previous = context.shared.digitalRegulator.previousError;
  // Both are program values of the stored precision, like every value a block keeps.
  sum = Real6(sum + e);
  // From a zero sum and previous error, errors 2 and 3 give sums 2 and 5, differences 2 and 1.
  output = Parameter(kProportional).value * e + Parameter(kIntegral).value * sum +
           Parameter(kDerivative).value * (e - previous);
  // Stored last, since the difference above needs the old error.
  previous = e;
}

}  // namespace zarvex
