/*
 * Obtains D(s) by one of three routes, chosen by the method code, and draws its functional weights
 * in the lower right part of the scheme image. The dialogs run to the end before anything is
 * drawn, and a cancelled one passes nullopt up to RunSquareFunctionalMethod, so the image is
 * touched only once a polynomial exists. No state is kept between runs.
 */
#include "core/synthesis/square_functional_method.h"

#include <cmath>
#include <complex>
#include <optional>

#include "core/scheme/editor.h"
#include "core/synthesis/square_functional.h"

namespace zarvex {
namespace {

constexpr int kAqua = 13;
constexpr int kBlack = 0;
constexpr int kPanelLeft = 250;
constexpr int kPanelTop = 240;
constexpr int kLineHeight = 10;

std::optional<int> AskOrder(Ui& ui) {
  ParameterRequest request;
  request.count = 1;
  request.marksEnabled = false;
  request.Row(1) = {"Polinom order:", 2.0L, 0};
  // The request lives outside the loop, so a refused answer is handed back to the next dialog.
  // Rounding comes before the range check: 5.4 is accepted as 5, while 5.5 becomes 6 and is
  // refused.
  for (;;) {
    if (!ui.AskParameters(request)) return std::nullopt;
    const long double order = std::round(static_cast<long double>(request.Row(1).value));
    if (order >= 1.0L && order <= kMaxFunctionalOrder) return static_cast<int>(order);
    ui.InfoBox(kMaximumPointsMessage);
  }
}

std::optional<Polynom> AskCoefficients(Ui& ui, int order) {
  std::vector<long double> c;
  // Order n takes n + 1 questions, C0 first, because MakePolynom is given the coefficients by
  // ascending power.
  for (int i = 0; i <= order; ++i) {
    ParameterRequest request;
    request.count = 1;
    request.marksEnabled = false;
    request.Row(1) = {"C" + std::to_string(i), 1.0L, 0};
    if (!ui.AskParameters(request)) return std::nullopt;
    c.push_back(request.Row(1).value);
  }
  return MakePolynom(c);
}

std::optional<Polynom> AskRoots(Ui& ui, int order) {
  std::vector<std::complex<long double>> roots;
  for (int i = 1; i <= order; ++i) {
    ParameterRequest request;
    request.count = 2;
    request.marksEnabled = false;
    // Left at these defaults, an order of 3 gives (s + 1)^3 = 1 + 3s + 3s^2 + s^3, hence T^2
    // values of 3, 3 and 1.
    request.Row(1) = {"Re X" + std::to_string(i), -1.0L, 0};
    request.Row(2) = {"Im X" + std::to_string(i), 0.0L, 0};
    if (!ui.AskParameters(request)) return std::nullopt;
    roots.emplace_back(request.Row(1).value, request.Row(2).value);
  }
  return PolynomialOfRoots(roots);
}

void WriteFunctional(Ui& ui, const Polynom& d) {
  // Clearing before the calculation removes the previous results even when D(s) is rejected, so
  // stale values never stand behind the error box.
  ui.FillSchemeRect(kPanelLeft, kPanelTop, Viewport::kSurfaceWidth, Viewport::kSurfaceHeight,
                    kAqua);
  const std::vector<long double> values = SquareFunctional(d);
  if (values.empty()) {
    // The asked orders are already limited, so this branch serves the current D(s), which arrives
    // with whatever degree the analysis block has.
    ui.InfoBox(d.degree > kMaxFunctionalOrder
                   ? kMaximumPointsMessage
                   : "D(s) needs an order of 1 or more and a constant term other than 0");
    return;
  }
  int y = kPanelTop + kLineHeight;
  ui.DrawSchemeText(kPanelLeft, y, "Square Functional Coeficients", kBlack);
  const std::vector<std::string> texts = SquareFunctionalTexts(values);
  for (std::size_t j = 0; j < texts.size(); ++j) {
    y += kLineHeight;
    ui.DrawSchemeText(kPanelLeft, y, "T" + std::to_string(j + 1) + "^2 =" + texts[j], kBlack);
  }
}

}  // namespace

std::vector<MethodListItem> SquareFunctionalListItems() {
  return {{"Coeff.of I -> min using Coeff(D(s))", method_code::kFunctionalByCoefficients},
          {"Coeff.of I -> min using Roots(D(s))", method_code::kFunctionalByRoots},
          {"Coeff.of I -> min using Curr.(D(s))", method_code::kFunctionalOfCurrent}};
}

void RunSquareFunctionalMethod(Ui& ui, int code, const Polynom& current) {
  std::optional<Polynom> d;
  if (code == method_code::kFunctionalOfCurrent) {
    d = current;
  } else {
    const std::optional<int> order = AskOrder(ui);
    if (!order) return;
    // Any code other than the roots or current one falls through to the coefficient questions.
    d = code == method_code::kFunctionalByRoots ? AskRoots(ui, *order)
                                                : AskCoefficients(ui, *order);
  }
  if (d) WriteFunctional(ui, *d);
}

}  // namespace zarvex
