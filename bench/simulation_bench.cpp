// The runs a user makes, measured whole (observer included), each beside a hand-written loop of
// the same laws with the same 6-byte rounding: the ratio of the two is the engine's overhead.
// M1: a step into K/(Ts+1), 1e6 steps. M2: step, PI regulator, saturation and an oscillatory
// link in a loop, 1e6 steps. M3: a chain of 20 aperiodic links, 1e5 steps. M4: M2 without the
// saturation, variable step, Eps 1e-2 and 1e-6.
#include <benchmark/benchmark.h>

#include "bench/kept_points.h"
#include "bench/simulation_schemes.h"
#include "core/numeric/real6.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::bench {
namespace {

constexpr long double kStep = 0.001L;
constexpr long long kLongRun = 1'000'000;
constexpr long long kChainRun = 100'000;
constexpr int kChainLinks = 20;

// The engine's side: the scheme drawn, traced and run as the Run command runs it.
void RunScheme(benchmark::State& state, void (*draw)(Scheme&), long long steps,
               bool variable = false, long double eps = 0.01L) {
  ScriptedUi ui;
  Session session(ui);
  draw(session.scheme);
  if (!EnterRunMode(session)) {
    state.SkipWithError("the scheme does not trace");
    return;
  }
  session.settings.step = kStep;
  session.settings.time = kStep * static_cast<long double>(steps);
  session.settings.variable = variable;
  session.settings.eps = eps;
  for (auto _ : state) {
    const RunOutcome outcome = RunCommand(session, false);
    if (outcome.status != RunOutcome::Status::kCompleted) {
      state.SkipWithError("the run did not complete");
      return;
    }
    benchmark::DoNotOptimize(outcome.reached);
  }
  state.SetItemsProcessed(state.iterations() * steps);
}

double Round(long double x) {
  return Real6::Round(x);
}

void BM_M1_Engine(benchmark::State& state) {
  RunScheme(
      state, [](Scheme& s) { DrawObservedChain(s, 1); }, kLongRun);
}
BENCHMARK(BM_M1_Engine)->Unit(benchmark::kMillisecond);

// y = (K u + y tau) / (tau + 1) with tau = T / D, the division by tau + 1 done once.
void BM_M1_Reference(benchmark::State& state) {
  const long double k = 1;
  const long double tau = 1 / kStep;
  const long double gain = 1 / (tau + 1);
  for (auto _ : state) {
    KeptPoints points(kLongRun);
    double y = 0;
    const double u = 1;
    for (long long i = 0; i < kLongRun; ++i) {
      y = Round((k * u + y * tau) * gain);
      points.Step(i, static_cast<long double>(i) * kStep, y);
    }
    benchmark::DoNotOptimize(points.Last());
  }
  state.SetItemsProcessed(state.iterations() * kLongRun);
}
BENCHMARK(BM_M1_Reference)->Unit(benchmark::kMillisecond);

void BM_M2_Engine(benchmark::State& state) {
  RunScheme(state, DrawClosedLoop, kLongRun);
}
BENCHMARK(BM_M2_Engine)->Unit(benchmark::kMillisecond);

// The loop is cut at the saturation, which works from the PI regulator's previous output; then
// come the oscillatory link (a = b = k = 1), the subtractor and the PI regulator (T = 1), each
// output stored as a 6-byte real.
void BM_M2_Reference(benchmark::State& state) {
  const long double invD = 1 / kStep;
  const long double invD2 = 1 / (kStep * kStep);
  const long double gain = 1 / (invD2 + invD + 1);
  for (auto _ : state) {
    KeptPoints points(kLongRun);
    double pi = 0;
    double sat = 0;
    double ePrev = 0;
    double y = 0;
    double yPrev = 0;
    double e = 0;
    for (long long i = 0; i < kLongRun; ++i) {
      const long double p = pi;
      sat = Round(p >= 1 ? 1 : p <= -1 ? -1 : p);
      const double next = Round((sat + y * invD - (yPrev - 2.0L * y) * invD2) * gain);
      yPrev = y;
      y = next;
      e = Round(1 - static_cast<long double>(y));
      pi = Round((static_cast<long double>(e) - ePrev) + e * kStep + pi);
      ePrev = e;
      points.Step(i, static_cast<long double>(i) * kStep, y);
    }
    benchmark::DoNotOptimize(points.Last());
  }
  state.SetItemsProcessed(state.iterations() * kLongRun);
}
BENCHMARK(BM_M2_Reference)->Unit(benchmark::kMillisecond);

void BM_M3_Engine(benchmark::State& state) {
  RunScheme(
      state, [](Scheme& s) { DrawObservedChain(s, kChainLinks); }, kChainRun);
}
BENCHMARK(BM_M3_Engine)->Unit(benchmark::kMillisecond);

void BM_M3_Reference(benchmark::State& state) {
  const long double tau = 1 / kStep;
  const long double gain = 1 / (tau + 1);
  for (auto _ : state) {
    KeptPoints points(kChainRun);
    double y[kChainLinks + 1] = {};
    y[0] = 1;
    for (long long i = 0; i < kChainRun; ++i) {
      for (int k = 1; k <= kChainLinks; ++k)
        y[k] = Round((y[k - 1] + y[k] * tau) * gain);
      points.Step(i, static_cast<long double>(i) * kStep, y[kChainLinks]);
    }
    benchmark::DoNotOptimize(points.Last());
  }
  state.SetItemsProcessed(state.iterations() * kChainRun);
}
BENCHMARK(BM_M3_Reference)->Unit(benchmark::kMillisecond);

// M4 runs 100 s of model time; a variable-step run has 214 output points over its time.
constexpr long double kM4Time = 100.0L;
constexpr long long kM4Points = 214;
constexpr long double kM4Interval = kM4Time / (kM4Points - 1);

void RunM4(benchmark::State& state, long double eps) {
  ScriptedUi ui;
  Session session(ui);
  DrawLinearLoop(session.scheme);
  if (!EnterRunMode(session)) {
    state.SkipWithError("the scheme does not trace");
    return;
  }
  session.settings.step = kM4Interval;
  session.settings.time = kM4Time;
  session.settings.variable = true;
  session.settings.eps = eps;
  for (auto _ : state) {
    const RunOutcome outcome = RunCommand(session, false);
    if (outcome.status != RunOutcome::Status::kCompleted) {
      state.SkipWithError("the run did not complete");
      return;
    }
    benchmark::DoNotOptimize(outcome.reached);
  }
  state.SetItemsProcessed(state.iterations() * kM4Points);
}

void BM_M4_Engine(benchmark::State& state) {
  RunM4(state, state.range(0) == 2 ? 1e-2L : 1e-6L);
}
BENCHMARK(BM_M4_Engine)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_M4_Reference(benchmark::State& state) {
  const long double eps = state.range(0) == 2 ? 1e-2L : 1e-6L;
  for (auto _ : state) {
    KeptPoints points(kM4Points);
    benchmark::DoNotOptimize(IntegrateLinearLoopByHand(eps, kM4Interval, kM4Points - 1, points));
    benchmark::DoNotOptimize(points.Last());
  }
  state.SetItemsProcessed(state.iterations() * kM4Points);
}
BENCHMARK(BM_M4_Reference)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvex::bench
