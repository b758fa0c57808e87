/*
 * Turns typed text into a polynomial order, grid headers and formatted roots, with no user
 * interface calls of its own. Parsing and solving return either a result or the message to show,
 * so the caller must check which alternative it holds.
 */
#include "core/analysis/roots_calculator.h"

#include "core/analysis/roots_display.h"
#include "core/numeric/polynom.h"
#include "core/numeric/roots.h"
#include "core/text/number_format.h"

namespace zarvex::roots_calculator {
namespace {

constexpr int kRootWidth = 3;

std::vector<std::string> Headers(char letter, int first, int last) {
  std::vector<std::string> headers;
  for (int i = first; i <= last; ++i)
    headers.push_back(letter + std::to_string(i));
  return headers;
}

// Strips spaces only; a tab stays in the text, and ParseOrder then refuses it as a non-digit.
std::string Trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

std::vector<std::string> CoefficientHeaders(int order) {
  // Order 2 needs three coefficients, C0 to C2, but has two roots, X1 and X2.
  return Headers('C', 0, order);
}

std::vector<std::string> RootHeaders(int order) {
  return Headers('X', 1, order);
}

std::variant<int, std::string> ParseOrder(const std::string& text) {
  const std::string t = Trimmed(text);
  // The digit and length checks come before std::stoi, so it cannot throw on the text. "007"
  // passes as 7, while "0005" is refused for its length.
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 3)
    return std::string(kOrderMessage);
  const int order = std::stoi(t);
  if (order < 1 || order > kMaxOrder) return std::string(kOrderMessage);
  return order;
}

std::variant<std::vector<ShownRoot>, std::string> Solve(const std::vector<std::string>& typed) {
  std::vector<long double> ascending;
  for (const std::string& text : typed) {
    const std::optional<long double> value = ParseNumber(Trimmed(text));
    if (!value) return "'" + text + "' is not a valid floating point value";
    // The position in typed is the power of s, so the texts must come constant term first.
    ascending.push_back(*value);
  }
  if (ascending.empty()) return std::string(kNoRootsMessage);
  const PolyRoots roots = FindRoots(MakePolynom(ascending));
  if (roots.Count() == 0) return std::string(kNoRootsMessage);
  std::vector<ShownRoot> shown;
  for (std::size_t i = 0; i < roots.Count(); ++i)
    shown.push_back(
        {FormatExponential(roots.re[i], kRootWidth), FormatExponential(roots.im[i], kRootWidth)});
  return shown;
}

}  // namespace zarvex::roots_calculator
