#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/blocks/parameter.h"
#include "core/numeric/polynom.h"
#include "core/optim/optimisation_state.h"
#include "core/optim/search_point.h"
#include "core/scheme/connection_matrix.h"

namespace zarvex {

class Session;
class FrequencyBlock;
class UserFormula;

// One evaluation that reached its end: the trial point and the value the method got.
struct OptimisationEvaluation {
  std::vector<long double> point;
  long double value = 0.0L;
};

// Where the progress of a run goes: evaluations done and the best admissible value so far.
using OptimisationProgress = std::function<void(int evaluations, std::optional<long double> best)>;

// The criterion function over the scheme: writes a trial point into the listed parameters and
// computes the criterion by the state's evaluation mode. It keeps the best admissible point it
// has seen, so the driver can leave the parameters there.
class SchemeCriterion : public SearchCriterion {
 public:
  struct Setup {
    Session& session;
    OptimisationState& state;
    std::vector<ParameterRecord*> parameters;
    // Mode 1: the blocks the error's transfer function runs between.
    int startBlock = 0;
    int endBlock = 0;
    // Mode 2: the analysis block whose characteristic is maximised.
    const FrequencyBlock* analysisBlock = nullptr;
    // Criterion 5: the compiled formula.
    UserFormula* formula = nullptr;
    OptimisationProgress progress;
  };

  explicit SchemeCriterion(Setup setup);

  long double Evaluate(std::uint16_t& counter, const SearchPoint& x) override;
  [[nodiscard]] bool Aborted() const override { return state_.abort; }
  long double EvaluateBySimulation(const SearchPoint& x) override;
  [[nodiscard]] bool Interrupted() const override { return interrupted_; }

  [[nodiscard]] const std::vector<OptimisationEvaluation>& Evaluations() const {
    return evaluations_;
  }
  [[nodiscard]] const std::optional<OptimisationEvaluation>& Best() const { return best_; }

 private:
  void Write(const SearchPoint& x);
  // The value of the criterion block after one run; nullopt when the run failed or was stopped.
  std::optional<long double> Simulate();
  long double SimulationCriterion();
  long double IntegralCriterion();
  long double FrequencyCriterion();
  std::optional<long double> UserValue(long double y);
  void Record(const SearchPoint& x, long double value);

  Session& session_;
  OptimisationState& state_;
  std::vector<ParameterRecord*> parameters_;
  int startBlock_;
  int endBlock_;
  const FrequencyBlock* analysisBlock_;
  UserFormula* formula_;
  OptimisationProgress progress_;
  ConnectionMatrix matrix_;
  bool interrupted_ = false;
  std::vector<OptimisationEvaluation> evaluations_;
  std::optional<OptimisationEvaluation> best_;
};

}  // namespace zarvex
