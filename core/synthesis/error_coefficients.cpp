/*
 * Computes the error coefficients of a transfer function N/D and shows them as a table on the
 * drawing area. The interactive method checks the denominator, asks for k, passes both polynomials
 * to the series function and draws one row per value. The series function needs no user interface
 * and reports unusable input as nullopt.
 */
#include "core/synthesis/error_coefficients.h"

#include <cmath>
#include <string>

#include "core/scheme/editor.h"
#include "core/synthesis/coefficient_or_zero.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr int kWhite = 15;
constexpr int kBlack = 0;

// k from the three-value dialog, asked again while it does not fit the table.
std::optional<int> AskCount(Ui& ui) {
  ParameterRequest request;
  request.count = 3;
  request.marksEnabled = false;
  request.Row(1) = {"Input quantity of koef:", 0.0L, 0};
  request.Row(2) = {" C[0],C[1],.... C[k]  ", 0.0L, 0};
  request.Row(3) = {"k", 0.0L, 0};
  for (;;) {
    if (!ui.AskParameters(request)) return std::nullopt;
    // The fraction is dropped before the check, so 2.9 becomes 2 and -0.5 counts as 0. The range
    // is tested before the cast to int, which keeps huge entries out of the conversion.
    const long double k = std::trunc(static_cast<long double>(request.Row(3).value));
    if (k >= 0.0L && k <= kMaxErrorCoefficient) return static_cast<int>(k);
    ui.InfoBox("k must lie between 0 and " + std::to_string(kMaxErrorCoefficient));
  }
}

}  // namespace

std::optional<std::vector<long double>> ErrorSeriesCoefficients(const Polynom& n, const Polynom& d,
                                                                int k) {
  const long double d0 = CoefficientOrZero(d, 0);
  if (d0 == 0.0L || k < 0) return std::nullopt;
  std::vector<long double> c(static_cast<std::size_t>(k) + 1);
  for (int i = 0; i <= k; ++i) {
    // Matching powers of s in N = D * c gives d0 * c_i = n_i minus the sum of d_j * c_(i-j), so
    // each term needs only earlier ones. For N = 1 and D = 1 + s the terms are 1, -1, 1, and the
    // factorials turn them into 1, -1, 2.
    long double sum = CoefficientOrZero(n, i);
    for (int j = 1; j <= i; ++j)
      sum -= CoefficientOrZero(d, j) * c[static_cast<std::size_t>(i - j)];
    c[static_cast<std::size_t>(i)] = sum / d0;
  }
  long double factorial = 1.0L;
  std::vector<long double> result(c.size());
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (i > 0) factorial *= static_cast<long double>(i);
    result[i] = c[i] * factorial;
  }
  return result;
}

void ErrorCoefficients(Ui& ui, const Polynom& n, const Polynom& d) {
  // Tested before k is asked; together with the range AskCount enforces, it guarantees that the
  // optional dereferenced below holds a value.
  if (CoefficientOrZero(d, 0) == 0.0L) {
    ui.ErrorBox(kErrorCoefficientsZeroD0Message);
    return;
  }
  const std::optional<int> k = AskCount(ui);
  if (!k) return;
  const std::vector<long double> values = *ErrorSeriesCoefficients(n, d, *k);
  ui.FillSchemeRect(0, 0, Viewport::kSurfaceWidth, Viewport::kSurfaceHeight, kWhite);
  ui.DrawSchemeText(80, 35, "      Error coefficients :     ", kBlack);
  ui.DrawSchemeText(80, 45, "-------------------------------", kBlack);
  for (std::size_t i = 0; i < values.size(); ++i) {
    ui.DrawSchemeText(130, 70 + 10 * static_cast<int>(i),
                      "C[" + std::to_string(i) + "] = " + FormatFixed(values[i], 8, 4), kBlack);
  }
  ui.WaitKey();
}

}  // namespace zarvex
