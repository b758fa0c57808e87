#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/numeric/real6.h"

namespace zarvex {

// The number layouts the system prints. Values are first rounded to 18 significant digits, as the
// run-time's conversion does, then to the requested digits with ties away from zero.

// Fixed notation, right-aligned in at least `width` characters, `decimals` digits after the point
// (no point when decimals is 0).
std::string FormatFixed(long double x, int width, int decimals);

// The run-time's exponential form: blank or minus, one digit, point, digits, "E", exponent sign and
// four exponent digits. `width` sets the number of digits after the point (width - 9, between 1 and
// 14); a wider field is padded with leading blanks, a narrower one gets the 10-character minimum.
std::string FormatExponential(long double x, int width);

// The 23-character layout of points files, e.g. " 1.00000000000000E+0000".
std::string FormatPointsNumber(long double x);

// General format: the shortest of fixed or scientific with at most `precision` significant digits,
// trailing zeros dropped; scientific when the decimal exponent exceeds the precision or the value
// is below 1e-4 ("1.5E-5", "1.23456789E10").
std::string FormatGeneral(long double x, int precision);

// A parameter value as the parameter dialog shows it: 13 decimals in 16 characters, trailing zeros
// trimmed but one kept (" 1.0", " 0.50", "-2.250").
std::string FormatParameter(long double x);

// A decimal number as the run-time reads it (optional sign, digits, optional fraction and
// exponent, nothing else); nullopt when the text is not a number.
std::optional<long double> ParseNumber(std::string_view text);

// A parameter as typed: a number, or a number followed by "Pi" or "pi" meaning that many times pi.
// The result is rounded to the stored format; nullopt when the text is not a number.
std::optional<Real6> ParseParameter(std::string_view text);

}  // namespace zarvex
