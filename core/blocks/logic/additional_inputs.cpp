#include "core/blocks/logic/additional_inputs.h"

#include <algorithm>

namespace zarvex {

int SelectorNumber(const Block* source) {
  if (source == nullptr) return kSignalInput;
  return source->Kind().selector;
}

RoutedInputs::RoutedInputs(const Block& block) {
  const std::size_t wired = std::min<std::size_t>(block.Kind().inputs, block.inputs.size());
  // Only a block with several inputs tells them apart; a single input is always the signal.
  const bool routed = wired > 1;
  for (std::size_t k = 0; k < wired; ++k) {
    if (!block.HasInput(k)) continue;
    const int selector = routed ? SelectorNumber(block.inputs[k]) : kSignalInput;
    items_.at(count_++) = {selector, block.Input(k)};
  }
}

InputsBySelector::InputsBySelector(const Block& block) {
  for (const RoutedInput& input : RoutedInputs(block)) {
    present_.at(Slot(input.selector)) = true;
    values_.at(Slot(input.selector)) = input.value;
  }
}

void AdditionalInputSelector::Step(RunContext& /*context*/) {
  if (HasInput()) output = Input();
}

}  // namespace zarvex
