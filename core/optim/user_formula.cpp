/*
 * Names the variables of the user criterion's formula and pairs them with the parameter names for
 * display.
 */
#include "core/optim/user_formula.h"

namespace zarvex {

std::string FormulaLetter(int index) {
  // "e" is left out: i = 5..10 give f .. k.
  constexpr int kBeforeSkip = 4;
  // Index 4 gives offset 3, 'd', while index 5 keeps offset 5, 'f'.
  const int offset = index <= kBeforeSkip ? index - 1 : index;
  std::string letter(1, static_cast<char>('a' + offset));
  return letter;
}

std::vector<std::pair<std::string, std::string>> UserCriterionRows(
    const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> rows{{"Var", "Parameter"}};
  for (std::size_t i = 0; i < names.size(); ++i)
    rows.emplace_back(FormulaLetter(static_cast<int>(i) + 1), names[i]);
  return rows;
}

}  // namespace zarvex
