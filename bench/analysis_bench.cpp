#include <benchmark/benchmark.h>

#include "core/analysis/d_decomposition.h"
#include "core/numeric/polynom.h"

namespace zarvex {
namespace {

// A degree-10 family: (s + 1)^8 (s^2 + x s + y), rebuilt for every cell as a scheme would
// rebuild its characteristic polynomial.
void BM_DDecompositionGrid100x100Degree10(benchmark::State& state) {
  Polynom base = MakePolynom({1.0L});
  for (int k = 0; k < 8; ++k)
    PolyMul(base, MakePolynom({1.0L, 1.0L}));
  const CharacteristicAt family = [&base](long double x, long double y) {
    Polynom q;
    PolyCopy(q, base);
    PolyMul(q, MakePolynom({y, x, 1.0L}));
    return std::optional<Polynom>(std::move(q));
  };
  const DDecompositionArea area{-2.0L, 2.0L, -2.0L, 2.0L, 100, 100};
  for (auto _ : state) {
    const std::optional<DDecompositionMap> map = ComputeDDecomposition(area, family);
    benchmark::DoNotOptimize(map);
  }
}
BENCHMARK(BM_DDecompositionGrid100x100Degree10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvex
