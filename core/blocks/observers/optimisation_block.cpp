#include "core/blocks/observers/optimisation_block.h"

#include "core/session/session.h"

namespace zarvex {
namespace {

// The form's choice lives with the session's program-wide values.
constexpr const char* kCriterionKey = "optimisation criterion";

}  // namespace

void SetOptimisationCriterion(Session& session, int code) {
  session.shared[kCriterionKey] = code;
}

int OptimisationCriterion(const Session& session) {
  const auto found = session.shared.find(kCriterionKey);
  return found == session.shared.end() ? 0 : static_cast<int>(found->second);
}

void OptimisationBlock::Prepare(Session& /*session*/) {
  output = 0.0L;
  maximum_ = 0.0L;
  integral_ = 0.0L;
  clock_.Reset();
}

void OptimisationBlock::Step(Session& session) {
  const RunState& run = session.run;
  const long double x = Input();
  const bool keeps = StepClock::Keeps(run);
  switch (OptimisationCriterion(session)) {
    case criterion::kMaximum:
      if (keeps && x > output) output = x;
      break;
    case criterion::kTimeOfMaximum:
      if (keeps && x > maximum_) {
        maximum_ = x;
        output = run.t;
      }
      break;
    case criterion::kIntegralOfSquare: {
      const Real6 integral = integral_ + x * x * clock_.Elapsed(run);
      if (keeps) {
        integral_ = integral;
        clock_.Keep(run);
      }
      output = integral;
      break;
    }
    default:
      break;
  }
}

}  // namespace zarvex
