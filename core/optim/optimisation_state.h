#pragma once

#include <string>
#include <string_view>

#include "core/analysis/frequency_band.h"
#include "core/numeric/real6.h"
#include "core/optim/search_methods.h"

namespace zarvex {

inline constexpr std::string_view kWhichParameterText = " Какой параметр? ";
inline constexpr std::string_view kOptimisationNoMemoryText = "Not enough memory";
inline constexpr std::string_view kErrorNotToZeroText = " Ошибка не стремится к нулю ";
inline constexpr std::string_view kAstatismText = "only for astatizm n >=2 ";
inline constexpr std::string_view kOptimisationFinishedText = " Optimization is finished ";
inline constexpr std::string_view kNoFormulaErrorText = "No Error";
inline constexpr std::string_view kDefaultUserFormula = "a^2";

// The criterion codes of the Criteria group, and the maximum of A(w) that has no item there.
namespace criterion_code {
inline constexpr int kIntegralOfError = 0;
inline constexpr int kIntegralWithDerivative = 1;
inline constexpr int kMaximum = 2;
inline constexpr int kTimeOfMaximum = 3;
inline constexpr int kIntegralOfSquare = 4;
inline constexpr int kUser = 5;
inline constexpr int kMaximumOfA = 6;
}  // namespace criterion_code
inline constexpr int kDialogCriterionCount = 6;

enum class EvaluationMode : unsigned char { kSimulation = 0, kIntegral = 1, kFrequency = 2 };

// The value every inadmissible trial gets (negative coordinates, a criterion at or below the
// limitation, an unstable denominator).
inline constexpr long double kPenaltyValue = 1.0E30L;

// What the optimiser keeps for the whole program: the last choices of the form, the lower bound
// of admissible values, the band of the maximum of A(w) and the methods' own memory.
struct OptimisationState {
  int criterion = criterion_code::kIntegralOfError;
  int method = static_cast<int>(SearchMethod::kPoisk2);
  EvaluationMode mode = EvaluationMode::kIntegral;
  // The optimisation block whose Enter opened the form (0: none).
  int criterionBlock = 0;
  // Set by Esc during a run or by a fatal criterion error; every method stops at its next check.
  bool abort = false;
  Real6 limitation = 0.0L;
  Real6 tau = 1.0L;
  Real6 lastValue = 0.0L;
  FrequencyBand band;
  SearchMemory memory;
  // The text of the user criterion and what was wrong with it.
  std::string formula{kDefaultUserFormula};
  std::string formulaError{kNoFormulaErrorText};
};

// The evaluation mode a criterion code runs in.
EvaluationMode ModeOfCriterion(int criterion);

}  // namespace zarvex
