#include "core/sweep/parameter_assignment.h"

#include "core/blocks/block.h"
#include "core/blocks/parameter.h"
#include "core/session/session.h"

namespace zarvex {

int ParameterRowNumber(const Block& block, const std::string& name) {
  // The block's rows in the parameter table decide which value a name addresses.
  ParameterTable table;
  table.OpenBlockRow(block.number, std::string(block.Kind().nameRu));
  block.ListParameters(table);
  int row = 0;
  for (std::size_t k = 0; k < table.Rows().size(); ++k) {
    if (table.Rows()[k].parameterName == name) row = static_cast<int>(k) + 1;
  }
  return row;
}

bool AssignParameter(Session& session, Block& block, const std::string& name, Real6 value) {
  const int row = ParameterRowNumber(block, name);
  if (row == 0) return false;
  session.programmaticEntry = {true, value, row};
  block.EditParameters(session);
  session.programmaticEntry.active = false;
  return true;
}

}  // namespace zarvex
