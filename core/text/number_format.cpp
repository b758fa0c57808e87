#include "core/text/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

#include "core/numeric/errors.h"

namespace zarvex {
namespace {

// The run-time converts through 18 significant digits before any layout rounding; keeping that
// first step is what makes 0.125 or 9.995L round the way the old output did.
constexpr int kRuntimeDigits = 18;

constexpr long double kPi = 3.1415926535897932385L;

// |x| = d1.d2d3...d18 * 10^exponent; all digits '0' for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(long double x) {
  Decimal d;
  d.negative = std::signbit(x);
  // to_chars rather than snprintf: the decimal point must not follow the C locale.
  std::array<char, 64> buf{};
  // Stored values are doubles, and the double's conversion is several times quicker; the digits
  // are those of the same exact value rounded the same way, whichever type carries it.
  const long double magnitude = std::fabs(x);
  const auto asDouble = static_cast<double>(magnitude);
  const auto result = static_cast<long double>(asDouble) == magnitude
                          ? std::to_chars(buf.data(), buf.data() + buf.size(), asDouble,
                                          std::chars_format::scientific, kRuntimeDigits - 1)
                          : std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                          std::chars_format::scientific, kRuntimeDigits - 1);
  const std::string_view text(buf.data(), static_cast<std::size_t>(result.ptr - buf.data()));
  // "d.ddddddddddddddddde+XX"
  d.digits.push_back(text[0]);
  const std::size_t e = text.find('e');
  d.digits.append(text.substr(2, e - 2));
  std::string_view exp = text.substr(e + 1);
  const bool negativeExponent = exp.front() == '-';
  exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
  if (negativeExponent) d.exponent = -d.exponent;
  return d;
}

bool IsZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

// The integer round(|x| * 10^(keep - 1 - exponent)) as digits, ties away from zero: `keep`
// digits, or one more when the carry runs out of the front (9.99 -> 10.0).
std::string RoundDigits(const Decimal& d, int keep) {
  if (keep <= 0) return keep == 0 && d.digits.front() >= '5' ? "1" : "0";
  const auto n = static_cast<std::size_t>(keep);
  std::string out = d.digits.substr(0, n);
  out.resize(n, '0');
  if (n < d.digits.size() && d.digits[n] >= '5') {
    std::size_t i = n;
    while (i > 0 && out[i - 1] == '9')
      out[--i] = '0';
    if (i == 0) {
      out.insert(out.begin(), '1');
    } else {
      ++out[i - 1];
    }
  }
  return out;
}

// Rounds to `significant` digits keeping that many, moving the exponent on a carry.
void RoundSignificant(Decimal& d, int significant) {
  std::string rounded = RoundDigits(d, significant);
  if (rounded.size() > static_cast<std::size_t>(significant)) {
    rounded.pop_back();
    ++d.exponent;
  }
  d.digits = std::move(rounded);
}

std::string PadLeft(std::string s, int width) {
  if (width > 0 && s.size() < static_cast<std::size_t>(width)) {
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  }
  return s;
}

// Infinities and NaN cannot come from stored values, but a formatter must not misprint them.
std::string NonFinite(long double x) {
  if (std::isnan(x)) return "Nan";
  return x < 0 ? "-Inf" : "+Inf";
}

