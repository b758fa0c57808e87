#pragma once

#include <string>
#include <variant>
#include <vector>

// The stand-alone "Polinom roots calculation": the user types the order, then the coefficients
// C0 (the constant term) .. Cn, and reads the roots X1 .. Xn.
namespace zarvex::roots_calculator {

inline constexpr const char* kInitialOrder = "2";
inline constexpr const char* kCoefficientsLabel = "Coeficents";
inline constexpr const char* kRealLabel = "Re";
inline constexpr const char* kImaginaryLabel = "Im";
inline constexpr int kMaxOrder = 255;
inline constexpr const char* kOrderMessage =
    "The polinom order must be a whole number from 1 to 255";

// "C0" .. "Cn" and "X1" .. "Xn".
std::vector<std::string> CoefficientHeaders(int order);
std::vector<std::string> RootHeaders(int order);

// The order typed in the box, or the message that rejects it.
std::variant<int, std::string> ParseOrder(const std::string& text);

// A root as the grid shows it: real part for row "Re", imaginary part for row "Im".
struct ShownRoot {
  std::string re;
  std::string im;
};

// The roots of C0 + C1 s + ... + Cn s^n typed as texts, in the order found; the message of the
// first coefficient that is not a number ("'x' is not a valid floating point value"), or "Not
// found roots" when there is none.
std::variant<std::vector<ShownRoot>, std::string> Solve(const std::vector<std::string>& typed);

}  // namespace zarvex::roots_calculator
