/*
 * Shrinks or enlarges a black-and-white picture without averaging. The size of the result is
 * worked out first, then the source range behind each destination column and row is tabulated
 * once, and the pixel loop only combines those two tables. A destination pixel turns black at the
 * first black source pixel found in its block.
 */
#include "core/graphs/line_art.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zarvex {
namespace {

struct Span {
  int first;
  int end;
};

// The source pixels that destination pixel i covers along one axis: from floor(i·f) up to
// floor((i + 1)·f), and at least the first of them when f < 1.
std::vector<Span> Spans(int destination, int source, std::int64_t num, std::int64_t den) {
  std::vector<Span> spans(static_cast<std::size_t>(destination));
  for (int i = 0; i < destination; ++i) {
    const int first = static_cast<int>(std::min<std::int64_t>(i * num / den, source - 1));
    // Rounding the size up can make the last block reach past the source: 5 pixels at factor 3
    // give 2, and the second would end at 6, so it is cut to 5.
    const int end = static_cast<int>(std::min<std::int64_t>((i + 1) * num / den, source));
    // At factor 1/2, pixel 0 has first and end both 0; widening it to one pixel makes source pixel
    // 0 fill destination pixels 0 and 1.
    spans[static_cast<std::size_t>(i)] = {first, std::max(end, first + 1)};
  }
  return spans;
}

int ScaledSize(int size, std::int64_t num, std::int64_t den) {
  // Rounded to the nearest pixel: 100 pixels at 75 % are 75, not 74.
  return static_cast<int>(
      std::max<std::int64_t>(1, (2 * static_cast<std::int64_t>(size) * den + num) / (2 * num)));
}

}  // namespace

LineArt ScaleLineArt(const LineArt& source, int factorNumerator, int factorDenominator,
                     const std::function<void(int, int)>& progress) {
  if (factorNumerator <= 0 || factorDenominator <= 0)
    throw std::invalid_argument("ScaleLineArt: the factor must be positive");
  // An empty source gives an empty result, and progress is not called.
  if (source.width <= 0 || source.height <= 0) return {};
  const std::int64_t num = factorNumerator;
  const std::int64_t den = factorDenominator;
  LineArt result(ScaledSize(source.width, num, den), ScaledSize(source.height, num, den));
  const std::vector<Span> columns = Spans(result.width, source.width, num, den);
  const std::vector<Span> rows = Spans(result.height, source.height, num, den);
  for (int x = 0; x < result.width; ++x) {
    const Span c = columns[static_cast<std::size_t>(x)];
    for (int y = 0; y < result.height; ++y) {
      const Span r = rows[static_cast<std::size_t>(y)];
      bool black = false;
      for (int sy = r.first; sy < r.end && !black; ++sy) {
        const std::uint8_t* row = &source.black[static_cast<std::size_t>(sy) * source.width];
        black = std::any_of(row + c.first, row + c.end, [](std::uint8_t b) { return b != 0; });
      }
      if (black) result.Set(x, y);
    }
    if (progress) progress(x + 1, result.width);
  }
  return result;
}

}  // namespace zarvex
