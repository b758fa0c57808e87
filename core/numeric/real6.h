#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace zarvex {

// The 6-byte real in which every model value is held and stored: biased exponent byte (bias 129,
// 0 means zero), 39-bit fraction least significant byte first, sign in the top bit of byte 5.
// The value is kept as a double that is always exactly representable in that format, so reading
// it is free and arithmetic (done by callers in long double) needs no unpacking.
class Real6 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  static constexpr int kFractionBits = 39;
  static constexpr int kExponentBias = 129;

  constexpr Real6() = default;

  // Rounds to nearest on the first dropped bit (ties away from zero); a value too small for the
  // exponent becomes 0, a value too large (or not finite) throws FloatOverflowError.
  Real6(long double x) : value_(Round(x)) {}  // NOLINT(google-explicit-constructor)

  operator long double() const { return value_; }  // NOLINT(google-explicit-constructor)
  [[nodiscard]] double Value() const { return value_; }

  [[nodiscard]] Bytes ToBytes() const;
  static Real6 FromBytes(const Bytes& bytes);

  // The rounding applied on every store, exposed for callers that need the stored value itself.
  // Inline because every block stores its output through it at every step: the usual case goes
  // through the double nearest to x, whose 13 bits below the stored fraction decide the rounding
  // exactly unless they read as an exact half. The double's own rounding may have made that half
  // of a value just below or just above it; what it dropped, x - d, is exact in long double and
  // its sign tells which. Ties are common (a sum of two stored values often ends in one), so they
  // stay on this path; only the ends of the range take the exact one.
  static double Round(long double x) {
    const auto d = static_cast<double>(x);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    const auto exponent = static_cast<unsigned>((bits >> 52) & 0x7FF);
    if (exponent < kLowest || exponent > kHighest) {
      // Zero and the values a settled error decays to are common and need no exact path: below
      // 2^-130 the exact rounding gives +0 whatever the fraction (a double that small comes
      // only from such a value).
      if (exponent < kVanishing) return 0.0;
      return RoundExact(x);
    }
    // Adding the half to the magnitude's bits rounds away from zero; a value that was below the
    // half in magnitude is cut instead.
    if ((bits & kBelowMask) == kHalf) {
      const long double dropped = x - static_cast<long double>(d);
      if (dropped != 0.0L && (dropped < 0.0L) != (d < 0.0)) bits -= kHalf;
    }
    bits = (bits + kHalf) & ~kBelowMask;
    double result = 0.0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
  }
  // The same rounding from the bits of the extended value, for every case.
  static double RoundExact(long double x);

  // The stored form of num / den, given `reciprocal` = 1 / den in long double. The product with
  // the reciprocal lies within 3 units in the last place of the extended quotient, far below the
  // double's last place, so the double nearest to it rounds to the same stored value unless its
  // 13 bits below the stored fraction are next to the half; only then, and near the ends of the
  // range, is the division made. A division costs several times a multiplication, and the lags
  // divide by the same number at every step.
  static Real6 Quotient(long double num, long double den, long double reciprocal) {
    const auto d = static_cast<double>(num * reciprocal);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    const auto exponent = static_cast<unsigned>((bits >> 52) & 0x7FF);
    Real6 r;
    if ((bits & kBelowMask) - (kHalf - kQuotientMargin) <= 2 * kQuotientMargin ||
        exponent < kLowest || exponent > kHighest) {
      r.value_ = Round(num / den);
      return r;
    }
    bits = (bits + kHalf) & ~kBelowMask;
    std::memcpy(&r.value_, &bits, sizeof bits);
    return r;
  }

  // Largest magnitude the format holds: (2 - 2^-39) * 2^126.
  static long double Max();

 private:
  // The double's bits below the stored fraction, and its half.
  static constexpr int kBelow = 52 - kFractionBits;
  static constexpr std::uint64_t kHalf = std::uint64_t{1} << (kBelow - 1);
  static constexpr std::uint64_t kBelowMask = (std::uint64_t{1} << kBelow) - 1;
  // Doubles from 2^-127 to below 2^126 stay inside the stored range.
  static constexpr unsigned kLowest = 1023 - 127;
  static constexpr unsigned kHighest = 1023 + 125;
  static constexpr unsigned kVanishing = 1023 - 130;
  // How near the half, in the double's last places, a quotient by the reciprocal is divided.
  static constexpr std::uint64_t kQuotientMargin = 2;

  double value_ = 0.0;
};

}  // namespace zarvex
