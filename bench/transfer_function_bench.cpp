#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/analysis/d_decomposition.h"
#include "core/analysis/transfer_function.h"
#include "core/analysis/varied_characteristic.h"
#include "core/analysis/varied_characteristic_copies.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/scheme/scheme.h"
#include "core/sim/tracer.h"
#include "core/sweep/parallel_runs.h"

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
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kAnalysis = 60;

// A loop of `links` + 3 blocks: step -> subtractor -> aperiodic links -> analysis block, the
// last link fed back to the minus side of the subtractor.
void DrawLoop(Scheme& s, int links) {
  s.PutCell(1, 4, kStep);
  s.PutCell(4, 5, kArrowRight);
  s.PutCell(5, 5, kSubtractBelow);
  int x = 6;
  for (int k = 0; k < links; ++k, x += 4) {
    s.PutCell(x, 5, kArrowRight);
    s.PutCell(x + 1, 4, kAperiodic);
  }
  s.PutCell(x, 5, kArrowRight);
  s.PutCell(x + 1, 4, kAnalysis);
  const int last = x - 2;  // middle column of the last link
  s.PutCell(last, 7, kVertical);
  s.PutCell(last, 8, kTopLeft);
  for (int h = 6; h < last; ++h)
    s.PutCell(h, 8, kHorizontal);
  s.PutCell(5, 8, kTopRight);
  s.PutCell(5, 7, kVertical);
  s.PutCell(5, 6, kArrowUp);
}

void DrawTenBlockLoop(Scheme& s) {
  DrawLoop(s, 9);
}

void BuildLoopTransferFunction(benchmark::State& state, int links) {
  Scheme scheme;
  DrawLoop(scheme, links);
  const TraceResult traced = TraceConnections(scheme);
  if (!traced.errors.empty()) {
    state.SkipWithError("the scheme does not trace");
    return;
  }
  const int analysis = scheme.BlockCount();
  for (auto _ : state) {
    TransferFunctionResult r = BuildTransferFunction(scheme, traced.matrix, 1, analysis);
    if (!r.Built() || r.tf.denominator.degree != links) {
      state.SkipWithError("no transfer function of the loop's degree");
      return;
    }
    benchmark::DoNotOptimize(r);
  }
}

void BM_BuildTransferFunctionTenBlockLoop(benchmark::State& state) {
  BuildLoopTransferFunction(state, 9);
}
BENCHMARK(BM_BuildTransferFunctionTenBlockLoop);

// Twenty blocks: step, subtractor, 17 links and the analysis block.
void BM_BuildTransferFunctionTwentyBlocks(benchmark::State& state) {
  BuildLoopTransferFunction(state, 17);
}
BENCHMARK(BM_BuildTransferFunctionTwentyBlocks)->Unit(benchmark::kMillisecond);

// The whole D-decomposition grid of 100 x 100 cells over the gain of the first link and the time
// constant of the second, every cell derived from the scheme again; `threads` beside the
// caller's share the cells out (none: the caller alone).
void DDecompositionGrid(benchmark::State& state, unsigned threads) {
  Scheme scheme;
  DrawTenBlockLoop(scheme);
  const TraceResult traced = TraceConnections(scheme);
  auto* analysis = dynamic_cast<FrequencyBlock*>(scheme.BlockByNumber(scheme.BlockCount()));
  if (!traced.errors.empty() || analysis == nullptr) {
    state.SkipWithError("the scheme does not trace");
    return;
  }
  // Blocks 3 and 4 are the first two links.
  const std::vector<ParameterRecord*> records{&scheme.BlockByNumber(3)->Parameter(0),
                                              &scheme.BlockByNumber(4)->Parameter(1)};
  VariedCharacteristic characteristic(scheme, traced.matrix, *analysis, records);
  const VariedCharacteristicCopies copies(scheme, traced.matrix, *analysis, records, threads);
  const std::vector<CharacteristicAt> workers = DDecompositionWorkers(copies);
  if (workers.size() != threads) {
    state.SkipWithError("the scheme could not be copied");
    return;
  }
  DDecompositionArea area;
  area.xBegin = 0.1L;
  area.xEnd = 5.0L;
  area.yBegin = 0.1L;
  area.yEnd = 3.0L;
  area.numX = 100;
  area.numY = 100;
  for (auto _ : state) {
    auto map = ComputeDDecomposition(
        area,
        [&characteristic](long double x, long double y) {
          return characteristic.At(std::array{x, y});
        },
        {}, workers);
    if (!map || map->counts.size() != 101U * 101U) {
      state.SkipWithError("no grid");
      return;
    }
    benchmark::DoNotOptimize(map);
  }
}

void BM_DDecompositionTenBlockLoop100x100(benchmark::State& state) {
  DDecompositionGrid(state, 0);
}
BENCHMARK(BM_DDecompositionTenBlockLoop100x100)->Unit(benchmark::kMillisecond);

// One thread per core; measured by the clock, since the caller's thread only waits.
void BM_DDecompositionTenBlockLoop100x100AllCores(benchmark::State& state) {
  DDecompositionGrid(state, DefaultJobCount());
}
BENCHMARK(BM_DDecompositionTenBlockLoop100x100AllCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zarvex
