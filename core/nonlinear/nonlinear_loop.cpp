/*
 * Finds the nonlinear block of a scheme, builds the transfer function round it and judges the
 * stability of that linear part.
 */
#include "core/nonlinear/nonlinear_loop.h"

#include <algorithm>

#include "core/analysis/analysis_block.h"
#include "core/session/session.h"

namespace zarvex {

Block* LastBlockOfCodes(const Session& session, std::initializer_list<int> codes) {
  Block* found = nullptr;
  for (int number = 1; number <= session.scheme.BlockCount(); ++number) {
    Block* block = session.scheme.BlockByNumber(number);
    if (block != nullptr && std::find(codes.begin(), codes.end(), block->TypeCode()) != codes.end())
      found = block;
  }
  return found;
}

TransferFunctionResult LinearPartAround(const Session& session, const Block& block) {
  return BuildTransferFunction(session.scheme, SchemeConnections(session), block.number,
                               block.number);
}

bool LinearPartStable(const Polynom& denominator) {
  Polynom d;
  PolyCopy(d, denominator);
  PolyNormalize(d);
  if (!d.HasArray()) return false;
  // s^3 + 3 s^2 + 2 s becomes s^2 + 3 s + 2 here. The degree test ends the loop on a polynomial
  // that is zero throughout, which the next check then refuses.
  while (d.degree > 0 && PolyCoef(d, 0) == 0.0L)
    PolyDivS(d);
  if (PolyCoef(d, d.degree) == 0.0L) return false;
  return PolyRouthTest(d);
}

}  // namespace zarvex
