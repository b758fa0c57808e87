#include "core/blocks/block.h"

#include "core/blocks/payload.h"

namespace zarvex {

Block::Block(const KindInfo& kind) : kind_(&kind) {}

void Block::ConnectInputs(Session& /*session*/, int /*blockIndex*/) {
  // Wiring needs the run's connection matrix, which the simulation layer supplies by overriding
  // or by calling SetInputs; a block with no run data keeps no inputs.
  inputs.fill(nullptr);
}

void Block::SetDefaults() {
  parameters_.clear();
  parameters_.reserve(kind_->parameters.size());
  for (const ParameterSpec& spec : kind_->parameters) {
    parameters_.push_back({Real6(spec.defaultValue), 0, std::string(spec.name), spec.named});
  }
}

void Block::Numerator(Polynom& p) const {
  p = MakePolynom({1.0L});
}

void Block::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L});
}

void Block::CollectVariedParameters(VariedParameterList& list) {
  for (ParameterRecord& record : parameters_) {
    if (list.Full()) return;
    list.RegisterVaried(record, number);
  }
}

void Block::SaveParameters(PayloadWriter& out) const {
  for (const std::uint8_t index : kind_->saved)
    out.WriteReal(parameters_.at(index).value);
}

void Block::ListParameters(ParameterTable& table) const {
  if (parameters_.empty()) {
    table.RemoveOpenRow();
    return;
  }
  table.FillParameterRow(parameters_.front());
  for (std::size_t i = 1; i < parameters_.size(); ++i)
    table.AddParameterRow(parameters_[i]);
}

void Block::LoadParameters(PayloadReader& in) {
  for (const std::uint8_t index : kind_->saved)
    parameters_.at(index).value = in.ReadReal();
}

std::unique_ptr<Block> CreateBlock(int typeCode) {
  const KindInfo& kind = KindOf(typeCode);
  std::unique_ptr<Block> block = kind.factory ? kind.factory(kind) : std::make_unique<Block>(kind);
  block->SetDefaults();
  return block;
}

}  // namespace zarvex
