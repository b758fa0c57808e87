#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/blocks/catalogue.h"
#include "core/blocks/parameter.h"
#include "core/numeric/polynom.h"
#include "core/numeric/real6.h"
#include "core/ui/curve.h"

namespace zarvex {

class Block;
class RunContext;
class PayloadReader;
class PayloadWriter;

// One wire into a block in a run: the block feeding it and whether it enters at the minus side.
struct BlockFeed {
  Block* from = nullptr;
  bool minus = false;
};

// A block on the scheme: the common record and the twenty operations every kind has, declared in
// their fixed slot order. The base behaviour of the parameter operations is driven by the kind's
// catalogue row, so a kind only overrides what it does differently.
class Block {
 public:
  static constexpr std::size_t kMaxInputs = 7;

  explicit Block(const KindInfo& kind);
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  virtual ~Block() = default;

  // Slot 0: releases what a run left behind; returns the block itself.
  virtual Block* Done() { return this; }
  // Slot 1: after a run, in list order.
  virtual void ShowResults(RunContext& /*context*/) {}
  // Slot 2: wires the inputs from the run's connections: the blocks feeding this one, in list
  // order.
  virtual void ConnectInputs(std::span<const BlockFeed> feeding);
  // Slot 3: the parameter dialog (or the programmatic entry of the parameter table). The base
  // asks every parameter in order under its own name.
  virtual void EditParameters(RunContext& context);
  // Slot 4: every parameter record and bare value to its default.
  virtual void SetDefaults();
  // Slot 5: one time step.
  virtual void Step(RunContext& /*context*/) {}
  // Slots 6 and 7: the variable-step driver's view of the block's states. The state vector holds
  // every block's states one after another; `firstState` is 1-based, so a block with d states
  // owns state[firstState - 1] .. state[firstState + d - 2] (and the same slots of derivative).
  // StateOutput sets `output` from the states; StateDerivative writes their derivatives.
  virtual void StateOutput(int /*firstState*/, std::span<const long double> /*state*/) {}
  virtual void StateDerivative(int /*firstState*/, std::span<const long double> /*state*/,
                               std::span<long double> /*derivative*/) {}
  // Not one of the twenty slots: the variable-step driver calls it after evaluating the network
  // at each accepted point (t, state), never at a trial stage. A block with states changes what
  // it keeps besides them only here.
  virtual void AcceptStates(int /*firstState*/, std::span<const long double> /*state*/) {}
  // Slots 8 and 9: the block's transfer function; the constant 1 unless the kind has one.
  virtual void Numerator(Polynom& p) const;
  virtual void Denominator(Polynom& p) const;
  // Slot 10: before the first step.
  virtual void Prepare(RunContext& /*context*/) { output = 0.0L; }
  // Slot 11: offers the marked parameter records to the list.
  virtual void CollectVariedParameters(VariedParameterList& list);
  // Slot 12: after the last step or an abandoned run.
  virtual void Finish(RunContext& /*context*/) {}
  // Slot 13: per-run buffers; returns false when memory could not be had.
  virtual bool AllocateBuffers(RunContext& /*context*/) { return true; }
  // Slot 14: the block's bytes in a scheme file.
  virtual void SaveParameters(PayloadWriter& out) const;
  // Slot 15: one row per parameter in the parameter table; the row for the block is open.
  virtual void ListParameters(ParameterTable& table) const;
  // Slot 16: reads back what SaveParameters wrote.
  virtual void LoadParameters(PayloadReader& in);
  // Slot 17: in-phase and quadrature coefficients of the describing function at amplitude a.
  virtual void DescribingFunction(long double /*a*/, long double& /*q*/,
                                  long double& /*q1*/) const {}
  // Slot 18: the amplitude that balances the linear part at one frequency; 0 for none.
  virtual long double InverseDescribingFunction(long double /*imN*/, long double /*imD*/) {
    return 0.0L;
  }
  // Slot 18 with the screen at hand, for a kind that explains a refusal in a message box (the
  // ideal relay); harmonic linearisation calls this form. The base answers as the plain form.
  virtual long double InverseDescribingFunction(RunContext& /*context*/, long double imN,
                                                long double imD) {
    return InverseDescribingFunction(imN, imD);
  }
  // Slot 19.
  [[nodiscard]] virtual std::uint8_t TypeCode() const { return kind_->code; }

  [[nodiscard]] const KindInfo& Kind() const { return *kind_; }
  [[nodiscard]] bool Is(BlockKind kind) const { return TypeCode() == CodeOf(kind); }

  // The curves an observer recorded in the last run, in the order the viewer gets them; empty
  // for every other kind. Not one of the twenty operations: the command-line front end reads
  // results through it.
  [[nodiscard]] virtual std::vector<Curve> RecordedCurves() const { return {}; }

  // The output of input k (0-based), or nullopt when that input is not wired.
  [[nodiscard]] bool HasInput(std::size_t k = 0) const {
    return k < kMaxInputs && inputs[k] != nullptr;
  }
  [[nodiscard]] long double Input(std::size_t k = 0) const {
    return HasInput(k) ? static_cast<long double>(inputs[k]->output) : 0.0L;
  }

  // Parameters and bare values in the kind's parameter order.
  [[nodiscard]] std::size_t ParameterCount() const { return parameters_.size(); }
  // Unchecked in the run loop's hot path; a kind asks only for its own catalogue indices.
  [[nodiscard]] ParameterRecord& Parameter(std::size_t i) {
    assert(i < parameters_.size());
    return parameters_[i];
  }
  [[nodiscard]] const ParameterRecord& Parameter(std::size_t i) const {
    assert(i < parameters_.size());
    return parameters_[i];
  }

  Real6 output;
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::uint8_t number = 0;
  // Input references, wired by ConnectInputs; only the first Kind().inputs are used.
  std::array<Block*, kMaxInputs> inputs{};

 private:
  const KindInfo* kind_;
  std::vector<ParameterRecord> parameters_;
};

// The number of states the variable-step driver gives a block: the degree of its denominator
// with zero leading coefficients left out, so that a link whose highest coefficient is 0 runs as
// the lower-order link it is. The driver and the block's state form both go by it.
int StateCount(const Block& block);

// Makes the block of a kind code (17..143) with its defaults; throws std::out_of_range otherwise.
std::unique_ptr<Block> CreateBlock(int typeCode);
std::unique_ptr<Block> CreateBlock(BlockKind kind);

}  // namespace zarvex
