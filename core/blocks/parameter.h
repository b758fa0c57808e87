#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

// One editable value of a block. A bare value (named == false) is edited and saved the same way
// but is never varied and shows no name in the parameter table.
struct ParameterRecord {
  Real6 value;
  std::uint8_t varied = 0;
  std::string name;
  bool named = true;
};

// The parameters marked for variation, gathered from the blocks in list order by the analysis
// that needs them, up to its own limit.
class VariedParameterList {
 public:
  static constexpr int kCapacity = 10;

  explicit VariedParameterList(int limit = kCapacity);
  [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] int Limit() const { return limit_; }
  [[nodiscard]] bool Full() const { return Count() >= limit_; }
  [[nodiscard]] ParameterRecord& Entry(int k) const {
    return *entries_.at(static_cast<std::size_t>(k));
  }

  // Takes the record when it is marked: its listed name loses its own digits and gains the block
  // number, so K of block 5 is listed as K5.
  void RegisterVaried(ParameterRecord& record, int blockNumber);

 private:
  int limit_;
  std::vector<ParameterRecord*> entries_;
};

// The parameter table as rows of text: block number and kind name on a block's first row, then
// one row per parameter. The window shows it; the logic only fills it.
struct ParameterRow {
  int blockNumber = 0;  // 0: no block number in this row
  std::string kindName;
  std::string parameterName;
  std::string value;
};

class ParameterTable {
 public:
  void OpenBlockRow(int blockNumber, std::string kindName);
  // Fills the name and value of the row opened for the block.
  void FillParameterRow(const ParameterRecord& record);
  // Opens a further row for the same block and fills it.
  void AddParameterRow(const ParameterRecord& record);
  // Drops the row opened for a block that lists no parameters.
  void RemoveOpenRow();

  [[nodiscard]] const std::vector<ParameterRow>& Rows() const { return rows_; }
  void Clear() { rows_.clear(); }

 private:
  std::vector<ParameterRow> rows_;
};

}  // namespace zarvex
