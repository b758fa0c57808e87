/*
 * Builds the logic blocks, each function passing the catalogue row to one class and returning the
 * new block as its sole owner.
 */
#include "core/blocks/families.h"
#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/logic/commutators.h"
#include "core/blocks/logic/logic_gates.h"
#include "core/blocks/logic/pulse_counters.h"
#include "core/blocks/logic/triggers.h"

namespace zarvex {

std::unique_ptr<Block> MakeToggle(const KindInfo& kind) {
  return MakeBlock<Toggle>(kind);
}

// One class covers every gate; its constructor throws std::out_of_range for a kind that has no
// truth function.
std::unique_ptr<Block> MakeLogicGate(const KindInfo& kind) {
  return MakeBlock<LogicGate>(kind);
}

std::unique_ptr<Block> MakeRelayContact(const KindInfo& kind) {
  return MakeBlock<RelayContact>(kind);
}

std::unique_ptr<Block> MakeAdditionalInputSelector(const KindInfo& kind) {
  return MakeBlock<AdditionalInputSelector>(kind);
}

std::unique_ptr<Block> MakeCommutator(const KindInfo& kind) {
  return MakeBlock<Commutator>(kind);
}

std::unique_ptr<Block> MakeSelectorCommutator(const KindInfo& kind) {
  return MakeBlock<SelectorCommutator>(kind);
}

// Law and clocking both come from the kind's table row, so a kind without a row throws
// std::out_of_range during construction.
std::unique_ptr<Block> MakeTrigger(const KindInfo& kind) {
  return MakeBlock<Trigger>(kind);
}

std::unique_ptr<Block> MakeMultiplexer(const KindInfo& kind) {
  return MakeBlock<Multiplexer>(kind);
}

std::unique_ptr<Block> MakePulseCounter(const KindInfo& kind) {
  return MakeBlock<PulseCounter>(kind);
}

}  // namespace zarvex
