/*
 * Rounds long double values to a shorter floating-point format held in a double, and converts that
 * double to and from its byte image. RoundExact works on the raw bits, turning too small values
 * into 0 and throwing on too large ones, infinity and NaN. ToBytes relies on the value being
 * rounded already, so that its conversion to an integer loses nothing.
 */
#include "core/numeric/real6.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/numeric/errors.h"

namespace zarvex {
namespace {

constexpr int kMantissaBits = Real6::kFractionBits + 1;  // with the hidden leading 1
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << Real6::kFractionBits;
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
constexpr int kMaxExponentByte = 255;

}  // namespace

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<double>::is_iec559,
              "rounding works on the x87 extended layout and IEEE doubles");

// The exact rounding, from the bits of the x87 extended value.
double Real6::RoundExact(long double x) {
  struct Extended {
    std::uint64_t mantissa;  // with its explicit leading bit
    std::uint16_t signAndExponent;
  };
  Extended e{};
  std::memcpy(&e, &x, sizeof(Extended));
  const int biased = e.signAndExponent & 0x7FFF;
  const bool negative = (e.signAndExponent & 0x8000) != 0;
  if (biased == 0x7FFF) throw FloatOverflowError();  // infinity or NaN
  if (e.mantissa == 0 || biased == 0) return 0.0;    // zero, or far below the smallest value
  constexpr int kDropped = 64 - kMantissaBits;
  // The highest dropped bit is added to the kept ones: keeping three bits of 1011 gives 101 + 1 =
  // 110.
  std::uint64_t mantissa =
      (e.mantissa >> kDropped) + ((e.mantissa >> (kDropped - 1)) & 1U);  // ties away from zero
  int exponentByte = biased - 16383 + Real6::kExponentBias;
  // Rounding up all ones carries into one bit too many. This must come before the range checks,
  // since the carry can lift a value into range or push it out.
  if (mantissa == (std::uint64_t{1} << kMantissaBits)) {
    mantissa >>= 1;
    ++exponentByte;
  }
  if (exponentByte < 1) return 0.0;
  if (exponentByte > kMaxExponentByte) throw FloatOverflowError();
  // The exponent moves to the double's bias of 1023, and the fraction fills the top of its 52-bit
  // field without the hidden bit.
  const std::uint64_t bits = (negative ? std::uint64_t{1} << 63 : 0) |
                             static_cast<std::uint64_t>(exponentByte - Real6::kExponentBias + 1023)
                                 << 52 |
                             (mantissa & kFractionMask) << (52 - Real6::kFractionBits);
  double result = 0.0;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

long double Real6::Max() {
  // A mantissa of all ones: with two fraction bits it would be 2 - 1/4 = 1.75.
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
  // frexp returns a fraction in [0.5, 1), one exponent higher than the 1.x form: 1.0 is 0.5 * 2^1,
  // hence the - 1.
  bytes[0] = static_cast<std::uint8_t>(exp2 + kExponentBias - 1);
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(low & 0xFFu);
    low >>= 8;
  }
  return bytes;
}

Real6 Real6::FromBytes(const Bytes& bytes) {
  Real6 r;
  // A zero exponent byte means 0 whatever the other bytes hold.
  if (bytes[0] == 0) return r;
  std::uint64_t low = 0;
  for (std::size_t i = bytes.size() - 1; i >= 1; --i)
    low = (low << 8) | bytes[i];
  // The sign must be read before the hidden bit is restored in the same place.
  const bool negative = (low & kHiddenBit) != 0;
  const std::uint64_t mantissa = (low & kFractionMask) | kHiddenBit;
  const double magnitude =
      std::ldexp(static_cast<double>(mantissa), bytes[0] - kExponentBias - Real6::kFractionBits);
  r.value_ = negative ? -magnitude : magnitude;
  return r;
}

}  // namespace zarvex
