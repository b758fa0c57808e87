/*
 * Carries out the analysis chosen for a frequency block: a group and code are looked up in the
 * registry, and the method found runs on the block's own transfer function. Opening the block
 * first leads to Operation, which remembers session, block number and group and opens the setup. A
 * later Choose sets code_ and running_ and opens the block again, and this time Operation goes on
 * to RunAnalysis.
 */
#include "core/analysis/analysis_run.h"

#include <utility>

#include "core/analysis/analysis_block.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/session/session.h"

namespace zarvex {
namespace {

void RunMethod(Session& session, FrequencyBlock& block, std::string_view group, int code,
               const MethodRegistry& registry) {
  // Tested before the lookup, so that the code ending a waiting loop brings up no message box.
  if (code == method_code::kNoFurther) return;
  const AnalysisMethod* method = registry.Find(group, code);
  if (method == nullptr) {
    session.ui().InfoBox(std::string(kAnalysisNotAvailableText));
    return;
  }
  const TransferFunction tf{block.OwnNumerator(), block.OwnDenominator()};
  AnalysisContext context{session, block, group, code, tf};
  (*method)(context);
}

bool WaitsForCodes(std::string_view group) {
  return group == analysis_method::kSynthesis || group == analysis_method::kRoot;
}

bool IsGroup(std::string_view group) {
  for (const std::string_view known :
       {analysis_method::kCharacter, analysis_method::kStability, analysis_method::kQuality,
        analysis_method::kRoot, analysis_method::kOptMaxAw, analysis_method::kOther,
        analysis_method::kSynthesis}) {
    if (group == known) return true;
  }
  return false;
}

}  // namespace

void RunAnalysis(Session& session, FrequencyBlock& block, std::string_view group, int code,
                 const MethodRegistry& registry, const std::function<int()>& nextCode) {
  // A group outside the known list runs nothing, not even the message box; the scheme is still
  // redrawn.
  if (IsGroup(group)) {
    RunMethod(session, block, group, code, registry);
    if (WaitsForCodes(group)) {
      // A first code of kNoFurther skips the loop. With nextCode unset the loop gets kNoFurther,
      // which RunMethod ignores and the loop test ends on.
      while (code != method_code::kNoFurther) {
        code = nextCode ? nextCode() : method_code::kNoFurther;
        RunMethod(session, block, group, code, registry);
      }
    }
  }
  session.ui().RedrawScheme();
}

AnalysisRunner::AnalysisRunner(const MethodRegistry& registry,
                               std::filesystem::path coefficientFile)
    : registry_(registry), coefficientFile_(std::move(coefficientFile)) {}

void AnalysisRunner::Operation(Session& session, Block& block, std::string_view group) {
  auto* analysisBlock = dynamic_cast<FrequencyBlock*>(&block);
  if (analysisBlock == nullptr) return;
  session_ = &session;
  blockNumber_ = analysisBlock->number;
  group_ = std::string(group);
  if (running_) {
    RunAnalysis(session, *analysisBlock, group, code_, registry_, nextCode);
  } else {
    EditAnalysisBlock(session, *analysisBlock, coefficientFile_);
  }
}

// The hooks capture this, so the runner must outlive them and stay at the same address.
AnalysisHooks AnalysisRunner::Hooks() {
  AnalysisHooks hooks;
  hooks.frequencyBlockOperation = [this](Session& session, Block& block, std::string_view group) {
    Operation(session, block, group);
  };
  const auto command = [this](SchemeCommand which) {
    return [this, which](Session& session) {
      if (const SchemeMethod* method = registry_.Find(which))
        (*method)(session, nullptr);
      else
        session.ui().InfoBox(std::string(kAnalysisNotAvailableText));
    };
  };
  hooks.harmonicLinearisation = command(SchemeCommand::kHarmonicLinearisation);
  hooks.popovCriterion = command(SchemeCommand::kPopov);
  // Unlike the two commands above, a missing correction shows no message: the false result tells
  // the caller.
  hooks.correction = [this](Session& session, Block& block) {
    const SchemeMethod* method = registry_.Find(SchemeCommand::kCorrection);
    if (method != nullptr) (*method)(session, &block);
    return method != nullptr;
  };
  return hooks;
}

// The operation must run inside reopen: once this returns, running_ is false again and opening the
// block leads to the setup.
void AnalysisRunner::Choose(int code, const std::function<void()>& reopen) {
  code_ = code;
  running_ = true;
  reopen();
  running_ = false;
}

void AnalysisRunner::Choose(ImmediateCriterion criterion, const std::function<void()>& reopen) {
  // session_ is null until the first Operation, and the number may no longer belong to a
  // FrequencyBlock. Either way the criterion is passed over without a message, and reopen still
  // runs below.
  auto* block = session_ != nullptr
                    ? dynamic_cast<FrequencyBlock*>(session_->scheme.BlockByNumber(blockNumber_))
                    : nullptr;
  if (block != nullptr) {
    if (const AnalysisMethod* method = registry_.Find(criterion)) {
      const TransferFunction tf{block->OwnNumerator(), block->OwnDenominator()};
      AnalysisContext context{*session_, *block, group_, method_code::kNoFurther, tf};
      (*method)(context);
    } else {
      session_->ui().InfoBox(std::string(kAnalysisNotAvailableText));
    }
  }
  Choose(method_code::kNoFurther, reopen);
}

}  // namespace zarvex
