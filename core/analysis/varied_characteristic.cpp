/*
 * Re-derives the characteristic polynomial of a scheme for different values of chosen block
 * parameters. The parameters are collected into a list and turned into record pointers, through
 * which VariedCharacteristic writes straight into the blocks. Its constructor saves the values, At
 * overwrites them and leaves them changed, and the destructor puts them back.
 */
#include "core/analysis/varied_characteristic.h"

#include <utility>

#include "core/analysis/analysis_block.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/scheme/scheme.h"

namespace zarvex {

VariedParameterList CollectVariedParameters(Scheme& scheme, int limit) {
  VariedParameterList list(limit);
  for (const auto& block : scheme.Blocks()) {
    if (list.Full()) break;
    block->CollectVariedParameters(list);
  }
  return list;
}

std::vector<std::string> VariedNames(const VariedParameterList& list) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(list.Count()));
  for (int k = 0; k < list.Count(); ++k)
    names.push_back(list.Entry(k).name);
  return names;
}

std::vector<ParameterRecord*> VariedRecords(const VariedParameterList& list) {
  std::vector<ParameterRecord*> records;
  records.reserve(static_cast<std::size_t>(list.Count()));
  for (int k = 0; k < list.Count(); ++k)
    records.push_back(&list.Entry(k));
  return records;
}

VariedCharacteristic::VariedCharacteristic(const Scheme& scheme, ConnectionMatrix matrix,
                                           const FrequencyBlock& block,
                                           std::vector<ParameterRecord*> records, Ui* ui)
    : scheme_(scheme),
      matrix_(std::move(matrix)),
      block_(block),
      records_(std::move(records)),
      ui_(ui) {
  for (const ParameterRecord* record : records_)
    saved_.push_back(record->value);
}

VariedCharacteristic::~VariedCharacteristic() {
  // Writes through the stored pointers, so the records must still exist at this point; the blocks
  // have to outlive this object.
  for (std::size_t k = 0; k < records_.size(); ++k)
    records_[k]->value = saved_[k];
}

std::optional<Polynom> VariedCharacteristic::At(std::span<const long double> values) {
  // With fewer values than records the remaining parameters keep what they hold now; surplus
  // values are ignored.
  for (std::size_t k = 0; k < records_.size() && k < values.size(); ++k)
    records_[k]->value = values[k];
  TransferFunctionResult result = DeriveTransferFunction(scheme_, matrix_, block_);
  if (result.status == TransferFunctionResult::Status::kInvalidBlock && ui_ != nullptr &&
      !reported_) {
    // The same block fails at every value: one message says it, thousands would bury it.
    ui_->ErrorBox(result.message);
    reported_ = true;
  }
  if (!result.Built()) return std::nullopt;
  // The denominator is a member of a local, which a plain return would copy, so it is moved
  // explicitly.
  return std::move(result.tf.denominator);
}

}  // namespace zarvex
