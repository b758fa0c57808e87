#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr std::string_view kIntegratorMessages[] = {
    "",
    "Неверные входные параметры ",
    "Процесс нестабильный ",
    "Not ensure precision ",
    "Не хватает памяти для выыода результата ",
    "Прервано пользователем ",
};
constexpr int kBadInput = 1;
constexpr int kUnstable = 2;
constexpr int kImprecise = 3;
constexpr int kInterrupted = 5;
constexpr int kMaxStates = 50;
constexpr long double kDivergence = 1e15L;
constexpr long double kMinStepFraction = 1.5e-5L;

struct Interrupted {};

// The scheme as one system x' = f(t, x): blocks with states are read from and write into the
// state vector, the others are stepped in execution order.
class Network {
 public:
  explicit Network(Session& session) : session_(session) {
    for (const int index : session.plan->order) {
      Block* b = &session.plan->At(index);
      Polynom denominator;
      b->Denominator(denominator);
      const int states = StateCount(*b);
      // A dynamic block whose highest coefficient is zero (a time constant of 0) loses states;
      // when the run cannot start, this block is why.
      if (states < denominator.degree && degenerate_ == nullptr) degenerate_ = b;
      members_.push_back({b, states > 0 ? size_ + 1 : 0, states});
      size_ += states;
    }
  }

  [[nodiscard]] int Size() const { return size_; }
  // The first block whose equation lost its highest derivative, if any.
  [[nodiscard]] const Block* Degenerate() const { return degenerate_; }
  // The block being worked on when an evaluation failed, if any.
  [[nodiscard]] const Block* Current() const { return current_; }
  // The block whose states include the 0-based state index.
  [[nodiscard]] const Block* OwnerOfState(std::size_t index) const {
    for (const Member& m : members_) {
      const auto first = static_cast<std::size_t>(m.first - 1);
      if (m.states > 0 && index >= first && index < first + static_cast<std::size_t>(m.states))
        return m.block;
    }
    return nullptr;
  }

  // Each state starts at its block's output after Prepare.
  [[nodiscard]] std::vector<long double> InitialState() const {
    std::vector<long double> x(static_cast<std::size_t>(size_));
    for (const Member& m : members_) {
      for (int k = 0; k < m.states; ++k) {
        x[static_cast<std::size_t>(m.first - 1 + k)] = m.block->output;
      }
    }
    return x;
  }

  // `accepted` marks the evaluation at a point the integrator has accepted; the others are
  // trial stages, after which the blocks must be as they were.
  void Evaluate(long double t, const std::vector<long double>& x, std::vector<long double>& dx,
                bool accepted = false) {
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
    current_ = nullptr;
    if (accepted) {
      for (const Member& m : members_) {
        if (m.states > 0) m.block->AcceptStates(m.first, x);
      }
    }
    if (session_.ui().PollKey() == key::kEscape) {
      session_.run.stop = true;
      throw Interrupted{};
    }
  }

 private:
  struct Member {
    Block* block;
    int first;
    int states;
  };
  Session& session_;
  std::vector<Member> members_;
  int size_ = 0;
  const Block* current_ = nullptr;
  const Block* degenerate_ = nullptr;
};

// Adaptive second-order Runge-Kutta (node 2/3, weights 1/4 and 3/4) with step doubling for the
// error estimate. Returns 0 or the result code 1..5.
class Integrator {
 public:
  Integrator(Session& session, Network& net) : session_(session), net_(net) {}

  // The block whose state passed the limit of an unstable run.
  [[nodiscard]] const Block* Diverged() const { return diverged_; }

