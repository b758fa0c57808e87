#include "core/blocks/linear/delay_line.h"

#include <cmath>
#include <new>

namespace zarvex {

bool DelayLine::Allocate(std::size_t length) {
  Release();
  if (length == 0) length = 1;
  if (length > kMaxLength) return false;
  try {
    values_.assign(length, Real6());
  } catch (const std::bad_alloc&) {
    Release();
    return false;
  }
  return true;
}

void DelayLine::Release() {
  values_.clear();
  values_.shrink_to_fit();
  front_ = 0;
}

std::size_t RoundSteps(long double x) {
  if (!(x > 0.0L)) return 0;
  // Anything past the largest line is refused by Allocate anyway; clamping keeps the conversion
  // defined for absurd ratios.
  const long double limit = static_cast<long double>(DelayLine::kMaxLength) * 2.0L;
  if (x > limit) x = limit;
  // The program never leaves the default rounding mode, in which nearbyint ties to even.
  return static_cast<std::size_t>(std::nearbyint(x));
}

}  // namespace zarvex
