/*
 * Derives the transfer function an analysis block works with and shows it in the method window.
 * EditAnalysisBlock drives the sequence: clear the texts, ask for the input, derive, store in the
 * block, write the file, list the coefficients. The last two steps read the polynomials back from
 * the block instead of using the derivation result, so what they put out agrees with the block
 * even when the derivation gave nothing.
 */
#include "core/analysis/analysis_block.h"

#include "core/analysis/analysis_block_dialogs.h"
#include "core/analysis/coefficient_file.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/blocks/payload.h"
#include "core/session/session.h"
#include "core/sim/tracer.h"
#include "core/text/number_format.h"

namespace zarvex {

ConnectionMatrix SchemeConnections(const Session& session) {
  // The plan's matrix is reused while its size matches the scheme's block count; when the two
  // differ, the connections are traced again.
  if (session.plan && session.plan->matrix.Size() == session.scheme.BlockCount()) {
    return session.plan->matrix;
  }
  return TraceConnections(session.scheme).matrix;
}

TransferFunctionResult DeriveTransferFunction(const Scheme& scheme, const ConnectionMatrix& matrix,
                                              const FrequencyBlock& block) {
  if (block.Entry() != 0) return BuildTransferFunction(scheme, matrix, block.Entry(), block.number);
  TransferFunctionResult own;
  own.status = TransferFunctionResult::Status::kBuilt;
  own.tf = {block.OwnNumerator(), block.OwnDenominator()};
  return own;
}

std::vector<std::string> CoefficientLines(const Polynom& p, char letter) {
  std::vector<std::string> lines;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i) {
    // With letter a, index 3 and value 1.5 the line reads "a 3 =   1.50000".
    lines.push_back(std::string(1, letter) + FormatFixed(i, 2, 0) + " =" +
                    FormatFixed(PolyCoef(p, i), 10, 5));
  }
  return lines;
}

TransferFunctionResult EditAnalysisBlock(Session& session, FrequencyBlock& block,
                                         const std::filesystem::path& coefficientFile) {
  Ui& ui = session.ui();
  for (const MethodArea area :
       {MethodArea::kNumerator, MethodArea::kDenominator, MethodArea::kResult}) {
    ui.SetMethodText(area, {});
  }
  TransferFunctionResult result;
  // Cancelling either dialog returns the default result: the texts stay cleared and the file is
  // not written.
  if (!AskEntry(session, block)) return result;
  if (block.Entry() == 0 && !AskOwnTransferFunction(session, block)) return result;
  result = DeriveTransferFunction(session.scheme, SchemeConnections(session), block);
  // Any status other than built keeps the old polynomials, which the steps below then read.
  if (result.Built()) block.SetTransferFunction(result.tf.numerator, result.tf.denominator);
  if (result.status == TransferFunctionResult::Status::kInvalidBlock) ui.ErrorBox(result.message);
  // The file always follows what the block holds, so the window never draws a stale formula.
  const TransferFunction held{block.OwnNumerator(), block.OwnDenominator()};
  if (!coefficientFile.empty()) {
    try {
      WriteCoefficientFile(coefficientFile, held);
    } catch (const SchemeFileError& e) {
      ui.ErrorBox(e.what());
      return result;
    }
  }
  // An invalid block gets its file refreshed above but no coefficient lists, while an input that
  // does not lead to the block goes on to list the held ones.
  if (result.status == TransferFunctionResult::Status::kInvalidBlock) return result;
  ui.SetMethodText(MethodArea::kNumerator, CoefficientLines(held.numerator, 'a'));
  ui.SetMethodText(MethodArea::kDenominator, CoefficientLines(held.denominator, 'b'));
  return result;
}

}  // namespace zarvex
