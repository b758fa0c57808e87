/*
 * Measures a parameter search in which every evaluation simulates a small feedback loop. The
 * scheme is drawn cell by cell, traced by EnterRunMode, and only then are the varied gain and the
 * criterion block set up. Drawing and tracing happen once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "core/blocks/block.h"
#include "core/optim/run_optimisation.h"
#include "core/session/session.h"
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
constexpr std::uint8_t kIntegrating = 27;
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kOptimisation = 47;
constexpr int kEvaluations = 500;

// step -> subtractor -> integrator k/s -> lag 1/(s + 1) -> optimisation block, the lag fed back
// to the minus side: five blocks.
void DrawLoop(Scheme& s) {
  // The forward path runs left to right. Blocks are placed by their anchor on row 4 and are three
  // cells wide, so the arrows joining them lie on row 5, the middle one.
  s.PutCell(1, 4, kStep);
  s.PutCell(4, 5, kArrowRight);
  s.PutCell(5, 5, kSubtractBelow);
  s.PutCell(6, 5, kArrowRight);
  s.PutCell(7, 4, kIntegrating);
  s.PutCell(10, 5, kArrowRight);
  s.PutCell(11, 4, kAperiodic);
  s.PutCell(14, 5, kArrowRight);
  s.PutCell(15, 4, kOptimisation);
  // The feedback line leaves below the lag at column 12, runs left along row 8 and climbs column 5
  // into the subtractor.
  s.PutCell(12, 7, kVertical);
  s.PutCell(12, 8, kTopLeft);
  for (int x = 6; x <= 11; ++x)
    s.PutCell(x, 8, kHorizontal);
  s.PutCell(5, 8, kTopRight);
  s.PutCell(5, 7, kVertical);
  s.PutCell(5, 6, kArrowUp);
}

// Poisk 2 over the integrator's gain on the maximum of the loop's output, searched again from the
// start until 500 simulation runs have been made.
void BM_Poisk2OnASimulatedLoop(benchmark::State& state) {
  ScriptedUi ui;
  Session session(ui);
  DrawLoop(session.scheme);
  if (!EnterRunMode(session)) {
    state.SkipWithError("the scheme does not trace");
    return;
  }
  // These anchors must match the cells where DrawLoop puts the integrator and the optimisation
  // block.
  Block* integrator = session.scheme.BlockWithAnchor(7, 4);
  Block* criterionBlock = session.scheme.BlockWithAnchor(15, 4);
  integrator->Parameter(0).varied = 1;
  OptimisationState options;
  options.criterion = criterion_code::kMaximum;
  options.method = static_cast<int>(SearchMethod::kPoisk2);
  options.criterionBlock = criterionBlock->number;
  for (auto _ : state) {
    std::size_t evaluations = 0;
    // The count is tested between searches, so the last one runs to its end: searches of 180
    // evaluations would stop at 540.
    while (evaluations < kEvaluations) {
      // Gives every search the same starting gain, whatever value the previous one left.
      integrator->Parameter(0).value = 3.0L;
      evaluations += RunOptimisation(session, options).evaluations.size();
    }
    benchmark::DoNotOptimize(evaluations);
  }
  state.SetItemsProcessed(state.iterations() * kEvaluations);
}
BENCHMARK(BM_Poisk2OnASimulatedLoop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvex
