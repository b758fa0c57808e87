#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/blocks/block.h"

namespace zarvex {

// The arbitrary signal generator (code 118): y = a_0 + a_1 t + ... + a_n t^n. The block keeps a
// table of 256 coefficients, all 1 when created, of which the first n + 1 are in use; n is held
// both as the order and as the kind's bare saved value "n" (parameter 0).
//
// Its dialog asks n, then every coefficient in turn; the parameter table lists (and so edits)
// only the coefficients.
class ArbitrarySignalBlock : public Block {
 public:
  static constexpr int kMaxOrder = 255;

  explicit ArbitrarySignalBlock(const KindInfo& kind) : Block(kind) {}

  void SetDefaults() override;
  // Shows the title "Function", asks n (rounded half to even and kept within 0..255), then a0..an
  // one dialog each. Cancelling a dialog keeps what was confirmed before it. A value typed into
  // the parameter table replaces the coefficient of its row.
  void EditParameters(RunContext& context) override;
  // The time is recomputed from the step counter at every step, so Prepare has nothing to reset
  // beyond the output.
  void Step(RunContext& context) override;
  // a_0..a_n, then n; n is written from the order actually in use so that the file stays
  // readable whatever was typed into the bare value.
  void SaveParameters(PayloadWriter& out) const override;
  // Only the coefficients can be edited from the table, so only they are listed, as bare values
  // (no name in the table).
  void ListParameters(ParameterTable& table) const override;
  // Throws SchemeFileError("damaged arbitrary-signal block") when no count can be found.
  void LoadParameters(PayloadReader& in) override;

  [[nodiscard]] int Order() const { return order_; }
  // a_0..a_n.
  [[nodiscard]] std::span<const Real6> Coefficients() const {
    return std::span<const Real6>(table_).first(static_cast<std::size_t>(order_) + 1);
  }
  // Coefficients beyond the old order keep what the table holds. Throws std::invalid_argument
  // outside 0..255.
  void SetOrder(int n);
  // Throws std::out_of_range for an index outside 0..255.
  void SetCoefficient(int i, Real6 value);

 private:
  std::array<Real6, kMaxOrder + 1> table_{};
  std::uint8_t order_ = 0;
};

}  // namespace zarvex
