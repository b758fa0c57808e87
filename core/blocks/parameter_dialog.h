#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace zarvex {

class Block;
class Real6;
class RunContext;

// One row of a block's parameter dialog: the parameter it edits, its label, and whether its
// check box is wired to the parameter's varied mark.
struct DialogField {
  std::size_t parameter;
  std::string label;
  bool markable = true;
  // A value the block keeps outside its parameter list (a run option, a polynomial coefficient):
  // when set, the row edits it instead of `parameter` and has no mark.
  Real6* value = nullptr;
};

// Asks the given parameters in one dialog (or applies the programmatic entry, which addresses the
// rows 1-based) and writes the answers back. False when cancelled; nothing changes then.
// Validation is the caller's: it checks the values afterwards and asks again if needed.
bool EditParameterDialog(RunContext& context, Block& block, std::span<const DialogField> fields,
                         bool marksEnabled = true);

}  // namespace zarvex
