#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/analysis/d_decomposition.h"
#include "core/analysis/varied_characteristic.h"

namespace zarvex {

// Characteristics over copies of the scheme, for threads that sweep values beside the caller's:
// each copy varies the same parameters and starts from the same values as the original, so it
// gives what the original gives, and no other thread ever touches the user's scheme.
class VariedCharacteristicCopies {
 public:
  // `count` copies, or none when the scheme does not read back block for block from its own
  // bytes (the caller then works alone). The copies report nothing to the user.
  VariedCharacteristicCopies(const Scheme& scheme, const ConnectionMatrix& matrix,
                             const FrequencyBlock& block,
                             const std::vector<ParameterRecord*>& records, std::size_t count);
  VariedCharacteristicCopies(const VariedCharacteristicCopies&) = delete;
  VariedCharacteristicCopies& operator=(const VariedCharacteristicCopies&) = delete;
  ~VariedCharacteristicCopies();

  [[nodiscard]] std::size_t Count() const { return copies_.size(); }
  [[nodiscard]] VariedCharacteristic& At(std::size_t k) const;

 private:
  struct Copy;
  std::vector<std::unique_ptr<Copy>> copies_;
};

// The copies as D-decomposition workers, each taking x and y as the first two varied values.
// They refer to `copies`, which must outlive them.
std::vector<CharacteristicAt> DDecompositionWorkers(const VariedCharacteristicCopies& copies);

}  // namespace zarvex
