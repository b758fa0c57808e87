/*
 * Gathers the parameters marked as varied and builds the rows of a parameter table. The list keeps
 * pointers to the records, which must stay in place while it is used, whereas the table keeps
 * names and formatted values of its own.
 */
#include "core/blocks/parameter.h"

#include <algorithm>
#include <cctype>

#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr std::size_t kMaxNameLength = 254;
constexpr int kTableDigits = 9;

void Fill(ParameterRow& row, const ParameterRecord& record) {
  row.parameterName = record.named ? record.name : std::string();
  row.value = FormatGeneral(record.value, kTableDigits);
}

}  // namespace

VariedParameterList::VariedParameterList(int limit) : limit_(std::clamp(limit, 0, kCapacity)) {}

void VariedParameterList::RegisterVaried(ParameterRecord& record, int blockNumber) {
  if (record.varied == 0 || !record.named) return;
  // The table has room for ten; a block that registers past the limit is ignored rather than
  // written beyond it.
  if (Count() >= kCapacity) return;
  entries_.push_back(&record);
  std::string name;
  for (const char c : record.name) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) name.push_back(c);
  }
  // The old digits go first, so registering again does not lengthen the name: K1 in block 12
  // becomes K12 and stays K12. Block 1234 contributes 234.
  name += std::to_string(blockNumber % 1000);
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  record.name = std::move(name);
}

void ParameterTable::OpenBlockRow(int blockNumber, std::string kindName) {
  rows_.push_back({blockNumber, std::move(kindName), {}, {}});
}

void ParameterTable::FillParameterRow(const ParameterRecord& record) {
  // Normally completes the row OpenBlockRow began; without one it starts a row, since back() needs
  // an element.
  if (rows_.empty()) rows_.emplace_back();
  Fill(rows_.back(), record);
}

void ParameterTable::AddParameterRow(const ParameterRecord& record) {
  rows_.emplace_back();
  Fill(rows_.back(), record);
}

void ParameterTable::RemoveOpenRow() {
  if (!rows_.empty()) rows_.pop_back();
}

}  // namespace zarvex