  int Run() {
    RunState& run = session_.run;
    const long double time = run.endTime;
    const long double hOut = run.step;
    const long double hMin = kMinStepFraction * std::fabs(hOut);
    const long double hMax = std::fabs(hOut);
    const int s = net_.Size();
    if (time == 0 || std::fabs(hOut) > std::fabs(time) || hMin > std::fabs(hOut) || s == 0 ||
        s > kMaxStates) {
      return kBadInput;
    }
    const long double eps = session_.settings.eps;
    const auto size = static_cast<std::size_t>(s);
    std::vector<long double> x = net_.InitialState();
    std::vector<long double> dx1(size), dx2(size), xa(size), yFull(size), yFirstHalf(size),
        yHalf(size), dxMid(size);

    long double t = 0;
    long double h = time < 0 ? -hOut : hOut;
    long double tOut = 0;
    long double accumulated = 0;
    bool record = true;
    bool finished = false;
    bool lands = false;
    bool last = false;

    // One step of the formula from (t0, x0) with slope d0 already known.
    const auto stepOnce = [&](long double t0, const std::vector<long double>& x0,
                              const std::vector<long double>& d0, long double step,
                              std::vector<long double>& out) {
      for (std::size_t k = 0; k < size; ++k)
        xa[k] = x0[k] + (2.0L / 3.0L) * step * d0[k];
      net_.Evaluate(t0 + (2.0L / 3.0L) * step, xa, dx2);
      for (std::size_t k = 0; k < size; ++k)
        out[k] = x0[k] + step * (d0[k] / 4 + 3 * dx2[k] / 4);
    };

    while (true) {
      net_.Evaluate(t, x, dx1, true);
      if (record) {
        RecordOutputPoint(t);
        tOut = t + hOut;
        record = false;
      }
      if (run.stop) return kInterrupted;
      if (finished) return 0;

      const long double r = tOut - t;
      lands = false;
      last = false;
      if (std::fabs(r) > 1.4L * std::fabs(h)) {
        if (std::fabs(r) <= 2.4L * std::fabs(h)) h = r / 2;
      } else {
        h = r;
        lands = true;
        last = std::fabs(tOut - time) < std::fabs(r) / 2;
      }

      stepOnce(t, x, dx1, h, yFull);
      long double err = 0;
      while (true) {
        const long double g = h / 2;
        stepOnce(t, x, dx1, g, yFirstHalf);
        net_.Evaluate(t + g, yFirstHalf, dxMid);
        stepOnce(t + g, yFirstHalf, dxMid, g, yHalf);
        err = 0;
        for (std::size_t k = 0; k < size; ++k) {
          err += std::fabs(yFull[k] - yHalf[k]) /
                 (eps * std::fabs(x[k]) + std::fabs(yHalf[k] - x[k]) + 1e-10L);
        }
        err /= static_cast<long double>(s);
        if (err > 2 * eps && std::fabs(g) > hMin) {
          h = g;
          yFull = yFirstHalf;
          lands = false;
          last = false;
          continue;
        }
        break;
      }

      t += h;
      accumulated += h * err;
      x = yHalf;
      if (err < eps / 2 && std::fabs(h) < hMax) h *= 2;
      record = lands;
      if (std::fabs(t) >= std::fabs(time) || last) {
        finished = true;
        record = true;
      }
      for (std::size_t k = 0; k < size; ++k) {
        if (std::fabs(x[k]) > kDivergence) {
          diverged_ = net_.OwnerOfState(k);
          return kUnstable;
        }
      }
      if (accumulated / std::fabs(time) > 2 * eps) return kImprecise;
    }
  }

 private:
  void RecordOutputPoint(long double t) {
    RunState& run = session_.run;
    ++run.i;
    session_.ui().Progress(static_cast<double>(run.i) / static_cast<double>(run.n),
                           FormatFixed(t, 8, 4));
    session_.ui().ProcessEvents();
  }

  Session& session_;
  Network& net_;
  const Block* diverged_ = nullptr;
};

}  // namespace

RunOutcome RunVariableStep(Session& session) {
  RunState& run = session.run;
  Ui& ui = session.ui();
  RunOutcome outcome;
  Network net(session);
  for (const int index : session.plan->order)
    session.plan->At(index).Prepare(session);
  run.i = 0;
  int code = 0;
  const Block* fault = nullptr;
  Integrator integrator(session, net);
  try {
    code = integrator.Run();
    fault = integrator.Diverged();
  } catch (const Interrupted&) {
    code = kInterrupted;
  } catch (const std::exception&) {
    // A value too large to store ends the run as an unstable process would.
    code = kUnstable;
    fault = net.Current();
  }
  run.trial = false;
  outcome.reached = run.t;
  ui.Progress(-1.0, {});
  if (code == 0) {
    for (const auto& b : session.scheme.Blocks())
      b->ShowResults(session);
    return outcome;
  }
  // Every result but success goes back to Edit, which releases what the blocks hold; the scheme
  // stays traced, so Run mode is entered again at once.
  ReleaseRun(session);
  outcome.integratorCode = code;
  outcome.status =
      code == kInterrupted ? RunOutcome::Status::kStopped : RunOutcome::Status::kFailed;
  outcome.message = std::string(kIntegratorMessages[code]);
  if (code == kBadInput && fault == nullptr) fault = net.Degenerate();
  if (fault != nullptr) MarkFaultBlock(session, *fault, outcome);
  ui.ErrorBox(outcome.message);
  return outcome;
}

}  // namespace zarvex
