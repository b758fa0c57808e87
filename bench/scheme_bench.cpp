/*
 * Times decoding and encoding of a scheme filled to its block limit. The bytes that BM_SchemeLoad
 * reads come from EncodeScheme, so the two directions work on the same scheme.
 */
#include <benchmark/benchmark.h>

#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"

namespace zarvex {
namespace {

// 255 large blocks of mixed kinds, as many as a scheme holds, with arrows between them.
std::vector<std::uint8_t> FullSchemeBytes() {
  Scheme s;
  int placed = 0;
  // A step of 4 gives 22 by 22 places, more than the limit of 255, so the block count ends the
  // loops, in the twelfth row.
  for (int y = 1; y + 2 <= 88 && placed < Scheme::kMaxBlocks; y += 4) {
    for (int x = 1; x + 2 <= 88 && placed < Scheme::kMaxBlocks; x += 4) {
      // Codes run from 22 to 141 and then start over: block 120 has code 22 again.
      const int code = 22 + placed % 120;
      if (code == 28 || code == 46 || code == 118) {
        s.PutCell(x, y, 30);
      } else {
        s.PutCell(x, y, static_cast<std::uint8_t>(code));
      }
      s.PutCell(x + 3, y + 1, 1);
      ++placed;
    }
  }
  return EncodeScheme(s);
}

void BM_SchemeLoad(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = FullSchemeBytes();
  for (auto _ : state) {
    // Each pass decodes into a new Scheme, whose construction is timed as well.
    Scheme s;
    DecodeScheme(bytes, s);
    benchmark::DoNotOptimize(s.BlockCount());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SchemeLoad);

void BM_SchemeSave(benchmark::State& state) {
  Scheme s;
  DecodeScheme(FullSchemeBytes(), s);
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = EncodeScheme(s);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_SchemeSave);

}  // namespace
}  // namespace zarvex
