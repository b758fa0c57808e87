#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/blocks/parameter.h"
#include "core/numeric/polynom.h"
#include "core/scheme/connection_matrix.h"
#include "core/ui/ui.h"

namespace zarvex {

class Scheme;
class FrequencyBlock;

// The parameters the user marked as varied, asked from every block in list order until `limit`
// are collected; each is listed by its name with the block number (K of block 5 as K5).
VariedParameterList CollectVariedParameters(Scheme& scheme, int limit);

// The listed names of the collected parameters, in order.
std::vector<std::string> VariedNames(const VariedParameterList& list);

// The characteristic polynomial (the denominator of the analysis block's transfer function) as
// a function of some block parameters: each call sets them and derives the function again. The
// parameters get back the values they had when it was made, once it goes, so that sweeping a
// plane of values leaves the user's scheme as it was.
class VariedCharacteristic {
 public:
  // `records` are the parameters in the order the values come; a block without a polynomial
  // transfer function on the way is reported once to `ui` (when given).
  VariedCharacteristic(const Scheme& scheme, ConnectionMatrix matrix, const FrequencyBlock& block,
                       std::vector<ParameterRecord*> records, Ui* ui = nullptr);
  VariedCharacteristic(const VariedCharacteristic&) = delete;
  VariedCharacteristic& operator=(const VariedCharacteristic&) = delete;
  ~VariedCharacteristic();

  // nullopt where it cannot be derived.
  std::optional<Polynom> At(std::span<const long double> values);

 private:
  const Scheme& scheme_;
  ConnectionMatrix matrix_;
  const FrequencyBlock& block_;
  std::vector<ParameterRecord*> records_;
  std::vector<Real6> saved_;
  Ui* ui_;
  bool reported_ = false;
};

// The records of a collected list, in its order.
std::vector<ParameterRecord*> VariedRecords(const VariedParameterList& list);

}  // namespace zarvex
