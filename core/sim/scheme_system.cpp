/*
 * Lays the plan's blocks out as one state vector for an integrator. The constructor gives each
 * block with states a run of neighbouring slots, in execution order. Evaluate goes over the blocks
 * twice, first for outputs and then for derivatives, so a derivative is asked for only when every
 * block has its output for this point. InitialState reads block outputs, so the blocks have to be
 * prepared before it.
 */
#include "core/sim/scheme_system.h"

#include "core/session/session.h"

namespace zarvex {

SchemeSystem::SchemeSystem(Session& session) : session_(session) {
  for (const int index : session.plan->order) {
    Block* b = &session.plan->At(index);
    Polynom denominator;
    b->Denominator(denominator);
    const int states = StateCount(*b);
    // A dynamic block whose highest coefficient is zero (a time constant of 0) loses states;
    // when the run cannot start, this block is why.
    if (states < denominator.degree && degenerate_ == nullptr) degenerate_ = b;
    // The first slot counts from 1, and 0 marks a block without states: blocks with 2, 0 and 1
    // states get 1, 0 and 3.
    members_.push_back({b, states > 0 ? size_ + 1 : 0, states});
    size_ += states;
  }
}

const Block* SchemeSystem::OwnerOfState(std::size_t index) const {
  for (const Member& m : members_) {
    const auto first = static_cast<std::size_t>(m.first - 1);
    if (m.states > 0 && index >= first && index < first + static_cast<std::size_t>(m.states))
      return m.block;
  }
  return nullptr;
}

std::vector<long double> SchemeSystem::InitialState() const {
  std::vector<long double> x(static_cast<std::size_t>(size_));
  for (const Member& m : members_) {
    for (int k = 0; k < m.states; ++k) {
      x[static_cast<std::size_t>(m.first - 1 + k)] = m.block->output;
    }
  }
  return x;
}

void SchemeSystem::Evaluate(long double t, const std::vector<long double>& x,
                            std::vector<long double>& dx, bool accepted) {
  ++evaluations_;
  session_.run.t = t;
  session_.run.trial = !accepted;
  for (const Member& m : members_) {
    current_ = m.block;
    if (m.states > 0) {
      m.block->StateOutput(m.first, x);
    } else {
      m.block->Step(session_);
    }
  }
  for (const Member& m : members_) {
    current_ = m.block;
    if (m.states > 0) m.block->StateDerivative(m.first, x, dx);
  }
  // Not reached when a block throws, so after a failure Current() still names the block that was
  // being worked on.
  current_ = nullptr;
  if (accepted) {
    for (const Member& m : members_) {
      if (m.states > 0) m.block->AcceptStates(m.first, x);
    }
  }
}

}  // namespace zarvex
