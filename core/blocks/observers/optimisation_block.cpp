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
}

void OptimisationBlock::Step(Session& session) {
  const long double x = Input();
  switch (OptimisationCriterion(session)) {
    case criterion::kMaximum:
      if (x > output) output = x;
      break;
    case criterion::kTimeOfMaximum:
      if (x > maximum_) {
        maximum_ = x;
        output = static_cast<long double>(session.run.i) * session.run.step;
      }
      break;
    case criterion::kIntegralOfSquare:
      output = output + x * x * session.run.step;
      break;
    default:
      break;
  }
}

}  // namespace zarvex
