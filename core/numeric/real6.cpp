#include "core/numeric/real6.h"

#include <cmath>

#include "core/numeric/errors.h"

namespace zarvex {
namespace {

constexpr int kMantissaBits = Real6::kFractionBits + 1;  // with the hidden leading 1
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << Real6::kFractionBits;
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
constexpr int kMaxExponentByte = 255;

}  // namespace

double Real6::Round(long double x) {
  if (!std::isfinite(x)) throw FloatOverflowError();
  if (x == 0.0L) return 0.0;
  int exp2 = 0;
  // |x| = m * 2^exp2 with m in [0.5, 1); the format's mantissa is 2m in [1, 2).
  const long double m = std::frexp(std::fabs(x), &exp2);
  const long double scaled = std::ldexp(m, kMantissaBits);  // in [2^39, 2^40)
  long double mantissa = std::floor(scaled);
  if (scaled - mantissa >= 0.5L) mantissa += 1.0L;  // exact: long double holds 64 bits
  if (mantissa == std::ldexp(1.0L, kMantissaBits)) {
    mantissa = std::ldexp(1.0L, kMantissaBits - 1);
    ++exp2;
  }
  const int exponentByte = exp2 + kExponentBias - 1;
  if (exponentByte < 1) return 0.0;
  if (exponentByte > kMaxExponentByte) throw FloatOverflowError();
  const double magnitude = static_cast<double>(std::ldexp(mantissa, exp2 - kMantissaBits));
  return x < 0 ? -magnitude : magnitude;
}

long double Real6::Max() {
  return std::ldexp(2.0L - std::ldexp(1.0L, -kFractionBits), kMaxExponentByte - kExponentBias);
}

Real6::Bytes Real6::ToBytes() const {
  Bytes bytes{};
  if (value_ == 0.0) return bytes;
  int exp2 = 0;
  const double m = std::frexp(std::fabs(value_), &exp2);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, kMantissaBits));
  std::uint64_t low = mantissa & kFractionMask;
  if (value_ < 0) low |= kHiddenBit;  // the sign takes the place of the hidden bit
  bytes[0] = static_cast<std::uint8_t>(exp2 + kExponentBias - 1);
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(low & 0xFFu);
    low >>= 8;
  }
  return bytes;
}

Real6 Real6::FromBytes(const Bytes& bytes) {
  Real6 r;
  if (bytes[0] == 0) return r;
  std::uint64_t low = 0;
  for (std::size_t i = bytes.size() - 1; i >= 1; --i)
    low = (low << 8) | bytes[i];
  const bool negative = (low & kHiddenBit) != 0;
  const std::uint64_t mantissa = (low & kFractionMask) | kHiddenBit;
  const double magnitude =
      std::ldexp(static_cast<double>(mantissa), bytes[0] - kExponentBias - Real6::kFractionBits);
  r.value_ = negative ? -magnitude : magnitude;
  return r;
}

}  // namespace zarvex
