#pragma once

#include "core/optim/search_point.h"

namespace zarvex {

// The method codes of the Method group, in its order.
enum class SearchMethod : unsigned char {
  kPoisk2 = 0,
  kPoisk4 = 1,
  kNelderMead = 2,
  kHookeJeeves = 3,
  kGradient = 4,
  kCoordinateDown = 5,
};
inline constexpr int kSearchMethodCount = 6;

// What a method keeps from one run to the next in one program: the step of Coordinate Down.
struct SearchMemory {
  static constexpr long double kCoordinateStepAtStart = 0.5L;
  Real6 coordinateStep = kCoordinateStepAtStart;
};

// Each method starts from x0 with the steps h (the driver gives a third of each start value) over
// the first n coordinates, and leaves the parameters as its last evaluation wrote them.
void Poisk2(SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h, int n);
void Poisk4(SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h, int n);
void NelderMead(SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h, int n);
void HookeJeeves(SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h, int n);
void Gradient(SearchCriterion& f, const SearchPoint& x0, int n);
void CoordinateDown(SearchCriterion& f, const SearchPoint& x0, int n, SearchMemory& memory);

// The method of a code 0..5; any other code runs nothing.
void RunSearchMethod(int code, SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h,
                     int n, SearchMemory& memory);

}  // namespace zarvex
