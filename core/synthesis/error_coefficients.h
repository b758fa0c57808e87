#pragma once

#include <optional>
#include <vector>

#include "core/numeric/polynom.h"
#include "core/ui/ui.h"

namespace zarvex {

inline constexpr const char* kErrorCoefficientsZeroD0Message =
    "The constant term of the denominator is 0: the error coefficients do not exist";
// The most coefficients the table has room for on the drawing area.
inline constexpr int kMaxErrorCoefficient = 90;

// C_0..C_k of the error transfer function N/D: the terms c_i of its series in ascending powers of
// s, times i!. nullopt when D's constant term is 0 (the series has no such form).
std::optional<std::vector<long double>> ErrorSeriesCoefficients(const Polynom& n, const Polynom& d,
                                                                int k);

// The quality method "Error coeficients": asks k, draws the table onto the cleared drawing area
// and waits for a key.
void ErrorCoefficients(Ui& ui, const Polynom& n, const Polynom& d);

}  // namespace zarvex
