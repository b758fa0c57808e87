#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/transfer_function.h"
#include "core/scheme/connection_matrix.h"
#include "core/session/session.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
class FrequencyBlock;
}

namespace zarvex::cli {

// What every analysis command reads from its command line to find its transfer function.
struct AnalysisInputOptions {
  std::string scheme;
  std::optional<int> block;              // --block N: the analysis block; default the last one
  std::optional<int> entry;              // --entry N: its Entry; a loaded block has 1
  std::vector<std::string> assignments;  // --set N:NAME=VALUE
};

// A loaded scheme with its analysis block holding the derived transfer function, and the traced
// connections to derive it again after parameters change.
struct AnalysisInput {
  std::unique_ptr<ScriptedUi> ui;
  std::unique_ptr<Session> session;
  FrequencyBlock* block = nullptr;
  ConnectionMatrix matrix;
  TransferFunction tf;
};

// Reads the scheme, applies the assignments, picks the analysis block (code 60), sets its Entry
// and derives its transfer function into it. An unreadable file, a bad option or a --block that
// is not an analysis block is a usage error (1); a scheme without an analysis block, broken
// connections, a block without a polynomial transfer function on the way or an input that does
// not lead to the analysis block is an analysis failure (3).
AnalysisInput LoadAnalysisInput(const AnalysisInputOptions& options);

// For the commands that take either a scheme or coefficient lists: the transfer function the
// scheme's analysis block sees, or nullopt without a SCHEME (the coefficient form). Both forms at
// once, neither, or the scheme's options without a scheme are a usage error that names
// `coefficientOptions`, the options of the other form.
std::optional<TransferFunction> SchemeTransferFunction(const AnalysisInputOptions& options,
                                                       bool coefficientsGiven,
                                                       const std::string& coefficientOptions);

}  // namespace zarvex::cli
