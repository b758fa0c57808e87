#pragma once

#include <string>
#include <string_view>

#include "core/nonlinear/asymptotic_characteristics.h"
#include "core/nonlinear/correction_corners.h"
#include "core/numeric/polynom.h"
#include "core/ui/ui.h"

namespace zarvex {

class Session;
class TransferFunctionBlock;

inline constexpr std::string_view kSigmaRangeText =
    "Sigma must lie between 18 and 40 %: the correction is left as it was";
inline constexpr std::string_view kIndexRangeText =
    "This Sigma gives an oscillation index M outside (1, 1.4], where the nomogram has no value: "
    "the correction is left as it was";
inline constexpr std::string_view kRequirementText =
    "Tmax and K must be positive: the correction is left as it was";
inline constexpr std::string_view kUnstableCornerText =
    "The loop holds a link with a root in the right half-plane or roots not found; its corners "
    "are taken as they are";

struct CorrectionResult {
  enum class Status { kDone, kBadSigma, kBadIndex, kBadRequirement };
  Status status = Status::kDone;
  std::string message;  // of a refusal
  DesiredBand band;
  Characteristic real;
  Characteristic desired;
  Characteristic correction;
  // Lowest power first: the chain of factors 1 + p / w at the correction's break points.
  Polynom numerator;
  Polynom denominator;
};

// The three characteristics and the factor chain for the corners of the loop's links; a
// requirement outside the nomogram's ranges gives a refusal with its message and nothing else.
CorrectionResult BuildCorrection(CornerLists corners, const CorrectionRequirements& requirements);

// The corners of the links on the loop through the block (codes 22..30 and 74, in block-number
// order), each list sorted by SortCorners; `ok` false when a check of the collection failed.
CornerLists LoopCorners(const Session& session, const Block& block, bool& ok);

// The graphs "real", "jelaemaia", "korrect" as lg w against L, graph kind 10 (stems at the break
// points).
GraphRequest CorrectionGraphs(const CorrectionResult& result);

// Space on a correction block: asks Tmax, Sigma and K (Cancel keeps the defaults), builds the
// correction, writes the factor chain into the block and shows the graphs. A refusal is shown
// and leaves the block as it was.
CorrectionResult ComputeCorrection(Session& session, TransferFunctionBlock& block);

}  // namespace zarvex
