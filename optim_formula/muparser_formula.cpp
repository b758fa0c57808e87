#include "optim_formula/muparser_formula.h"

#include <muParser.h>

#include <cmath>
#include <limits>

namespace zarvex {

struct MuparserFormula::Parser {
  mu::Parser parser;
  // The parser reads the variables through their addresses: the storage must not move.
  std::vector<double> values;
  bool compiled = false;
};

MuparserFormula::MuparserFormula() : parser_(std::make_unique<Parser>()) {}

MuparserFormula::~MuparserFormula() = default;

std::string MuparserFormula::Compile(const std::string& text,
                                     const std::vector<std::string>& names) {
  Parser& p = *parser_;
  p.compiled = false;
  p.parser.ClearVar();
  p.values.assign(names.size(), 1.0);
  try {
    for (std::size_t i = 0; i < names.size(); ++i)
      p.parser.DefineVar(names[i], &p.values[i]);
    p.parser.SetExpr(text);
    // Parsing happens at the first evaluation; an unknown name or a syntax error shows there.
    (void)p.parser.Eval();
    if (p.parser.GetNumResults() != 1) return "One value expected, not a list";
  } catch (const mu::Parser::exception_type& e) {
    return e.GetMsg();
  }
  p.compiled = true;
  return {};
}

long double MuparserFormula::Evaluate(std::span<const long double> values) {
  Parser& p = *parser_;
  if (!p.compiled) return std::numeric_limits<long double>::quiet_NaN();
  for (std::size_t i = 0; i < p.values.size() && i < values.size(); ++i)
    p.values[i] = static_cast<double>(values[i]);
  try {
    return p.parser.Eval();
  } catch (const mu::Parser::exception_type&) {
    return std::numeric_limits<long double>::quiet_NaN();
  }
}

}  // namespace zarvex
