#include "core/synthesis/regulator_synthesis.h"

#include <algorithm>

#include "core/synthesis/coefficient_or_zero.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

// The loop parameters of the rule: A and B of the provisional regulators, then of the final
// inner one.
constexpr long double kFirstA = 12.0L;
constexpr long double kFirstB = 1.0L;
constexpr long double kFinalA = 30.0L;
constexpr long double kFinalB = 0.7L;
constexpr int kSettingWidth = 3;

// The plant polynomial cut to `degree`, missing coefficients taken as 0.
Polynom Reduced(const Polynom& p, int degree) {
  std::vector<long double> c(static_cast<std::size_t>(degree) + 1);
  for (int i = 0; i <= degree; ++i)
    c[static_cast<std::size_t>(i)] = CoefficientOrZero(p, i);
  return MakePolynom(c);
}

Polynom Product(const Polynom& a, const Polynom& b) {
  Polynom p;
  PolyProduct(p, a, b);
  return p;
}

Polynom Sum(const Polynom& a, const Polynom& b) {
  Polynom p;
  PolyCopy(p, a);
  PolyAdd(p, b);
  return p;
}

Regulator Tuned(const Polynom& from, const char* name, long double a, long double b,
                RegulatorLaw law) {
  const long double t = CoefficientOrZero(from, 1);
  if (t == 0.0L) {
    throw SynthesisError(std::string("C1 of ") + name +
                         " is 0: the regulator cannot be tuned (division by zero)");
  }
  return RegulatorSettings(t, a, b, law);
}

}  // namespace

RegulatorPair SynthesizeRegulators(const PlantSections& plant, RegulatorLaw rg1Law,
                                   RegulatorLaw rg2Law) {
  const Polynom m1 = Reduced(plant.m1, 0);
  const Polynom n1 = Reduced(plant.n1, 1);
  const Polynom m3 = Reduced(plant.m3, 0);
  const Polynom n3 = Reduced(plant.n3, 2);

  // The rule also forms the numerators of both loops (M3 r, P_a P_d, M3 r1, M1 N3 q1 + M3 r1 N1),
  // but only C1 of the denominators enters the settings, so those are not formed here.
  const Regulator provisional = Tuned(n1, "N1(s)", kFirstA, kFirstB, rg2Law);
  const Polynom pb = Product(n3, provisional.denominator);
  const Polynom pc = Product(m1, provisional.numerator);
  const Polynom pd = Product(n1, provisional.denominator);
  const Polynom pe = Sum(pd, pc);
  const Polynom pg = Product(pb, pe);

  RegulatorPair result;
  result.rg1 = Tuned(pg, "the inner loop's characteristic polynomial", kFirstA, kFirstB, rg1Law);
  const Polynom pi = Product(n3, result.rg1.denominator);
  const Polynom pm = Product(n1, pi);
  result.rg2 = Tuned(pm, "the outer loop's denominator", kFinalA, kFinalB, rg2Law);
  return result;
}

std::vector<std::string> RegulatorSettingLines(const Regulator& regulator) {
  return {"k=" + FormatExponential(regulator.k, kSettingWidth),
          "ti=" + FormatExponential(regulator.ti, kSettingWidth),
          "td=" + FormatExponential(regulator.td, kSettingWidth)};
}

}  // namespace zarvex