void TrimTrailingZeros(std::string& digits) {
  const std::size_t last = digits.find_last_not_of('0');
  digits.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

std::string FormatFixed(long double x, int width, int decimals) {
  if (!std::isfinite(x)) return PadLeft(NonFinite(x), width);
  decimals = std::max(decimals, 0);
  const Decimal d = ToDecimal(x);
  const int keep = IsZero(d.digits) ? decimals + 1 : d.exponent + decimals + 1;
  std::string n = RoundDigits(d, keep);
  const auto fraction = static_cast<std::size_t>(decimals);
  if (n.size() < fraction + 1) n.insert(0, fraction + 1 - n.size(), '0');
  std::string out;
  if (d.negative && !IsZero(n)) out.push_back('-');
  out.append(n, 0, n.size() - fraction);
  if (fraction > 0) {
    out.push_back('.');
    out.append(n, n.size() - fraction);
  }
  return PadLeft(std::move(out), width);
}

std::string FormatExponential(long double x, int width) {
  if (!std::isfinite(x)) return PadLeft(NonFinite(x), width);
  const int fraction = std::clamp(width - 9, 1, 14);
  Decimal d = ToDecimal(x);
  const bool zero = IsZero(d.digits);
  if (zero) d.exponent = 0;
  RoundSignificant(d, fraction + 1);
  std::string out;
  out.push_back(d.negative && !zero ? '-' : ' ');
  out.push_back(d.digits.front());
  out.push_back('.');
  out.append(d.digits, 1);
  out.push_back('E');
  out.push_back(d.exponent < 0 ? '-' : '+');
  std::string exp = std::to_string(std::abs(d.exponent));
  if (exp.size() < 4) exp.insert(0, 4 - exp.size(), '0');
  out.append(exp);
  return PadLeft(std::move(out), width);
}

std::string FormatPointsNumber(long double x) {
  return FormatExponential(x, 23);
}

std::string FormatGeneral(long double x, int precision) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, kRuntimeDigits);
  Decimal d = ToDecimal(x);
  if (IsZero(d.digits)) return "0";
  RoundSignificant(d, precision);
  TrimTrailingZeros(d.digits);
  // The run-time's exponent counts from 0.d1d2..., one more than the scientific one.
  const int e = d.exponent + 1;
  std::string out = d.negative ? "-" : "";
  const auto count = static_cast<int>(d.digits.size());
  if (e > precision || e < -3) {
    out.push_back(d.digits.front());
    if (count > 1) {
      out.push_back('.');
      out.append(d.digits, 1);
    }
    out.push_back('E');
    out.append(std::to_string(d.exponent));
  } else if (e <= 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-e), '0');
    out.append(d.digits);
  } else if (e >= count) {
    out.append(d.digits);
    out.append(static_cast<std::size_t>(e - count), '0');
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(e));
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(e));
  }
  return out;
}

std::string FormatParameter(long double x) {
  std::string out = FormatFixed(x, 16, 13);
  // The dialog keeps one zero of a trimmed run so that a whole number still shows its point.
  const std::size_t last = out.find_last_not_of('0');
  if (last != std::string::npos && last + 1 < out.size()) out.erase(last + 2);
  return out;
}

std::optional<long double> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  const auto isDigit = [&](std::size_t k) {
    return k < text.size() && text[k] >= '0' && text[k] <= '9';
  };
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  // Decimal position of the leading digit, to tell overflow from underflow when the conversion
  // reports a range error.
  long long magnitude = 0;
  bool seenNonZero = false;
  std::size_t mantissaDigits = 0;
  for (; isDigit(i); ++i, ++mantissaDigits) {
    if (text[i] != '0') seenNonZero = true;
    if (seenNonZero) ++magnitude;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; isDigit(i); ++i, ++mantissaDigits) {
      if (text[i] != '0') seenNonZero = true;
      if (!seenNonZero) --magnitude;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (!isDigit(i)) return std::nullopt;
    for (; isDigit(i); ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000LL);
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  // The syntax is checked above; the conversion itself is the library's, which is correctly
  // rounded and independent of the locale.
  long double value = 0.0L;
  const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    if (seenNonZero && magnitude + exponent > 0) return std::nullopt;
    value = 0.0L;
  } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<Real6> ParseParameter(std::string_view text) {
  long double factor = 1.0L;
  if (text.ends_with("Pi") || text.ends_with("pi")) {
    text.remove_suffix(2);
    factor = kPi;
  }
  const std::optional<long double> number = ParseNumber(text);
  if (!number) return std::nullopt;
  try {
    return Real6(*number * factor);
  } catch (const FloatOverflowError&) {
    return std::nullopt;
  }
}

}  // namespace zarvex
