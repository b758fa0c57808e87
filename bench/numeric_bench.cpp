/*
 * Times the numeric core piece by piece: rounding to Real6, polynomial product, evaluation and
 * root finding. The polynomials are built before the timed loops, and each result goes to
 * DoNotOptimize so that the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/numeric/polynom.h"
#include "core/numeric/real6.h"
#include "core/numeric/roots.h"

namespace zarvex {
namespace {

void BM_Real6RoundOnStore(benchmark::State& state) {
  long double x = 0.123456789012345678L;
  for (auto _ : state) {
    Real6 r(x);
    benchmark::DoNotOptimize(r);
    // A changing argument keeps the rounding from being worked out once for all passes.
    x += 1.0e-3L;
  }
}
BENCHMARK(BM_Real6RoundOnStore);

// Coefficients 1, 1.5, 2, ...: degree 3 gives 1, 1.5, 2, 2.5, with none of them zero.
Polynom Ramp(int degree) {
  std::vector<long double> c(static_cast<std::size_t>(degree) + 1);
  for (std::size_t i = 0; i < c.size(); ++i)
    c[i] = 1.0L + 0.5L * static_cast<long double>(i);
  return MakePolynom(c);
}

void BM_PolyMul(benchmark::State& state) {
  const Polynom a = Ramp(static_cast<int>(state.range(0)));
  const Polynom b = Ramp(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // PolyMul writes its product into the first argument, so each pass needs a new copy, and the
    // copy is part of the time.
    Polynom p = a;
    PolyMul(p, b);
    benchmark::DoNotOptimize(p.coef.data());
  }
}
BENCHMARK(BM_PolyMul)->Arg(5)->Arg(30)->Arg(120);

void BM_PolyEval(benchmark::State& state) {
  const Polynom p = Ramp(static_cast<int>(state.range(0)));
  long double x = 0.37L;
  for (auto _ : state)
    benchmark::DoNotOptimize(PolyEval(p, x));
}
BENCHMARK(BM_PolyEval)->Arg(5)->Arg(30)->Arg(255);

// About half complex pairs -k/4 +- jk, the rest real roots -1, -2, ...: the mix an analysis meets.
Polynom KnownRoots(int degree) {
  Polynom p = MakePolynom({1});
  // Degree 10 gives 2 pairs and 6 real roots, 4 + 6 = 10.
  const int pairs = degree / 4;
  for (int k = 1; k <= pairs; ++k) {
    const long double re = -0.25L * k;
    const long double im = k;
    // The factor (s - re)^2 + im^2, lowest power first: k = 2 gives 4.25 + s + s^2.
    PolyMul(p, MakePolynom({re * re + im * im, -2 * re, 1}));
  }
  for (int k = 1; k <= degree - 2 * pairs; ++k) {
    PolyMul(p, MakePolynom({static_cast<long double>(k), 1}));
  }
  return p;
}

void BM_FindRoots(benchmark::State& state) {
  const Polynom p = KnownRoots(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PolyRoots roots = FindRoots(p);
    benchmark::DoNotOptimize(roots.re.data());
  }
}
BENCHMARK(BM_FindRoots)->Arg(5)->Arg(10)->Arg(30);

}  // namespace
}  // namespace zarvex
