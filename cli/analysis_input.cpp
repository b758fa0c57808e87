/*
 * Turns a command's scheme options into a transfer function. Assignments, block choice and Entry
 * are settled before the connections are traced and the function derived, so the result reflects
 * the command line's changes. The failures detected here leave as CliError, whose code separates
 * wrong options from a scheme that cannot be analysed. The coefficient form skips the loading and
 * yields nullopt.
 */
#include "cli/analysis_input.h"

#include "cli/cli_error.h"
#include "cli/scheme_loading.h"
#include "core/analysis/analysis_block.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/sim/tracer.h"

namespace zarvex::cli {
namespace {

constexpr int kMaxEntry = 255;

FrequencyBlock* PickBlock(const Scheme& scheme, const std::optional<int>& number) {
  if (number) {
    auto* block = dynamic_cast<FrequencyBlock*>(scheme.BlockByNumber(*number));
    if (block == nullptr) {
      throw CliError(kExitUsage, "--block " + std::to_string(*number) +
                                     " is not an analysis block (code 60) of the scheme");
    }
    return block;
  }
  // Counting down makes the highest number win: with analysis blocks 4 and 9, block 9 is taken.
  for (int n = scheme.BlockCount(); n >= 1; --n) {
    if (scheme.BlockByNumber(n)->Kind().runsAnalysis) {
      return dynamic_cast<FrequencyBlock*>(scheme.BlockByNumber(n));
    }
  }
  throw CliError(kExitRunFailure, "the scheme has no analysis block (code 60)");
}

}  // namespace

AnalysisInput LoadAnalysisInput(const AnalysisInputOptions& options) {
  AnalysisInput input;
  // The session is constructed from the ui, so the ui must come first. Both live on the heap, so
  // their addresses survive moving the AnalysisInput.
  input.ui = std::make_unique<ScriptedUi>();
  input.session = std::make_unique<Session>(*input.ui);
  Session& session = *input.session;
  LoadScheme(session, options.scheme);
  ApplyAssignments(session, options.assignments);
  FrequencyBlock* block = PickBlock(session.scheme, options.block);
  if (options.entry) {
    if (*options.entry < 0 || *options.entry > kMaxEntry) {
      throw CliError(kExitUsage, "--entry must be a block number from 0 to 255");
    }
    block->SetEntry(*options.entry);
  }
  const TraceResult traced = TraceConnections(session.scheme);
  if (!traced.errors.empty()) {
    // SchemeErrorLine receives only the scheme, so the error cells must be stored there before the
    // message is made.
    session.scheme.errorCells = traced.errors;
    throw CliError(kExitRunFailure, SchemeErrorLine(session.scheme));
  }
  TransferFunctionResult result = DeriveTransferFunction(session.scheme, traced.matrix, *block);
  switch (result.status) {
    case TransferFunctionResult::Status::kInvalidBlock:
      throw CliError(kExitRunFailure, result.message);
    case TransferFunctionResult::Status::kNoPath:
      throw CliError(kExitRunFailure, "block " + std::to_string(block->Entry()) +
                                          " does not lead to the analysis block " +
                                          std::to_string(block->number));
    case TransferFunctionResult::Status::kBuilt:
      break;
  }
  // The block gets its polynomials before result.tf is moved away. input.block belongs to the
  // session's scheme and is valid only while that session lives.
  block->SetTransferFunction(result.tf.numerator, result.tf.denominator);
  input.block = block;
  input.matrix = traced.matrix;
  input.tf = std::move(result.tf);
  return input;
}

std::optional<TransferFunction> SchemeTransferFunction(const AnalysisInputOptions& options,
                                                       bool coefficientsGiven,
                                                       const std::string& coefficientOptions) {
  if (options.scheme.empty()) {
    // An empty name means no SCHEME. Scheme options are then refused even when coefficients are
    // given, instead of being silently ignored.
    if (options.block || options.entry || !options.assignments.empty()) {
      throw CliError(kExitUsage, "--block, --entry and --set need a SCHEME");
    }
    if (!coefficientsGiven) throw CliError(kExitUsage, "give a SCHEME or " + coefficientOptions);
    return std::nullopt;
  }
  if (coefficientsGiven) {
    throw CliError(kExitUsage, "give either a SCHEME or " + coefficientOptions + ", not both");
  }
  return LoadAnalysisInput(options).tf;
}

}  // namespace zarvex::cli
