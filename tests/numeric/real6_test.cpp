#include "core/numeric/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/numeric/errors.h"

namespace zarvex {
namespace {

struct BytesCase {
  long double value;
  Real6::Bytes bytes;
};

TEST(Real6Test, KnownValuesHaveTheirByteLayout) {
  const BytesCase cases[] = {
      {0.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {0.5L, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {2.0L, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}},
      // 3 = 1.5 * 2^1: the fraction's top bit is bit 38, the second highest of byte 5.
      {3.0L, {0x82, 0x00, 0x00, 0x00, 0x00, 0x40}},
      {-3.0L, {0x82, 0x00, 0x00, 0x00, 0x00, 0xC0}},
      // 1 + 2^-39: the lowest fraction bit.
      {1.0L + std::ldexp(1.0L, -39), {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}},
      // The penalty value of the optimisation criteria.
      {1.0E30L, {0xE4, 0x04, 0xCD, 0xC9, 0xF2, 0x49}},
      // The smallest magnitude the exponent byte allows.
      {std::ldexp(1.0L, -128), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    const Real6 r(c.value);
    EXPECT_EQ(r.ToBytes(), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(Real6::FromBytes(c.bytes).Value(), r.Value()) << static_cast<double>(c.value);
  }
}

TEST(Real6Test, RoundsToNearestWithTiesAwayFromZero) {
  const long double ulp = std::ldexp(1.0L, -39);  // unit of the last place at 1
  struct Case {
    long double in;
    long double expected;
  };
  const Case cases[] = {
      {1.0L + ulp / 4, 1.0L},
      {1.0L + ulp / 2, 1.0L + ulp},  // tie: away from zero
      {-(1.0L + ulp / 2), -(1.0L + ulp)},
      {1.0L + ulp / 2 - std::ldexp(1.0L, -60), 1.0L},  // reads as a tie once in a double
      {1.0L + ulp / 2 + std::ldexp(1.0L, -60), 1.0L + ulp},
      {-(1.0L + ulp / 2 - std::ldexp(1.0L, -60)), -1.0L},
      {-(1.0L + ulp / 2 + std::ldexp(1.0L, -60)), -(1.0L + ulp)},
      {1.0L + 3 * ulp / 4, 1.0L + ulp},
      {2.0L - ulp / 4, 2.0L},  // rounding carries into the exponent
      // 1/3 = 4/3 * 2^-2 and 4/3 * 2^39 = 733007751850.67, so the mantissa rounds up.
      {1.0L / 3.0L, std::ldexp(733007751851.0L, -41)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Real6(c.in).Value(), static_cast<double>(c.expected)) << static_cast<double>(c.in);
  }
}

// Values at a tie and one unit of the extended format either side of it, which the double in
// between sees as the same tie: the quick rounding must agree with the exact one on each.
TEST(Real6Test, TiesAndTheirNeighboursRoundAsTheExactPathDoes) {
  for (const int exponent : {-127, -40, -1, 0, 7, 60, 125}) {
    for (const long double mantissa : {1.0L, 1.5L, 1.75L, 2.0L - std::ldexp(1.0L, -38)}) {
      const long double base = std::ldexp(mantissa, exponent);
      const long double tie = base + std::ldexp(1.0L, exponent - 40);
      for (const long double nudge : {-1.0L, 0.0L, 1.0L}) {
        const long double x = tie + nudge * std::ldexp(1.0L, exponent - 63);
        for (const long double signed_x : {x, -x}) {
          EXPECT_EQ(Real6::Round(signed_x), Real6::RoundExact(signed_x))
              << static_cast<double>(signed_x) << " nudge " << static_cast<double>(nudge);
        }
      }
    }
  }
}

// A quotient through the divisor's reciprocal stores what the division stores, above all where
// the quotient lies on a midpoint between stored values or next to one.
TEST(Real6Test, QuotientByTheReciprocalStoresWhatTheDivisionStores) {
  const long double ulp = std::ldexp(1.0L, -39);
  const auto check = [](long double num, long double den) {
    EXPECT_EQ(Real6::Quotient(num, den, 1.0L / den).Value(), Real6(num / den).Value())
        << static_cast<double>(num) << " / " << static_cast<double>(den);
  };
  // Exactly on a midpoint: 3 (1 + ulp/2) / 3 ties and goes away from zero, to 1 + ulp.
  EXPECT_EQ(Real6::Quotient(3.0L * (1.0L + ulp / 2), 3.0L, 1.0L / 3.0L).Value(),
            static_cast<double>(1.0L + ulp));
  for (const long double den : {3.0L, 7.0L, 1001.0L, 0.1L, -11.0L}) {
    for (const long double mid :
         {1.0L + ulp / 2, -(1.5L + ulp / 2), std::ldexp(1.25L + ulp / 2, 19)}) {
      for (int nudge = -40; nudge <= 40; ++nudge) {
        const long double target = mid + nudge * std::ldexp(std::fabs(mid), -63);
        check(target * den, den);
      }
    }
  }
  // A spread of ordinary quotients, the lags' own among them (tau = T / D, divisor tau + 1).
  long double num = 0.123456789L;
  for (int k = 0; k < 2000; ++k) {
    num = num * 1.618033988749894848L + 0.5L;
    if (num > 1e6L) num /= 1e6L;
    check(num, 1001.0L);
    check(-num, 11.0L / 7.0L);
  }
  // Zero stores as +0; a zero divisor overflows as the division does.
  EXPECT_EQ(Real6::Quotient(0.0L, 5.0L, 0.2L).Value(), 0.0);
  EXPECT_FALSE(std::signbit(Real6::Quotient(-0.0L, 5.0L, 0.2L).Value()));
  const long double infinity = std::numeric_limits<long double>::infinity();
  EXPECT_THROW((void)Real6::Quotient(1.0L, 0.0L, infinity), FloatOverflowError);
  EXPECT_THROW((void)Real6::Quotient(0.0L, 0.0L, infinity), FloatOverflowError);
  // Near the ends of the range the division decides.
  check(std::ldexp(1.0L, -120), 3.0L);
  check(std::ldexp(1.0L, 120), 1.0L / 3.0L);
  EXPECT_THROW((void)Real6::Quotient(1e38L, 1e-5L, 1e5L), FloatOverflowError);
}

TEST(Real6Test, TooSmallBecomesZero) {
  EXPECT_EQ(Real6(std::ldexp(1.0L, -129)).Value(), 0.0);
  EXPECT_EQ(Real6(-std::ldexp(1.5L, -130)).Value(), 0.0);
  EXPECT_EQ(Real6(std::numeric_limits<long double>::denorm_min()).Value(), 0.0);
  // Just below the smallest value, close enough to round up to it.
  const long double nearlySmallest = std::ldexp(1.0L - std::ldexp(1.0L, -45), -128);
  EXPECT_EQ(Real6(nearlySmallest).Value(), std::ldexp(1.0, -128));
  EXPECT_FALSE(std::signbit(Real6(-0.0L).Value()));
}

TEST(Real6Test, TooLargeOrNotFiniteRaisesOverflow) {
  const long double max = Real6::Max();
  const long double ulpAtMax = std::ldexp(1.0L, 126 - 39);
  EXPECT_EQ(Real6(max).Value(), static_cast<double>(max));
  EXPECT_EQ(Real6(max + ulpAtMax / 4).Value(), static_cast<double>(max));
  EXPECT_EQ(Real6(max).ToBytes(), (Real6::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_THROW(Real6(max + ulpAtMax / 2), FloatOverflowError);  // the tie rounds up and out
  EXPECT_THROW(Real6(std::ldexp(1.0L, 127)), FloatOverflowError);
  EXPECT_THROW(Real6(-1e39L), FloatOverflowError);
  EXPECT_THROW(Real6(std::numeric_limits<long double>::infinity()), FloatOverflowError);
  EXPECT_THROW(Real6(std::numeric_limits<long double>::quiet_NaN()), FloatOverflowError);
}

// The smallest stored magnitude is 2^-128 (exponent byte 1, fraction 0): anything below half of
// it underflows to +0, whichever path the rounding takes, and zero of either sign stores as +0.
TEST(Real6Test, ValuesFarBelowTheRangeAndZeroStoreAsPlusZero) {
  const long double tiny[] = {
      0.0L,
      -0.0L,
      std::ldexp(1.0L, -131),
      -std::ldexp(1.0L, -131),
      std::ldexp(1.0L, -130) * (1 - std::ldexp(1.0L, -60)),
      std::ldexp(1.0L, -200),
      1e-320L,   // a subnormal double
      1e-4000L,  // below any double
  };
  for (const long double x : tiny) {
    const double stored = Real6(x).Value();
    EXPECT_EQ(stored, 0.0) << static_cast<double>(x);
    EXPECT_FALSE(std::signbit(stored)) << static_cast<double>(x);
    EXPECT_EQ(Real6::Round(x), Real6::RoundExact(x)) << static_cast<double>(x);
  }
  // Just inside the range the value survives, on both paths alike.
  for (const long double x : {std::ldexp(1.0L, -128), -std::ldexp(1.0L, -127)}) {
    EXPECT_EQ(Real6(x).Value(), static_cast<double>(x));
    EXPECT_EQ(Real6::Round(x), Real6::RoundExact(x));
  }
}

TEST(Real6Test, BytesRoundTripAndZeroExponentMeansZero) {
  for (const long double x : {1e-30L, -2.5L, 3.14159265358979L, 123456.789L, -7.0e37L}) {
    const Real6 r(x);
    EXPECT_EQ(Real6::FromBytes(r.ToBytes()).Value(), r.Value());
  }
  EXPECT_EQ(Real6::FromBytes({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}).Value(), 0.0);
}

TEST(Real6Test, ArithmeticRunsInExtendedPrecisionAndRoundsOnStore) {
  const Real6 third(1.0L / 3.0L);
  // The product is formed in long double and only rounded when stored.
  const long double product = third * 3;
  EXPECT_EQ(product, std::ldexp(733007751851.0L * 3, -41));
  EXPECT_EQ(Real6(product).Value(), 1.0);
}

}  // namespace
}  // namespace zarvex
