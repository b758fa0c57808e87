#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zarvex {

// The formula of the user criterion, parsed by an expression library the core does not hold.
class UserFormula {
 public:
  virtual ~UserFormula() = default;
  // Parses `text` over the named variables; the reason it cannot be used, or empty when it can.
  virtual std::string Compile(const std::string& text, const std::vector<std::string>& names) = 0;
  // The value with the variables at `values`, in the order of the names; not finite when the
  // formula has no value there.
  virtual long double Evaluate(std::span<const long double> values) = 0;
};

// The letter a listed parameter stands for in the formula: a, b, c, d, then f .. k (1-based).
std::string FormulaLetter(int index);
// The variable the criterion block's value after the run stands for.
inline constexpr const char* kFormulaRunValue = "y";

// The grid of the user criterion page: ("Var", "Parameter"), then one (letter, name) row per
// listed parameter.
std::vector<std::pair<std::string, std::string>> UserCriterionRows(
    const std::vector<std::string>& names);

}  // namespace zarvex
