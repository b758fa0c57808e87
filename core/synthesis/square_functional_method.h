#pragma once

#include <string>
#include <vector>

#include "core/numeric/polynom.h"
#include "core/ui/ui.h"

namespace zarvex {

namespace method_code {
inline constexpr int kSquareIntegral = 331;
inline constexpr int kFunctionalByCoefficients = 106;
inline constexpr int kFunctionalByRoots = 107;
inline constexpr int kFunctionalOfCurrent = 108;
}  // namespace method_code

inline constexpr const char* kMaximumPointsMessage = " Maximum points may be 5 ";

struct MethodListItem {
  const char* text;
  int code;
};

// The third-level list the method window shows after "Square integral estimation".
std::vector<MethodListItem> SquareFunctionalListItems();

// Codes 106..108 of the synthesis list: D(s) from coefficients or roots asked one by one, or the
// current D(s) of the analysis block; T1^2..Tn^2 are written onto the scheme image. Cancelling a
// question leaves it.
void RunSquareFunctionalMethod(Ui& ui, int code, const Polynom& current);

}  // namespace zarvex
