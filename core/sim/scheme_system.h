#pragma once

#include <cstddef>
#include <vector>

namespace zarvex {

class Block;
class Session;

// The scheme as one system x' = f(t, x): blocks with states are read from and write into the
// state vector, the others are stepped in execution order.
class SchemeSystem {
 public:
  explicit SchemeSystem(Session& session);

  [[nodiscard]] int Size() const { return size_; }
  // The first block whose equation lost its highest derivative, if any.
  [[nodiscard]] const Block* Degenerate() const { return degenerate_; }
  // The block being worked on when an evaluation failed, if any.
  [[nodiscard]] const Block* Current() const { return current_; }
  // How many times the network has been evaluated.
  [[nodiscard]] long long Evaluations() const { return evaluations_; }
  // The block whose states include the 0-based state index.
  [[nodiscard]] const Block* OwnerOfState(std::size_t index) const;

  // Each state starts at its block's output after Prepare.
  [[nodiscard]] std::vector<long double> InitialState() const;

  // `accepted` marks the evaluation at a point the integrator has accepted; the others are
  // trial stages, after which the blocks must be as they were.
  void Evaluate(long double t, const std::vector<long double>& x, std::vector<long double>& dx,
                bool accepted = false);

 private:
  struct Member {
    Block* block;
    int first;
    int states;
  };
  Session& session_;
  std::vector<Member> members_;
  int size_ = 0;
  long long evaluations_ = 0;
  const Block* current_ = nullptr;
  const Block* degenerate_ = nullptr;
};

}  // namespace zarvex
