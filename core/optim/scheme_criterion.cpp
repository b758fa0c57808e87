/*
 * Turns a trial point into one number for the search methods. Evaluate writes the point into the
 * scheme's parameters, computes the criterion by simulation, by an integral over a transfer
 * function or by a frequency scan, and passes the outcome to Record, which keeps the history and
 * the best point. Trouble with a single trial becomes the penalty value, so the search can go on
 * elsewhere; trouble that concerns the whole run also sets the shared abort flag, which the
 * methods read through Aborted(). The parameters hold the latest written trial, not the best one,
 * until the driver restores it.
 */
#include "core/optim/scheme_criterion.h"

#include <cmath>
#include <utility>

#include "core/analysis/analysis_block.h"
#include "core/analysis/frequency_response.h"
#include "core/analysis/transfer_function.h"
#include "core/blocks/block.h"
#include "core/optim/integral_of_square.h"
#include "core/optim/user_formula.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"

namespace zarvex {
namespace {

// N(p) / p with the constant term dropped.
Polynom DividedByP(const Polynom& n) {
  // Coefficient k belongs to p^k, so the division shifts the array down by one: 3p + 2p^2 becomes
  // 3 + 2p. A constant or an empty polynom gives one of degree 0.
  Polynom d;
  if (n.degree < 1 || !n.HasArray()) {
    PolyCreate(d, 0);
    return d;
  }
  PolyCreate(d, n.degree - 1);
  for (int k = 0; k < n.degree; ++k)
    d.coef[static_cast<std::size_t>(k)] = n.coef[static_cast<std::size_t>(k) + 1];
  return d;
}

long double Coef(const Polynom& p, int i) {
  // An index above the degree reads as 0, so callers can ask for the p term of a constant.
  return p.HasArray() && i <= p.degree
             ? static_cast<long double>(p.coef[static_cast<std::size_t>(i)])
             : 0.0L;
}

}  // namespace

SchemeCriterion::SchemeCriterion(Setup setup)
    : session_(setup.session),
      state_(setup.state),
      parameters_(std::move(setup.parameters)),
      startBlock_(setup.startBlock),
      endBlock_(setup.endBlock),
      analysisBlock_(setup.analysisBlock),
      formula_(setup.formula),
      progress_(std::move(setup.progress)) {
  // Built once and reused for each trial, so the connections must not change during a search. The
  // state's mode must be final before construction.
  if (state_.mode != EvaluationMode::kSimulation) matrix_ = SchemeConnections(session_);
}

void SchemeCriterion::Write(const SearchPoint& x) {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    parameters_[i]->value = x[i];
}

long double SchemeCriterion::Evaluate(std::uint16_t& counter, const SearchPoint& x) {
  // Esc only raises the flag; this evaluation still completes, and the method stops at its own
  // check afterwards.
  if (const std::optional<int> k = session_.ui().PollKey(); k && *k == key::kEscape)
    state_.abort = true;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    // A negative coordinate returns before Write, so the scheme is untouched and the trial is
    // neither counted nor recorded.
    if (x[i] < 0) {
      state_.lastValue = kPenaltyValue;
      return kPenaltyValue;
    }
  }
  Write(x);
  long double j = kPenaltyValue;
  switch (state_.mode) {
    case EvaluationMode::kSimulation:
      j = SimulationCriterion();
      break;
    case EvaluationMode::kIntegral:
      j = IntegralCriterion();
      break;
    case EvaluationMode::kFrequency:
      j = FrequencyCriterion();
      break;
  }
  state_.lastValue = j;
  // lastValue keeps the raw value while the method gets the bounded one. With a limitation of 0,
  // 0.2 passes but 0 becomes the penalty; a NaN fails the comparison and becomes the penalty too.
  const long double result = j > state_.limitation ? j : kPenaltyValue;
  ++counter;
  Record(x, result);
  return result;
}

long double SchemeCriterion::EvaluateBySimulation(const SearchPoint& x) {
  // Unlike Evaluate, this path simulates whatever the mode is, and applies neither the check for
  // negative coordinates nor the limitation nor a counter.
  Write(x);
  const std::optional<long double> y = Simulate();
  long double value = kPenaltyValue;
  if (y) {
    const std::optional<long double> user =
        state_.criterion == criterion_code::kUser ? UserValue(*y) : y;
    if (user) value = *user;
  }
  state_.lastValue = value;
  Record(x, value);
  return value;
}

std::optional<long double> SchemeCriterion::Simulate() {
  interrupted_ = false;
  const RunOutcome outcome = RunCommand(session_, false);
  if (outcome.status == RunOutcome::Status::kStopped) {
    // The run itself read Esc; the search stops as though the criterion had seen it.
    interrupted_ = true;
    state_.abort = true;
    return std::nullopt;
  }
  if (outcome.status != RunOutcome::Status::kCompleted) return std::nullopt;
  const Block* block = session_.scheme.BlockByNumber(state_.criterionBlock);
  // A criterion block number that matches no block yields 0 rather than a failure.
  return block != nullptr ? static_cast<long double>(block->output) : 0.0L;
}

