#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/numeric/polynom.h"
#include "core/ui/ui.h"

namespace zarvex {

// The tables of the algebraic criteria hold polynomials up to this degree.
inline constexpr int kMaxCriterionDegree = 30;
inline constexpr const char* kDegreeTooHighMessage =
    "The degree of the characteristic polynomial is above 30: the criteria cannot take it";

// The polynomial as a criterion's table takes it: leading zeros dropped (a record without an
// array is the zero constant); nullopt above kMaxCriterionDegree.
std::optional<Polynom> TrimmedPolynomial(const Polynom& q);

// As TrimmedPolynomial, with the sign turned so that the leading coefficient is positive (Q and
// -Q have the same roots, and the criteria that read coefficient signs presume a positive one).
std::optional<Polynom> CharacteristicPolynomial(const Polynom& q);

// The working and the verdict of a criterion as the method window's result area shows them.
struct CriterionReport {
  std::vector<std::string> lines;  // the verdict is the last line
  bool stable = false;
};

// Writes the report into the result area; with `verdictBox` the verdict also goes into an
// information box.
void ShowCriterionReport(Ui& ui, const CriterionReport& report, bool verdictBox);

}  // namespace zarvex
