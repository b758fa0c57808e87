#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/blocks/block.h"

namespace zarvex {

// The additional-input selectors are numbered 1..6 in their catalogue rows. A block fed through
// one of them reads that input as its control input of the same number; any other input is a
// signal.
inline constexpr int kSelectorCount = 6;
inline constexpr int kSignalInput = 0;

// 1..6 for an input coming from a selector, kSignalInput otherwise (including no block at all).
inline int SelectorNumber(const Block* source) {
  return source == nullptr ? kSignalInput : source->Kind().selector;
}

// Calls visit(selector, value) for the wired inputs of a block in input order, each with the
// selector it comes through. Inline and without a list, for the kinds that walk their inputs at
// every step.
template <typename Visit>
void ForEachRoutedInput(const Block& block, Visit&& visit) {
  const std::size_t wired = std::min<std::size_t>(block.Kind().inputs, block.inputs.size());
  // Only a block with several inputs tells them apart; a single input is always the signal.
  const bool routed = wired > 1;
  for (std::size_t k = 0; k < wired; ++k) {
    const Block* source = block.inputs[k];
    if (source == nullptr) continue;
    visit(routed ? SelectorNumber(source) : kSignalInput, static_cast<long double>(source->output));
  }
}

// Trivial on purpose: the list is built at every step of every relay, and only the entries
// up to the count are ever read.
struct RoutedInput {
  int selector;
  long double value;
};

// The wired inputs of a block in input order, each tagged with the selector it comes through.
// Kinds whose result depends on the moment an input is met (the shifted relays) walk this list.
class RoutedInputs {
 public:
  explicit RoutedInputs(const Block& block);

  [[nodiscard]] const RoutedInput* begin() const { return items_.data(); }
  [[nodiscard]] const RoutedInput* end() const { return items_.data() + count_; }
  [[nodiscard]] std::size_t size() const { return count_; }

 private:
  std::array<RoutedInput, Block::kMaxInputs> items_;
  std::size_t count_ = 0;
};

// The same inputs summarised: the last value seen for every selector number and for the signal,
// with whether one was wired at all. Kinds that only need "the value of selector k" use this.
class InputsBySelector {
 public:
  explicit InputsBySelector(const Block& block);

  [[nodiscard]] bool Has(int selector) const { return present_.at(Slot(selector)); }
  // The value of the selector's input, or `missing` when none is wired.
  [[nodiscard]] long double Value(int selector, long double missing = 0.0L) const {
    return Has(selector) ? values_.at(Slot(selector)) : missing;
  }
  [[nodiscard]] bool HasSignal() const { return Has(kSignalInput); }
  [[nodiscard]] long double Signal(long double missing = 0.0L) const {
    return Value(kSignalInput, missing);
  }

 private:
  static std::size_t Slot(int selector) { return static_cast<std::size_t>(selector); }

  std::array<bool, kSelectorCount + 1> present_{};
  std::array<long double, kSelectorCount + 1> values_{};
};

// The selectors: the value passes through unchanged; the kind exists only to mark the input of
// the block it feeds.
class AdditionalInputSelector : public Block {
 public:
  using Block::Block;

  void Step(RunContext& context) override;
};

}  // namespace zarvex
