#include "cli/tf_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

std::vector<double> Coefficients(const Polynom& p) {
  std::vector<double> out;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i)
    out.push_back(static_cast<double>(PolyCoef(p, i)));
  return out;
}

std::string Line(const Polynom& p) {
  std::string line;
  for (int i = 0; i <= p.degree && p.HasArray(); ++i)
    line += " " + FormatGeneral(PolyCoef(p, i), 15);
  return line;
}

}  // namespace

int RunTf(const TfOptions& options) {
  const AnalysisInput input = LoadAnalysisInput(options.input);
  if (options.json) {
    const nlohmann::json report = {{"num", Coefficients(input.tf.numerator)},
                                   {"den", Coefficients(input.tf.denominator)}};
    std::cout << report.dump() << '\n';
    return kExitOk;
  }
  std::cout << "W(s) at block " << int(input.block->number) << " from block "
            << input.block->Entry() << ", coefficients of s^0, s^1, ...\n";
  std::cout << "num:" << Line(input.tf.numerator) << '\n';
  std::cout << "den:" << Line(input.tf.denominator) << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
