/*
 * Makes several independent copies of a scheme, each with its own VariedCharacteristic, so that
 * one copy's parameters can be changed without touching another's. The constructor finds the
 * analysis block and the varied records by their place in the block list, encodes the scheme once
 * and decodes it for each copy. It then checks the copy and looks up the same places in it.
 * DDecompositionWorkers wraps each copy in a function of two values.
 */
#include "core/analysis/varied_characteristic_copies.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/blocks/block.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"

namespace zarvex {

// The characteristic holds a reference to the scheme beside it, so a Copy must stay at one
// address; keeping it behind a unique_ptr lets the vector grow without moving it.
struct VariedCharacteristicCopies::Copy {
  Scheme scheme;
  // Destroyed before the scheme: it gives the copy its values back while the copy is there.
  std::optional<VariedCharacteristic> characteristic;
};

namespace {

// Where a record lives: the block's place in the scheme's list and the parameter's index.
struct RecordPlace {
  std::size_t block;
  std::size_t parameter;
};

std::optional<RecordPlace> PlaceOf(const Scheme& scheme, const ParameterRecord* record) {
  const auto& blocks = scheme.Blocks();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    for (std::size_t p = 0; p < blocks[b]->ParameterCount(); ++p) {
      // Compared by address, so a record that merely has equal contents does not match.
      if (&blocks[b]->Parameter(p) == record) return RecordPlace{b, p};
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> PlaceOf(const Scheme& scheme, const Block* block) {
  const auto& blocks = scheme.Blocks();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    if (blocks[b].get() == block) return b;
  }
  return std::nullopt;
}

// The connection matrix and the records go by place in the list, so the copy must have the same
// blocks in the same places.
bool SameBlocks(const Scheme& a, const Scheme& b) {
  if (a.BlockCount() != b.BlockCount()) return false;
  for (std::size_t k = 0; k < a.Blocks().size(); ++k) {
    const Block& x = *a.Blocks()[k];
    const Block& y = *b.Blocks()[k];
    if (x.TypeCode() != y.TypeCode() || x.column != y.column || x.row != y.row ||
        x.number != y.number || x.ParameterCount() != y.ParameterCount()) {
      return false;
    }
  }
  return true;
}

// The values a file does not keep are given to the copy as well.
void CopyParameterValues(const Scheme& from, Scheme& to) {
  // Indexes both schemes alike without checks, so SameBlocks must have held for the pair first.
  for (std::size_t k = 0; k < from.Blocks().size(); ++k) {
    const Block& source = *from.Blocks()[k];
    Block& target = *to.Blocks()[k];
    for (std::size_t p = 0; p < source.ParameterCount(); ++p)
      target.Parameter(p).value = source.Parameter(p).value;
  }
}

}  // namespace

// All or nothing: the list ends with count copies or, when a place is not found, decoding fails or
// a copy differs, with none. No error is raised for these cases, so the caller has to look at the
// number of copies.
VariedCharacteristicCopies::VariedCharacteristicCopies(const Scheme& scheme,
                                                       const ConnectionMatrix& matrix,
                                                       const FrequencyBlock& block,
                                                       const std::vector<ParameterRecord*>& records,
                                                       std::size_t count) {
  if (count == 0) return;
  const std::optional<std::size_t> blockPlace = PlaceOf(scheme, &block);
  std::vector<RecordPlace> recordPlaces;
  for (const ParameterRecord* record : records) {
    const std::optional<RecordPlace> place = PlaceOf(scheme, record);
    if (!place) return;
    recordPlaces.push_back(*place);
  }
  if (!blockPlace) return;
  const std::vector<std::uint8_t> bytes = EncodeScheme(scheme);
  for (std::size_t k = 0; k < count; ++k) {
    auto copy = std::make_unique<Copy>();
    try {
      DecodeScheme(bytes, copy->scheme);
    } catch (const SchemeFileError&) {
      copies_.clear();
      return;
    }
    // The comparison comes first because it also guarantees that blockPlace is a valid index in
    // the copy.
    const auto* frequency =
        SameBlocks(scheme, copy->scheme)
            ? dynamic_cast<const FrequencyBlock*>(copy->scheme.Blocks()[*blockPlace].get())
            : nullptr;
    if (frequency == nullptr) {
      copies_.clear();
      return;
    }
    // Must come before the characteristic is made, as its constructor saves the current values as
    // the ones to restore.
    CopyParameterValues(scheme, copy->scheme);
    std::vector<ParameterRecord*> copyRecords;
    copyRecords.reserve(recordPlaces.size());
    for (const RecordPlace& place : recordPlaces)
      copyRecords.push_back(&copy->scheme.Blocks()[place.block]->Parameter(place.parameter));
    // No Ui is passed, so a copy stays silent about a block without a polynomial transfer function
    // and just yields nullopt.
    copy->characteristic.emplace(copy->scheme, matrix, *frequency, std::move(copyRecords));
    copies_.push_back(std::move(copy));
  }
}

// Defined here, where Copy is a complete type, as deleting the copies requires.
VariedCharacteristicCopies::~VariedCharacteristicCopies() = default;

VariedCharacteristic& VariedCharacteristicCopies::At(std::size_t k) const {
  // An index past the last copy throws std::out_of_range.
  return *copies_.at(k)->characteristic;
}

std::vector<CharacteristicAt> DDecompositionWorkers(const VariedCharacteristicCopies& copies) {
  std::vector<CharacteristicAt> workers;
  for (std::size_t k = 0; k < copies.Count(); ++k) {
    // Captures copies by reference, so the object must outlive the workers, and k by value, so
    // each worker stays tied to its own copy. x sets the first record and y the second.
    workers.emplace_back([&copies, k](long double x, long double y) {
      return copies.At(k).At(std::array{x, y});
    });
  }
  return workers;
}

}  // namespace zarvex
