#pragma once

#include <string>
#include <vector>

#include "core/analysis/transfer_function.h"

namespace zarvex {

class Ui;

// "Coefficients by roots" of the "other" list (code 82): W(s) written through its roots, so the
// user can see the coefficients come back from them. For the numerator and then the denominator:
// the leading coefficient, each root as "Re i =" and "Im i =", and the coefficients of the leading
// coefficient times the product of (s - root), in the coefficient layout of the text areas. A
// polynomial without a root (a constant) lists its coefficient only.
std::vector<std::string> CoefficientsByRootsLines(const TransferFunction& tf);

// Writes those lines into the method window's result area.
void RunCoefficientsByRoots(Ui& ui, const TransferFunction& tf);

}  // namespace zarvex
