#pragma once

#include <vector>

namespace zarvex {

class Block;

// The corners of the linear links on the loop through a correction block, as roots of their
// factors (negative for a stable factor), in rad/s.
struct CornerLists {
  std::vector<long double> zeros;
  std::vector<long double> poles;
};

// Adds the corners of one block: aperiodic and real differentiating links a pole, the
// integro-differentiating link a zero and a pole, the PI regulator a zero, the oscillatory link two
// real poles (none when they are complex), the arbitrary link the real parts of the roots of its
// numerator and denominator, the ideal differentiating link a zero at 0; integrating links and
// amplifiers none. False when a factor has a root in the right half-plane, or the arbitrary link's
// roots were not all found (then none of its corners after the failure are added).
bool CollectCorners(CornerLists& lists, const Block& block);

// True at once, the list unchanged, when it holds a positive value. Otherwise the list becomes the
// absolute values ascending, without zeros, and false is returned.
bool SortCorners(std::vector<long double>& list);

}  // namespace zarvex
