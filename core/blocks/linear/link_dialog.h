#pragma once

#include <vector>

#include "core/blocks/parameter_dialog.h"

namespace zarvex {

class Block;
class RunContext;

// Asks a linear kind's values under the labels its dialog shows, in the dialog's row order. The
// parameter table addresses a value by its place in the kind's parameter list, which differs
// from the dialog order for some kinds (the oscillatory link asks k first), so a programmatic
// entry is matched against the rows sorted into parameter order; rows that edit a value kept
// outside the parameter list come after them.
bool AskLinkParameters(RunContext& context, Block& block, std::vector<DialogField> rows,
                       bool marksEnabled = true);

// The rows of a dialog that asks every parameter of the kind under its catalogue name.
std::vector<DialogField> CatalogueRows(const Block& block);

// The error message shown after a confirmed dialog whose values do not fit together.
inline constexpr const char* kInputDataError = "Error in input data";

}  // namespace zarvex
