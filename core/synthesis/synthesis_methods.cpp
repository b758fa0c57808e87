/*
 * Connects the synthesis dialogs and calculations to the method registry by group and code. Each
 * handler takes the session's UI and, where needed, the transfer function from the context at call
 * time, so it works on the model current at that moment.
 */
#include "core/synthesis/synthesis_methods.h"

#include <memory>
#include <utility>

#include "core/session/session.h"
#include "core/sim/solve_dispatcher.h"
#include "core/synthesis/error_coefficients.h"
#include "core/synthesis/regulator_synthesis_prompt.h"
#include "core/synthesis/square_functional_method.h"

namespace zarvex {

void RegisterSynthesisMethods(MethodRegistry& registry, SynthesisMethodOptions options) {
  for (const std::string_view group : {analysis_method::kQuality, analysis_method::kStability}) {
    registry.Register(group, method_code::kErrorCoefficients, [](AnalysisContext& c) {
      ErrorCoefficients(c.session.ui(), c.tf.numerator, c.tf.denominator);
    });
  }

  // One object is shared by the three tuning handlers, so what one law leaves in it is there for
  // the others. Their shared_ptr copies keep it alive after this function returns.
  auto memory = std::make_shared<TuningMemory>();
  memory->showTable = std::move(options.showTuningTable);
  for (const int code : {method_code::kTuneP, method_code::kTunePI, method_code::kTunePID}) {
    // The law number is the offset from kTuneP plus one, so the codes must stay consecutive in the
    // order RegulatorLawOf expects.
    const RegulatorLaw law = RegulatorLawOf(code - method_code::kTuneP + 1);
    registry.Register(analysis_method::kOther, code, [memory, law](AnalysisContext& c) {
      TuneByOscillationIndex(c.session.ui(), *memory, law, c.tf.numerator, c.tf.denominator);
    });
  }

  // The estimation itself waits for the choice in the third-level list.
  registry.Register(analysis_method::kSynthesis, method_code::kSquareIntegral,
                    [](AnalysisContext&) {});
  for (const MethodListItem& item : SquareFunctionalListItems()) {
    // The handler captures nothing and reads the chosen entry from c.code, so one body serves the
    // whole list.
    registry.Register(analysis_method::kSynthesis, item.code, [](AnalysisContext& c) {
      RunSquareFunctionalMethod(c.session.ui(), c.code, c.tf.denominator);
    });
  }
  registry.Register(analysis_method::kSynthesis, method_code::kRegulatorSynthesis,
                    [](AnalysisContext& c) { RunRegulatorSynthesisPrompt(c.session.ui()); });
}

}  // namespace zarvex
