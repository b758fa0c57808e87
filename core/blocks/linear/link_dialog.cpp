/*
 * Prepares dialog rows for a linear block and passes them to the general parameter dialog, whose
 * result is returned unchanged.
 */
#include "core/blocks/linear/link_dialog.h"

#include <algorithm>
#include <string>

#include "core/blocks/block.h"
#include "core/blocks/run_context.h"

namespace zarvex {

bool AskLinkParameters(RunContext& context, Block& block, std::vector<DialogField> rows,
                       bool marksEnabled) {
  if (context.programmaticEntry.active) {
    // Sorts the local copy of the rows. The oscillatory link's k, a, b at positions 2, 0, 1 become
    // a, b, k; the stable sort keeps rows with an outside value in their given order.
    std::stable_sort(rows.begin(), rows.end(), [](const DialogField& a, const DialogField& b) {
      const bool aListed = a.value == nullptr;
      const bool bListed = b.value == nullptr;
      if (aListed != bListed) return aListed;
      return aListed && a.parameter < b.parameter;
    });
  }
  return EditParameterDialog(context, block, rows, marksEnabled);
}

std::vector<DialogField> CatalogueRows(const Block& block) {
  std::vector<DialogField> rows;
  const auto& specs = block.Kind().parameters;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    rows.push_back({i, std::string(specs[i].name), specs[i].named});
  }
  return rows;
}

}  // namespace zarvex
