#include <benchmark/benchmark.h>

#include "core/analysis/transfer_function.h"
#include "core/scheme/scheme.h"
#include "core/sim/tracer.h"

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

// A loop of ten blocks: step -> subtractor -> nine aperiodic links -> analysis block, the last
// link fed back to the minus side of the subtractor.
void DrawTenBlockLoop(Scheme& s) {
  constexpr int kLinks = 9;
  s.PutCell(1, 4, kStep);
  s.PutCell(4, 5, kArrowRight);
  s.PutCell(5, 5, kSubtractBelow);
  int x = 6;
  for (int k = 0; k < kLinks; ++k, x += 4) {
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

void BM_BuildTransferFunctionTenBlockLoop(benchmark::State& state) {
  Scheme scheme;
  DrawTenBlockLoop(scheme);
  const TraceResult traced = TraceConnections(scheme);
  if (!traced.errors.empty()) {
    state.SkipWithError("the scheme does not trace");
    return;
  }
  const int analysis = scheme.BlockCount();
  for (auto _ : state) {
    TransferFunctionResult r = BuildTransferFunction(scheme, traced.matrix, 1, analysis);
    if (!r.Built() || r.tf.denominator.degree != 9) {
      state.SkipWithError("no transfer function of degree 9");
      return;
    }
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_BuildTransferFunctionTenBlockLoop);

}  // namespace
}  // namespace zarvex