std::optional<long double> SchemeCriterion::UserValue(long double y) {
  if (formula_ == nullptr) return y;
  std::vector<long double> values;
  values.reserve(parameters_.size() + 1);
  // Read back from the records, so the formula sees the values as the parameters store them. The
  // order must match the names given to Compile in RunOptimisation.
  for (const ParameterRecord* p : parameters_)
    values.push_back(p->value);
  values.push_back(y);
  const long double v = formula_->Evaluate(values);
  // A value as large as the penalty could not be told from a rejected trial, so it is rejected
  // together with infinities and NaN.
  if (!std::isfinite(v) || std::fabs(v) >= kPenaltyValue) return std::nullopt;
  return v;
}

long double SchemeCriterion::SimulationCriterion() {
  const std::optional<long double> y = Simulate();
  if (!y) return kPenaltyValue;
  if (state_.criterion != criterion_code::kUser) return *y;
  return UserValue(*y).value_or(kPenaltyValue);
}

long double SchemeCriterion::IntegralCriterion() {
  const TransferFunctionResult built =
      BuildTransferFunction(session_.scheme, matrix_, startBlock_, endBlock_);
  if (built.status == TransferFunctionResult::Status::kInvalidBlock) {
    session_.ui().ErrorBox(built.message);
    // The block numbers stay the same from trial to trial, so going on would only repeat the
    // message. A transfer function that merely fails to build costs this one trial.
    state_.abort = true;
    return kPenaltyValue;
  }
  if (!built.Built()) return kPenaltyValue;
  const Polynom& n = built.tf.numerator;
  const Polynom& d = built.tf.denominator;
  // For a unit step the error is N / (p D), which tends to N(0) / D(0). It has to vanish for the
  // integral to exist, and a zero constant term also lets DividedByP cancel the p.
  if (Coef(n, 0) != 0.0L) {
    session_.ui().ErrorBox(std::string(kErrorNotToZeroText));
    state_.abort = true;
  }
  const SquareIntegral first = IntegralOfSquare(d, DividedByP(n));
  long double j = first.ok ? first.value : kPenaltyValue;
  if (state_.criterion == criterion_code::kIntegralWithDerivative) {
    if (Coef(n, 1) != 0.0L) {
      session_.ui().ErrorBox(std::string(kAstatismText));
      state_.abort = true;
    }
    // The derivative of the error: p E(p) - e(0), whose numerator is N - D.
    Polynom e = d;
    PolyNegate(e);
    PolyAdd(e, n);
    const SquareIntegral second = IntegralOfSquare(d, e);
    const long double j2 = second.ok ? second.value : kPenaltyValue;
    const long double tau = state_.tau;
    // With j = 0.5, j2 = 0.2 and tau = 2 the sum is 0.5 + 4 * 0.2 = 1.3. If the first integral
    // failed, j stays at or above the penalty and cannot become the best.
    j += tau * tau * j2;
  }
  return j;
}

long double SchemeCriterion::FrequencyCriterion() {
  if (analysisBlock_ == nullptr) return kPenaltyValue;
  const TransferFunctionResult built =
      DeriveTransferFunction(session_.scheme, matrix_, *analysisBlock_);
  if (!built.Built()) return kPenaltyValue;
  const FrequencyResponse split = SplitFrequencyResponse(built.tf.numerator, built.tf.denominator);
  const long double end = state_.band.end;
  const long double step = state_.band.step;
  long double maximum = 0.0L;
  // A step that is not positive would never carry w to the end of the band.
  if (!(step > 0.0L)) return maximum;
  // The band is walked by adding the step, as the frequency characteristics walk it.
  long double w = state_.band.begin;
  // The end itself is left out: from 1 to 2 by 0.5 the points are 1 and 1.5.
  while (w < end) {
    const long double q = PolyEval(split.d, w);
    const long double re = PolyEval(split.e, w) / q;
    const long double im = PolyEval(split.g, w) / q;
    const long double a = std::sqrt(re * re + im * im);
    if (a > maximum) maximum = a;
    w += step;
  }
  return maximum;
}

void SchemeCriterion::Record(const SearchPoint& x, long double value) {
  OptimisationEvaluation evaluation;
  evaluation.point.reserve(parameters_.size());
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    evaluation.point.push_back(x[i]);
  evaluation.value = value;
  // Penalties enter the history but not best_, and the strict comparison keeps the earlier of two
  // equal points.
  if (value < kPenaltyValue && (!best_ || value < best_->value)) best_ = evaluation;
  evaluations_.push_back(std::move(evaluation));
  if (progress_) {
    std::optional<long double> best;
    if (best_) best = best_->value;
    // Called after the push, so the count includes this evaluation; best is empty until a trial
    // has been admissible.
    progress_(static_cast<int>(evaluations_.size()), best);
  }
}

}  // namespace zarvex
