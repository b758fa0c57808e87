/*
 * Writes a transfer function as a script for Octave, Python or Scilab that builds the system,
 * computes its step response and plots it. TransferFunctionScript picks one of three text builders
 * by format. They share the same helpers: Coefficients reads the polynomial lowest power first,
 * List orders and joins the numbers, Number prints each one, and CommentText makes the origin fit
 * on a single comment line. No state is kept, and the result is only returned as text.
 */
#include "core/analysis/transfer_function_script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zarvex {
namespace {

// The shortest text that reads back as the same double, so the tool sees exactly our numbers.
std::string Number(long double value) {
  const auto v = static_cast<double>(value);
  char text[40];
  // Most short decimals already survive at 15 digits, so 0.1 stays 0.1, while the sum 0.1 + 0.2
  // needs 17. Seventeen significant digits are enough for every finite double.
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    if (std::strtod(text, nullptr) == v) break;
  }
  return text;
}

std::vector<long double> Coefficients(const Polynom& p) {
  std::vector<long double> out;
  // A polynomial without an array gives an empty list, whatever its degree says.
  for (int i = 0; i <= p.degree && p.HasArray(); ++i)
    out.push_back(PolyCoef(p, i));
  return out;
}

// The grid's points after 0; a Time that is a whole number of steps up to rounding counts as one.
long long StepCount(const ScriptRequest& r) {
  // In doubles 0.3 / 0.1 comes out just below 3; rounding gives 3 steps where truncation would
  // give 2. The step must not be zero.
  return std::llround(r.timeEnd / r.step);
}

std::string List(const std::vector<long double>& c, bool highestFirst, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (i > 0) text += separator;
    // With c = {1, 2, 3} and highestFirst the text runs 3, 2, 1; the vector itself stays lowest
    // power first.
    text += Number(highestFirst ? c[c.size() - 1 - i] : c[i]);
  }
  return text;
}

// The origin names a file, and a file name may hold a line break: kept on the comment line, it
// can never become a statement of the script.
std::string CommentText(const std::string& text) {
  std::string line = text;
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return line;
}

// The line that builds sys has no closing semicolon, so Octave also prints the transfer function.
// The transpose turns the time range into a column.
std::string Octave(const TransferFunction& tf, const ScriptRequest& r) {
  return "% " + CommentText(r.origin) +
         "\n"
         "pkg load control\n"
         "num = [" +
         List(Coefficients(tf.numerator), true, " ") +
         "];\n"
         "den = [" +
         List(Coefficients(tf.denominator), true, " ") +
         "];\n"
         "sys = tf(num, den)\n"
         "t = (0:" +
         Number(r.step) + ":" + Number(r.timeEnd) +
         ")';\n"
         "y = step(sys, t);\n"
         "plot(t, y); grid on; xlabel('t'); ylabel('y');\n";
}

// linspace takes a number of points and includes both ends, so it needs one more than the steps:
// 10 at a step of 0.01 gives 1001.
std::string Python(const TransferFunction& tf, const ScriptRequest& r) {
  return "# " + CommentText(r.origin) +
         "\n"
         "import numpy as np\n"
         "import control\n"
         "import matplotlib.pyplot as plt\n"
         "\n"
         "num = [" +
         List(Coefficients(tf.numerator), true, ", ") +
         "]\n"
         "den = [" +
         List(Coefficients(tf.denominator), true, ", ") +
         "]\n"
         "sys = control.tf(num, den)\n"
         "print(sys)\n"
         "t = np.linspace(0, " +
         Number(r.timeEnd) + ", " + std::to_string(StepCount(r) + 1) +
         ")\n"
         "t, y = control.step_response(sys, T=t)\n"
         "plt.plot(t, y)\n"
         "plt.grid(True)\n"
         "plt.xlabel('t')\n"
         "plt.ylabel('y')\n"
         "plt.show()\n";
}

// Here the coefficients go lowest power first, because poly with the 'coeff' flag reads them that
// way; reversing them would describe another system.
std::string Scilab(const TransferFunction& tf, const ScriptRequest& r) {
  return "// " + CommentText(r.origin) +
         "\n"
         "s = poly(0, 's');\n"
         "num = poly([" +
         List(Coefficients(tf.numerator), false, " ") +
         "], 's', 'coeff');\n"
         "den = poly([" +
         List(Coefficients(tf.denominator), false, " ") +
         "], 's', 'coeff');\n"
         "sys = syslin('c', num / den)\n"
         "t = 0:" +
         Number(r.step) + ":" + Number(r.timeEnd) +
         ";\n"
         "y = csim('step', t, sys);\n"
         "plot(t, y); xgrid(); xlabel('t'); ylabel('y');\n";
}

}  // namespace

// The match is exact and case-sensitive, so "Octave" gives nullopt.
std::optional<ScriptFormat> ParseScriptFormat(std::string_view name) {
  if (name == "octave") return ScriptFormat::kOctave;
  if (name == "python") return ScriptFormat::kPython;
  if (name == "scilab") return ScriptFormat::kScilab;
  return std::nullopt;
}

std::string TransferFunctionScript(const TransferFunction& tf, ScriptFormat format,
                                   const ScriptRequest& request) {
  switch (format) {
    case ScriptFormat::kOctave:
      return Octave(tf, request);
    case ScriptFormat::kPython:
      return Python(tf, request);
    case ScriptFormat::kScilab:
      return Scilab(tf, request);
  }
  // Reached only by a value outside the three enumerators; the caller then gets an empty script.
  return {};
}

}  // namespace zarvex
