#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/blocks/block.h"
#include "core/session/session.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::testing {

// One block on a bench: inputs whose outputs the test sets, a session with a scripted screen, and
// a constant-step loop that steps the block alone the way the driver would.
class BlockHarness {
 public:
  BlockHarness() = default;

  // Makes the block under test and wires `inputCount` feeders to its inputs 0..inputCount-1.
  Block& Make(int code, int inputCount = 1) {
    block_ = CreateBlock(code);
    feeders_.clear();
    for (int k = 0; k < inputCount; ++k) {
      feeders_.push_back(std::make_unique<Block>(KindOf(kFeederCode)));
      block_->inputs[static_cast<std::size_t>(k)] = feeders_.back().get();
    }
    return *block_;
  }

  Block& block() { return *block_; }
  Block& feeder(int k = 0) { return *feeders_.at(static_cast<std::size_t>(k)); }
  void SetInput(long double value, int k = 0) { feeder(k).output = value; }

  // Sets the run's step and length as a constant-step run would, then calls Prepare.
  void Prepare(long double step, long long steps) {
    session.run.step = step;
    session.run.n = steps;
    session.run.endTime = step * static_cast<long double>(steps);
    session.run.variable = false;
    session.run.i = 0;
    session.run.t = 0.0L;
    session.run.active = true;
    block_->AllocateBuffers(session);
    block_->Prepare(session);
  }

  // Steps i = first..last-1 with the inputs given as functions of model time (one per feeder)
  // and returns the block's output after each step.
  std::vector<long double> Run(long long first, long long last,
                               const std::vector<std::function<long double(long double)>>& u = {}) {
    std::vector<long double> out;
    for (long long i = first; i < last; ++i) {
      session.run.i = i;
      session.run.t = static_cast<long double>(i) * session.run.step;
      for (std::size_t k = 0; k < u.size() && k < feeders_.size(); ++k) {
        feeders_[k]->output = u[k](session.run.t);
      }
      block_->Step(session);
      out.push_back(block_->output);
    }
    return out;
  }

  ScriptedUi ui;
  Session session{ui};

 private:
  // Feeders are base blocks (no behaviour in a run) whose output is whatever the test sets.
  static constexpr int kFeederCode = 32;
  std::unique_ptr<Block> block_;
  std::vector<std::unique_ptr<Block>> feeders_;
};

}  // namespace zarvex::testing
