/*
 * Takes a parameter edit along one of two paths: a value already typed into the parameter table is
 * stored at once, otherwise the rows become the fields of one dialog.
 */
#include "core/blocks/sources/source_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/parameter_dialog.h"
#include "core/blocks/run_context.h"

namespace zarvex {

bool AskLabelledParameters(RunContext& context, Block& block, std::span<const LabelledField> rows) {
  const ProgrammaticEntry& entry = context.programmaticEntry;
  if (entry.active) {
    // Table indices start at 1, so index 2 means parameter 1. An index of 0 wraps to a huge number
    // here, which is why the index is tested again before the store.
    const auto parameter = static_cast<std::size_t>(entry.index - 1);
    const bool edited = std::any_of(rows.begin(), rows.end(), [&](const LabelledField& row) {
      return row.parameter == parameter;
    });
    if (entry.index >= 1 && edited) block.Parameter(parameter).value = entry.value;
    return true;
  }
  std::vector<DialogField> fields;
  bool markable = false;
  for (const LabelledField& row : rows) {
    const bool named = block.Parameter(row.parameter).named;
    fields.push_back({row.parameter, std::string(row.label), named});
    markable = markable || named;
  }
  return EditParameterDialog(context, block, fields, markable);
}

}  // namespace zarvex
