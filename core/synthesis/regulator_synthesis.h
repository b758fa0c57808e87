#pragma once

#include <string>
#include <vector>

#include "core/numeric/polynom.h"
#include "core/synthesis/regulator_settings.h"

namespace zarvex {

// The two plant sections of the cascade: W1 = M1/N1 under the inner regulator RG2 and
// W3 = M3/N3 under the outer regulator RG1, coefficients lowest power first.
struct PlantSections {
  // The most coefficients a plant polynomial holds.
  static constexpr int kMaxCoefficients = 15;
  Polynom m1;
  Polynom n1;
  Polynom m3;
  Polynom n3;
};

struct RegulatorPair {
  Regulator rg1;  // the outer regulator
  Regulator rg2;  // the inner regulator, in its final setting
};

// Both regulators of the cascade. Only C0 of M1 and M3, C0..C1 of N1 and C0..C2 of N3 take part,
// whatever degrees the plant has. Throws SynthesisError, naming the polynomial, when a time
// constant the rule divides by is 0.
RegulatorPair SynthesizeRegulators(const PlantSections& plant, RegulatorLaw rg1Law,
                                   RegulatorLaw rg2Law);

// "k=", "ti=" and "td=" each followed by the value in the run-time's exponential form.
std::vector<std::string> RegulatorSettingLines(const Regulator& regulator);

}  // namespace zarvex
