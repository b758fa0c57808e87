/*
 * Links parameter names to rows, in both directions. AssignParameter finds the row of a name with
 * ParameterRowNumber, leaves the value and row in the session and runs the block's own dialog
 * operation. DialogParameterNames starts from a dialog's rows and works back to the names.
 */
#include "core/sweep/parameter_assignment.h"

#include "core/blocks/block.h"
#include "core/blocks/parameter.h"
#include "core/session/session.h"
#include "core/ui/parameter_request.h"

namespace zarvex {

int ParameterRowNumber(const Block& block, const std::string& name) {
  // The block's rows in the parameter table decide which value a name addresses.
  ParameterTable table;
  table.OpenBlockRow(block.number, std::string(block.Kind().nameRu));
  block.ListParameters(table);
  int row = 0;
  for (std::size_t k = 0; k < table.Rows().size(); ++k) {
    // The search does not stop at a match, so of two rows with the same name the last one counts.
    // Adding 1 leaves 0 free for "not found".
    if (table.Rows()[k].parameterName == name) row = static_cast<int>(k) + 1;
  }
  return row;
}

bool AssignParameter(Session& session, Block& block, const std::string& name, Real6 value) {
  const int row = ParameterRowNumber(block, name);
  if (row == 0) return false;
  session.programmaticEntry = {true, value, row};
  block.EditParameters(session);
  // Switched off as soon as the dialog operation returns, so the entry covers this one call.
  session.programmaticEntry.active = false;
  return true;
}

std::optional<std::vector<std::string>> DialogParameterNames(const Block& block,
                                                             const ParameterRequest& request) {
  std::vector<const ParameterRecord*> named;
  for (std::size_t i = 0; i < block.ParameterCount(); ++i) {
    if (block.Parameter(i).named) named.push_back(&block.Parameter(i));
  }
  const auto byName = [&named](const std::string& name) -> const ParameterRecord* {
    for (const ParameterRecord* r : named) {
      if (r->name == name) return r;
    }
    return nullptr;
  };
  std::vector<std::string> names;
  for (int k = 1; k <= request.count; ++k) {
    const ParameterRequestRow& row = request.Row(k);
    const ParameterRecord* record = byName(row.name);
    // Taking the parameter by its place needs equal counts, which also keeps k - 1 inside named.
    if (record == nullptr && static_cast<std::size_t>(request.count) == named.size())
      record = named[static_cast<std::size_t>(k) - 1];
    if (record == nullptr || record->value != row.value) return std::nullopt;
    names.push_back(record->name);
  }
  // A request without rows gives an empty list here, not nullopt.
  return names;
}

}  // namespace zarvex
