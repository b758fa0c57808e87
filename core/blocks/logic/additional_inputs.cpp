/*
 * Turns a block's wired inputs into an ordered list or a per-selector summary, each a snapshot
 * taken at construction.
 */
#include "core/blocks/logic/additional_inputs.h"

#include <algorithm>

namespace zarvex {

RoutedInputs::RoutedInputs(const Block& block) {
  ForEachRoutedInput(block, [this](int selector, long double value) {
    items_.at(count_++) = {selector, value};
  });
}

InputsBySelector::InputsBySelector(const Block& block) {
  for (const RoutedInput& input : RoutedInputs(block)) {
    present_.at(Slot(input.selector)) = true;
    values_.at(Slot(input.selector)) = input.value;
  }
}

void AdditionalInputSelector::Step(RunContext& /*context*/) {
  // With nothing wired the previous output stays.
  if (HasInput()) output = Input();
}

}  // namespace zarvex
