#pragma once

#include <array>
#include <cstdint>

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
  static double Round(long double x);

  // Largest magnitude the format holds: (2 - 2^-39) * 2^126.
  static long double Max();

 private:
  double value_ = 0.0;
};

}  // namespace zarvex
