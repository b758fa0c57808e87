/*
 * Compiles a formula over named variables, then evaluates it for successive sets of values given
 * in the same order as the names.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/optim/user_formula.h"

namespace zarvex {

// The user criterion's formula, parsed and evaluated by muparser.
class MuparserFormula : public UserFormula {
 public:
  MuparserFormula();
  ~MuparserFormula() override;
  MuparserFormula(const MuparserFormula&) = delete;
  MuparserFormula& operator=(const MuparserFormula&) = delete;

  std::string Compile(const std::string& text, const std::vector<std::string>& names) override;
  long double Evaluate(std::span<const long double> values) override;

 private:
  // Only declared here, so users of this header do not need muparser's own.
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace zarvex
