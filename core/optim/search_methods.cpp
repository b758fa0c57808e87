/*
 * Turns a numeric method code into a call of the matching search, handing each one just the
 * arguments it takes.
 */
#include "core/optim/search_methods.h"

namespace zarvex {

void RunSearchMethod(int code, SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h,
                     int n, SearchMemory& memory) {
  switch (code) {
    case static_cast<int>(SearchMethod::kPoisk2):
      Poisk2(f, x0, h, n);
      break;
    case static_cast<int>(SearchMethod::kPoisk4):
      Poisk4(f, x0, h, n);
      break;
    case static_cast<int>(SearchMethod::kNelderMead):
      NelderMead(f, x0, h, n);
      break;
    case static_cast<int>(SearchMethod::kHookeJeeves):
      HookeJeeves(f, x0, h, n);
      break;
    case static_cast<int>(SearchMethod::kGradient):
      Gradient(f, x0, n);
      break;
    // The one search that gets `memory`: the step kept there carries over to the next run, and h
    // is not passed.
    case static_cast<int>(SearchMethod::kCoordinateDown):
      CoordinateDown(f, x0, n, memory);
      break;
    default:
      break;
  }
}

}  // namespace zarvex
