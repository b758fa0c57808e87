/*
 * Base behaviour shared by the block kinds, driven by the catalogue row each block points to.
 * CreateBlock finds the row, builds the block through its factory and fills the parameter records.
 * The dialog, parameter table, save and load operations then work on those records by index.
 * SaveParameters and LoadParameters walk the same index list, so a payload is read back in the
 * order it was written.
 */
#include "core/blocks/block.h"

#include <algorithm>

#include "core/blocks/parameter_dialog.h"
#include "core/blocks/payload.h"
#include "core/blocks/run_context.h"

namespace zarvex {

Block::Block(const KindInfo& kind) : kind_(&kind) {}

void Block::ConnectInputs(std::span<const BlockFeed> feeding) {
  inputs.fill(nullptr);
  if (kind_->inputs == 0 || feeding.empty()) return;
  if (kind_->inputs == 1) {
    // With several feeds, the last one in list order wins.
    inputs[0] = feeding.back().from;
    return;
  }
  // Multi-input kinds take their inputs in list order, except the subtraction kinds, which put
  // the input of one marked side first.
  std::vector<Block*> ordered;
  if (kind_->inputOrder == InputOrder::kListOrder) {
    for (const BlockFeed& feed : feeding)
      ordered.push_back(feed.from);
  } else {
    const bool minusFirst = kind_->inputOrder == InputOrder::kMinusFirst;
    // The first pass takes the leading side, the second the other, and each keeps list order. With
    // feeds A plus, B minus, C plus, kMinusFirst gives B, A, C and kPlusFirst gives A, C, B.
    for (const bool firstPass : {true, false}) {
      for (const BlockFeed& feed : feeding) {
        if ((feed.minus == minusFirst) == firstPass) ordered.push_back(feed.from);
      }
    }
  }
  const std::size_t count = std::min<std::size_t>(ordered.size(), kind_->inputs);
  for (std::size_t k = 0; k < count; ++k)
    inputs[k] = ordered[k];
}

void Block::EditParameters(RunContext& context) {
  std::vector<DialogField> fields;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    fields.push_back({i, parameters_[i].name, parameters_[i].named});
  }
  if (!fields.empty()) EditParameterDialog(context, *this, fields);
}

void Block::SetDefaults() {
  // Rebuilds the records, so references to them taken earlier are no longer valid.
  parameters_.clear();
  parameters_.reserve(kind_->parameters.size());
  for (const ParameterSpec& entry : kind_->parameters) {
    parameters_.push_back({Real6(entry.defaultValue), 0, std::string(entry.name), entry.named});
  }
}

void Block::Numerator(Polynom& p) const {
  p = MakePolynom({1.0L});
}

void Block::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L});
}

int StateCount(const Block& block) {
  Polynom denominator;
  block.Denominator(denominator);
  PolyNormalize(denominator);
  return denominator.HasArray() ? denominator.degree : 0;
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
  // Parameters missing from the saved list keep the value they had.
  for (const std::uint8_t index : kind_->saved)
    parameters_.at(index).value = in.ReadReal();
}

std::unique_ptr<Block> CreateBlock(int typeCode) {
  const KindInfo& kind = KindOf(typeCode);
  std::unique_ptr<Block> block = kind.factory(kind);
  // SetDefaults is virtual, so it must wait until the whole object is constructed.
  block->SetDefaults();
  return block;
}

std::unique_ptr<Block> CreateBlock(BlockKind kind) {
  return CreateBlock(CodeOf(kind));
}

}  // namespace zarvex
