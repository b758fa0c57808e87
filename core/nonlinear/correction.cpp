/*
 * Turns the corners of a loop and three requirements into the numerator and denominator of a
 * correction block. ComputeCorrection drives the work: it gathers the corners, asks for the
 * requirements, calls BuildCorrection and touches the block only when the status is kDone.
 * BuildCorrection itself needs no session; it checks the requirements first, then builds the
 * characteristics in a fixed order and reads the polynomials off the last one.
 */
#include "core/nonlinear/correction.h"

#include <cmath>

#include "core/analysis/analysis_block.h"
#include "core/blocks/block_kind.h"
#include "core/blocks/transfer_function_block.h"
#include "core/session/session.h"

namespace zarvex {
namespace {

constexpr int kGraphKindStems = 10;

// The range test depends on the numeric order of BlockKind, so a kind placed between the two ends
// would join in. Kinds without corners may pass, as CollectCorners adds nothing for them.
bool TakesPart(const Block& block) {
  const int code = block.TypeCode();
  return (code >= static_cast<int>(BlockKind::kAperiodicLink) &&
          code <= static_cast<int>(BlockKind::kAmplifier)) ||
         code == static_cast<int>(BlockKind::kAsymmetricAmplifier);
}

// Multiplies the numerator or the denominator by (1 + T p) once for every 20 dB/decade the
// slope changes at each break point of the correction.
void FactorChain(CorrectionResult& r) {
  r.numerator = MakePolynom({1.0L});
  r.denominator = MakePolynom({1.0L});
  for (std::size_t k = 1; k < r.correction.size(); ++k) {
    // A slope going from 0 to -20 at w = 2 gives delta = -1 and multiplies the denominator by 1 +
    // 0.5p; a rise of 40 multiplies the numerator twice. Each factor has constant term 1, so the
    // chain has gain 1 at p = 0, matching the level 0 at which the correction starts.
    const int delta = (r.correction[k].slope - r.correction[k - 1].slope) / 20;
    if (delta == 0) continue;
    const Polynom factor = MakePolynom({1.0L, 1.0L / static_cast<long double>(r.correction[k].w1)});
    Polynom& target = delta < 0 ? r.denominator : r.numerator;
    for (int i = 0; i < std::abs(delta); ++i)
      PolyMul(target, factor);
  }
}

Curve CharacteristicCurve(const char* name, const Characteristic& c) {
  Curve curve;
  curve.name = name;
  if (c.empty()) return curve;
  // The start of the first segment plus the end of each one gives n + 1 points for n segments,
  // with no break point doubled.
  curve.x.push_back(static_cast<double>(static_cast<long double>(c.front().lg1)));
  curve.y.push_back(static_cast<double>(static_cast<long double>(c.front().l1)));
  for (const LafcSegment& s : c) {
    curve.x.push_back(static_cast<double>(static_cast<long double>(s.lg2)));
    curve.y.push_back(static_cast<double>(static_cast<long double>(s.l2)));
  }
  return curve;
}

bool AskRequirements(Session& session, CorrectionRequirements& req) {
  ParameterRequest request;
  request.count = 3;
  request.marksEnabled = false;
  request.Row(1) = {"Tmax", req.tmax, 0};
  request.Row(2) = {"Sigma", req.sigma, 0};
  request.Row(3) = {"K", req.k, 0};
  // Nothing is written to req before this point, so a cancelled dialog leaves the values it came
  // with.
  if (!session.AskParameters(request)) return false;
  req.tmax = request.Row(1).value;
  req.sigma = request.Row(2).value;
  req.k = request.Row(3).value;
  return true;
}

}  // namespace

CorrectionResult BuildCorrection(CornerLists corners, const CorrectionRequirements& req) {
  CorrectionResult r;
  const auto refuse = [&r](CorrectionResult::Status status, std::string_view text) {
    r.status = status;
    r.message = std::string(text);
    return r;
  };
  // Written as a negated comparison so that NaN is refused too.
  if (!(req.tmax > 0.0L) || !(req.k > 0.0L))
    return refuse(CorrectionResult::Status::kBadRequirement, kRequirementText);
  if (!OscillationIndexOf(req.sigma))
    return refuse(CorrectionResult::Status::kBadSigma, kSigmaRangeText);
  // Tmax and the Sigma range have passed by now, so only M can fail here. Sigma = 39 gives M = 1.2
  // + 14 * 0.0147 = 1.4058, above 1.4, although it lies within 18..40.
  const std::optional<Nomogram> nomogram = CorrectionNomogram(req.sigma, req.tmax);
  if (!nomogram) return refuse(CorrectionResult::Status::kBadIndex, kIndexRangeText);
  // A list that kept a positive corner goes on as the absolute values, so the construction can
  // still run on it.
  for (std::vector<long double>* list : {&corners.zeros, &corners.poles}) {
    for (long double& c : *list)
      c = std::fabs(c);
    SortCorners(*list);
  }
  r.band = DesiredBandOf(*nomogram);
  r.real = RealCharacteristic(corners.zeros, corners.poles, req.k);
  // Changes r.real as well, so the correction has to be computed after this call and from the
  // changed real characteristic.
  r.desired = DesiredCharacteristic(r.real, r.band, req.k);
  r.correction = CorrectionCharacteristic(r.desired, r.real);
  FactorChain(r);
  return r;
}

CornerLists LoopCorners(const Session& session, const Block& block, bool& ok) {
  CornerLists corners;
  ok = true;
  const PathMarks marks =
      MarkPathBlocks(session.scheme, SchemeConnections(session), block.number, block.number);
  for (int number = 1; number <= session.scheme.BlockCount(); ++number) {
    const Block* b = session.scheme.BlockByNumber(number);
    const auto index = static_cast<std::size_t>(number);
    if (b == nullptr || index >= marks.onPath.size() || !marks.onPath[index] || !TakesPart(*b))
      continue;
    // The call stands before ok so that a failed block does not stop the corners of later blocks
    // from being collected.
    ok = CollectCorners(corners, *b) && ok;
  }
  const bool zerosPositive = SortCorners(corners.zeros);
  const bool polesPositive = SortCorners(corners.poles);
  ok = ok && !zerosPositive && !polesPositive;
  return corners;
}

GraphRequest CorrectionGraphs(const CorrectionResult& result) {
  GraphRequest request;
  request.graphKind = kGraphKindStems;
  request.slots.push_back(CharacteristicCurve("real", result.real));
  request.slots.push_back(CharacteristicCurve("jelaemaia", result.desired));
  request.slots.push_back(CharacteristicCurve("korrect", result.correction));
  return request;
}

CorrectionResult ComputeCorrection(Session& session, TransferFunctionBlock& block) {
  Ui& ui = session.ui();
  bool ok = true;
  const CornerLists corners = LoopCorners(session, block, ok);
  CorrectionRequirements requirements;
  // The answer is not checked: after Cancel the construction goes on with the default
  // requirements.
  AskRequirements(session, requirements);
  CorrectionResult result = BuildCorrection(corners, requirements);
  if (result.status != CorrectionResult::Status::kDone) {
    ui.ErrorBox(result.message);
    return result;
  }
  // A failed corner check only puts up a status text; the correction is still written and shown.
  if (!ok) ui.ShowStatus(std::string(kUnstableCornerText));
  block.SetPolynomials(result.numerator, result.denominator);
  ui.ShowGraphs(CorrectionGraphs(result));
  return result;
}

}  // namespace zarvex
