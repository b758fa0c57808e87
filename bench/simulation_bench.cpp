#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

constexpr std::uint8_t kArrowRight = 1;
constexpr std::uint8_t kArrowUp = 3;
constexpr std::uint8_t kHorizontal = 5;
constexpr std::uint8_t kVertical = 6;
constexpr std::uint8_t kTopLeft = 7;
constexpr std::uint8_t kTopRight = 8;
constexpr std::uint8_t kSubtractBelow = 18;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kPi = 25;
constexpr std::uint8_t kOscillatory = 26;
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kSaturation = 67;

// A step followed by `links` aperiodic links in a row, joined by arrows.
void DrawChain(Scheme& s, int links) {
  s.PutCell(1, 1, kStep);
  for (int k = 1; k <= links; ++k) {
    s.PutCell(4 * k, 2, kArrowRight);
    s.PutCell(1 + 4 * k, 1, kAperiodic);
  }
}

// step -> subtractor -> PI -> saturation -> oscillatory link, fed back to the minus side.
void DrawClosedLoop(Scheme& s) {
  s.PutCell(1, 4, kStep);
  s.PutCell(4, 5, kArrowRight);
  s.PutCell(5, 5, kSubtractBelow);
  s.PutCell(6, 5, kArrowRight);
  s.PutCell(7, 4, kPi);
  s.PutCell(10, 5, kArrowRight);
  s.PutCell(11, 4, kSaturation);
  s.PutCell(14, 5, kArrowRight);
  s.PutCell(15, 4, kOscillatory);
  s.PutCell(16, 7, kVertical);
  s.PutCell(16, 8, kTopLeft);
  for (int x = 6; x <= 15; ++x)
    s.PutCell(x, 8, kHorizontal);
  s.PutCell(5, 8, kTopRight);
  s.PutCell(5, 7, kVertical);
  s.PutCell(5, 6, kArrowUp);
}

void RunScheme(benchmark::State& state, void (*draw)(Scheme&), long long steps) {
  ScriptedUi ui;
  Session session(ui);
  draw(session.scheme);
  if (!EnterRunMode(session)) {
    state.SkipWithError("the scheme does not trace");
    return;
  }
  session.settings.step = 0.001L;
  session.settings.time = 0.001L * static_cast<long double>(steps) + 0.0005L;
  for (auto _ : state) {
    const RunOutcome outcome = RunCommand(session, false);
    benchmark::DoNotOptimize(outcome.reached);
  }
  state.SetItemsProcessed(state.iterations() * steps);
}

// M1: a step into K/(Ts+1), a million constant steps.
void BM_M1_Engine(benchmark::State& state) {
  RunScheme(
      state, [](Scheme& s) { DrawChain(s, 1); }, 1'000'000);
}
BENCHMARK(BM_M1_Engine)->Unit(benchmark::kMillisecond);

// The same recursion written out by hand, as the yardstick.
void BM_M1_Hand(benchmark::State& state) {
  const long double k = 1;
  const long double t = 1;
  const long double d = 0.001L;
  for (auto _ : state) {
    long double y = 0;
    for (long long i = 0; i < 1'000'000; ++i)
      y = (k * 1.0L + y * t / d) / (t / d + 1);
    benchmark::DoNotOptimize(y);
  }
  state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_M1_Hand)->Unit(benchmark::kMillisecond);

// M2: the closed loop, a million steps.
void BM_M2_Engine(benchmark::State& state) {
  RunScheme(state, DrawClosedLoop, 1'000'000);
}
BENCHMARK(BM_M2_Engine)->Unit(benchmark::kMillisecond);

// The loop is cut at the saturation, so it works from the PI regulator's previous output; then
// come the oscillatory link, the subtractor and the PI regulator.
void BM_M2_Hand(benchmark::State& state) {
  const long double d = 0.001L;
  for (auto _ : state) {
    long double pi = 0;
    long double ePrev = 0;
    long double y = 0;
    long double yPrev = 0;
    for (long long i = 0; i < 1'000'000; ++i) {
      const long double sat = pi >= 1 ? 1 : pi <= -1 ? -1 : (pi + 1) * 2 / 2 - 1;
      const long double next =
          (1 * sat + y * 1 / d - 1 * (yPrev - 2 * y) / (d * d)) / (1 / (d * d) + 1 / d + 1);
      yPrev = y;
      y = next;
      const long double e = -y + 1;
      pi = (e - ePrev) * 1 + e * d + pi;
      ePrev = e;
    }
    benchmark::DoNotOptimize(pi);
  }
  state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_M2_Hand)->Unit(benchmark::kMillisecond);

// M3: a step into a chain of 20 aperiodic links, 100000 steps.
void BM_M3_Engine(benchmark::State& state) {
  RunScheme(
      state, [](Scheme& s) { DrawChain(s, 20); }, 100'000);
}
BENCHMARK(BM_M3_Engine)->Unit(benchmark::kMillisecond);

void BM_M3_Hand(benchmark::State& state) {
  const long double d = 0.001L;
  for (auto _ : state) {
    long double y[21] = {};
    y[0] = 1;
    for (long long i = 0; i < 100'000; ++i) {
      for (int k = 1; k <= 20; ++k)
        y[k] = (y[k - 1] + y[k] / d) / (1 / d + 1);
    }
    benchmark::DoNotOptimize(y[20]);
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_M3_Hand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvex
