/*
 * Checks how numbers are written in fixed, exponential, general and parameter layouts, and how
 * typed text is read back. The formatters work in decimal steps, so many cases sit on a tie or on
 * a carry that changes the number of digits or the exponent. The parsers return an empty optional
 * for text they refuse and must not depend on the C locale. Several cases, such as 1e4000, need a
 * long double with a wider range than double.
 */
#include "core/text/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace zarvex {
namespace {

TEST(FormatFixedTest, Layouts) {
  struct Case {
    long double x;
    int width;
    int decimals;
    const char* expected;
  };
  // Width is a minimum: shorter results are padded on the left. 9.995 with two decimals is a
  // decimal tie that rounds to 10.00, and width 8 then puts two blanks before -10.00.
  const std::vector<Case> cases = {
      {0.125L, 0, 2, "0.13"},  // tie goes away from zero
      {-0.125L, 0, 2, "-0.13"},
      {2.5L, 0, 0, "3"},
      {-2.5L, 0, 0, "-3"},
      {0.005L, 0, 2, "0.01"},  // rounds up into the first kept place
      {0.0049L, 0, 2, "0.00"},
      {9.995L, 0, 2, "10.00"},  // carry adds an integer digit
      {0.999L, 0, 2, "1.00"},
      {-9.995L, 8, 2, "  -10.00"},
      {3.14159L, 10, 3, "     3.142"},
      {123456.0L, 3, 1, "123456.0"},  // the field grows when too narrow
      {0.0L, 0, 2, "0.00"},
      {-0.004L, 0, 2, "0.00"},  // no minus on a value that rounds to zero
      {1e20L, 0, 1, "100000000000000000000.0"},
      {1.0L / 3.0L, 0, 20, "0.33333333333333333300"},  // only 18 significant digits exist
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.x, c.width, c.decimals), c.expected)
        << c.x << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(FormatFixedTest, RoundsTo18DigitsBeforeTheLayout) {
  // The double nearest 0.1 is 0.1000000000000000055511...; 18 digits make it ...006.
  EXPECT_EQ(FormatFixed(0.1, 0, 20), "0.10000000000000000600");
  // Just below 0.125 the 18-digit step lands exactly on the tie, which then rounds up.
  EXPECT_EQ(FormatFixed(std::nextafter(0.125L, 0.0L), 0, 2), "0.13");
}

TEST(FormatExponentialTest, Layouts) {
  struct Case {
    long double x;
    int width;
    const char* expected;
  };
  // The sign column, first digit, point and exponent take 9 characters, so width - 9 decimals
  // remain, held between 1 and 14. Width 15 gives 6 decimals, width 12 gives 3 and width 3 still
  // gives 1. Ties go away from zero, so 1.25 becomes 1.3.
  const std::vector<Case> cases = {
      {1.0L, 23, " 1.00000000000000E+0000"},
      {0.0L, 23, " 0.00000000000000E+0000"},
      {-1234.5L, 23, "-1.23450000000000E+0003"},
      {123456789012345678.0L, 23, " 1.23456789012346E+0017"},
      {1e-300L, 23, " 1.00000000000000E-0300"},
      {0.00012345L, 15, " 1.234500E-0004"},
      {1e4000L, 12, " 1.000E+4000"},
      {1.0L, 25, "   1.00000000000000E+0000"},  // digits stop at 14, blanks fill the rest
      {1.0L, 3, " 1.0E+0000"},                  // the 10-character minimum
      {1.25L, 10, " 1.3E+0000"},
      {-1.25L, 10, "-1.3E+0000"},
      {9.96L, 10, " 1.0E+0001"},  // carry moves the exponent
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatExponential(c.x, c.width), c.expected) << c.x << " width " << c.width;
  }
  // The same layout as width 23 above, with 14 decimals.
  EXPECT_EQ(FormatPointsNumber(-0.5L), "-5.00000000000000E-0001");
}

TEST(FormatGeneralTest, Layouts) {
  struct Case {
    long double x;
    int precision;
    const char* expected;
  };
  // Precision counts significant digits, and trailing zeros are dropped. The value is rounded
  // first; then an exponent from -4 to precision - 1 selects the fixed form. So 0.000099999 at
  // precision 4 rounds to 1E-4 and is written 0.0001, while 99999.5 at precision 5 rounds up to
  // 1E5 and leaves the fixed form.
  const std::vector<Case> cases = {
      {0.0001L, 9, "0.0001"},  // lowest exponent still fixed
      {0.00001L, 9, "1E-5"},
      {123456789.0L, 9, "123456789"},  // as many integer digits as the precision
      {1234567890.0L, 9, "1.23456789E9"},
      {12345678900.0L, 9, "1.23456789E10"},
      {999999999.7L, 9, "1E9"},  // rounding first pushes it over
      {1e20L, 9, "1E20"},
      {1.5e-5, 9, "1.5E-5"},
      {0.1, 9, "0.1"},
      {0.0L, 9, "0"},
      {-2.5L, 9, "-2.5"},
      {100.0L, 9, "100"},
      {1.0000001L, 5, "1"},
      {1.0L / 3.0L, 5, "0.33333"},
      {2.0L / 3.0L, 5, "0.66667"},
      {123.456L, 5, "123.46"},
      {12345.0L, 5, "12345"},
      {123456.0L, 5, "1.2346E5"},
      {99999.5L, 5, "1E5"},
      {-0.00012345L, 5, "-0.00012345"},
      {0.000012345L, 5, "1.2345E-5"},
      {0.000099999L, 4, "0.0001"},
      // 2^-27 = 7.450580596923828125E-9 is a double whose 18-digit step is an exact tie, which
      // the conversion rounds to even; 2^-26 ties the same way.
      {std::ldexp(1.0L, -27), 18, "7.45058059692382812E-9"},
      {std::ldexp(1.0L, -26), 18, "1.49011611938476562E-8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeneral(c.x, c.precision), c.expected) << c.x << " precision " << c.precision;
  }
}

TEST(FormatParameterTest, KeepsOneTrailingZero) {
  struct Case {
    long double x;
    const char* expected;
  };
  // Thirteen decimals are kept, which turns 1e-14 into 0.0. Zeros after the last nonzero digit are
  // cut down to one, so 0.5 reads 0.50. A blank stands before the one-digit positive values but
  // not before 123.450.
  const std::vector<Case> cases = {
      {1.0L, " 1.0"},
      {0.5L, " 0.50"},
      {-2.25L, "-2.250"},
      {0.001L, " 0.0010"},
      {123.45L, "123.450"},
      {1e-14L, " 0.0"},
      {1.0L / 3.0L, " 0.3333333333333"},  // nothing to trim
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatParameter(c.x), c.expected) << c.x;
}

TEST(ParseNumberTest, AcceptsNumbers) {
  struct Case {
    const char* text;
    long double expected;
  };
  // Leading blanks are accepted, and a number too small for long double becomes 0. The comparison
  // is exact, so 0.1 must be rounded as the compiler rounds the literal.
  const std::vector<Case> cases = {
      {"1.5", 1.5L}, {"  -2.25", -2.25L}, {"+3", 3.0L},        {"1.", 1.0L},
      {".5", 0.5L},  {"1e3", 1000.0L},    {"1.5E-2", 1.5e-2L}, {"2E+2", 200.0L},
      {"0.1", 0.1L}, {"007", 7.0L},       {"1e-6000", 0.0L},
  };
  for (const Case& c : cases) {
    const std::optional<long double> value = ParseNumber(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.expected) << c.text;
  }
}

TEST(ParseNumberTest, RejectsNonNumbers) {
  // Trailing blanks are refused although leading ones are allowed. Hexadecimal, inf and nan, which
  // strtold would take, are refused too, and so is overflow, unlike underflow.
  const std::vector<const char*> texts = {
      "",    "   ",  "-",   ".",   "e5",  "1e",   "1e+",     "1.5x", "1.5 ",
      "1,5", "0x10", "inf", "nan", "--1", "1..2", "1e99999", "- 1",
  };
  for (const char* text : texts)
    EXPECT_FALSE(ParseNumber(text).has_value()) << '"' << text << '"';
}

TEST(ParseNumberTest, IgnoresTheCLocale) {
  // Copied into a string because later setlocale calls may overwrite the returned storage.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      found = name;
      break;
    }
  }
  // A failed setlocale changes nothing, so there is no locale to restore before skipping.
  if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::optional<long double> value = ParseNumber("1.5");
  const std::string fixed = FormatFixed(1.5L, 0, 1);
  const std::string general = FormatGeneral(1.5L, 9);
  // The results are taken above and the locale is restored before they are checked, so later tests
  // do not run under the foreign one.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(value, std::optional<long double>(1.5L)) << found;
  EXPECT_EQ(fixed, "1.5") << found;
  EXPECT_EQ(general, "1.5") << found;
}

TEST(ParseParameterTest, NumbersAndMultiplesOfPi) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  struct Case {
    const char* text;
    long double unrounded;
  };
  // The suffix multiplies the number directly before it, so 0.5Pi is half of pi.
  const std::vector<Case> cases = {
      {"0.5Pi", kPi / 2}, {"2pi", 2 * kPi}, {"-1.5pi", -1.5L * kPi},
      {" 3", 3.0L},       {"0.1", 0.1L},    {"1e-300", 0.0L},  // below the format: zero
  };
  for (const Case& c : cases) {
    const std::optional<Real6> value = ParseParameter(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    // Both sides pass through Real6, so its rounding cannot cause a difference.
    EXPECT_EQ(value->Value(), Real6(c.unrounded).Value()) << c.text;
  }
}

TEST(ParseParameterTest, RejectsNonNumbersAndOverflow) {
  // The suffix needs a number directly before it and is accepted as Pi or pi, not as PI. 1e39 is a
  // valid number for long double but overflows Real6.
  for (const char* text : {"Pi", "pi", "-Pi", "abc", "2PI", "2 pi", "pi2", "1e39", "1e38Pi"}) {
    EXPECT_FALSE(ParseParameter(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace zarvex
