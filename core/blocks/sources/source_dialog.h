#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zarvex {

class Block;
class RunContext;

// One row of a generator's dialog: the parameter it edits and the label the dialog shows, which
// is not always the parameter's own name and not always in the parameter order.
struct LabelledField {
  std::size_t parameter;
  std::string_view label;
};

// Asks the rows in one dialog. The check boxes are enabled only when some row edits a named
// parameter, so a dialog of bare values shows them all disabled. A value typed into the parameter
// table addresses the block's parameters in the order the table lists them, not the dialog's, so
// it is applied to that parameter directly (when the dialog edits it at all). False when cancelled.
bool AskLabelledParameters(RunContext& context, Block& block, std::span<const LabelledField> rows);

}  // namespace zarvex
