/*
 * Connects the nonlinear analyses to their scheme commands.
 */
#include "core/nonlinear/nonlinear_methods.h"

#include "core/blocks/transfer_function_block.h"
#include "core/nonlinear/correction.h"
#include "core/nonlinear/popov_criterion.h"

namespace zarvex {

std::shared_ptr<HarmonicOptions> RegisterNonlinearMethods(MethodRegistry& registry,
                                                          NonlinearMethodOptions options) {
  // Owned jointly by the registered method and the caller, so the range and the last sweep survive
  // from one command to the next.
  auto harmonic = std::make_shared<HarmonicOptions>();
  harmonic->nextChoice = std::move(options.sweepChoice);
  registry.Register(SchemeCommand::kHarmonicLinearisation, [harmonic](Session& session, Block*) {
    HarmonicLinearisation(session, *harmonic);
  });
  registry.Register(SchemeCommand::kPopov,
                    [](Session& session, Block*) { PopovCriterion(session); });
  registry.Register(SchemeCommand::kCorrection, [](Session& session, Block* block) {
    // A block of another kind, or nullptr, fails the cast and is passed over without a message.
    if (auto* link = dynamic_cast<TransferFunctionBlock*>(block)) ComputeCorrection(session, *link);
  });
  return harmonic;
}

}  // namespace zarvex
