#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/analysis/transfer_function.h"

namespace zarvex {

// The control tools a transfer function is handed on to, each with its own script language.
enum class ScriptFormat { kOctave, kPython, kScilab };

// "octave", "python" or "scilab"; nullopt for any other name.
std::optional<ScriptFormat> ParseScriptFormat(std::string_view name);

struct ScriptRequest {
  std::string origin;   // one line saying where W(s) came from, written as a comment
  double timeEnd = 10;  // the step response is computed on 0, step, ..., timeEnd
  double step = 0.01;
};

// A script that builds W(s) in the tool's own control package (coefficients in the tool's own
// order: highest power first for Octave and python-control, Scilab's poly() lowest first),
// computes its unit-step response on the requested grid and plots it. Every number is written so
// that it reads back as the same double.
std::string TransferFunctionScript(const TransferFunction& tf, ScriptFormat format,
                                   const ScriptRequest& request);

}  // namespace zarvex
