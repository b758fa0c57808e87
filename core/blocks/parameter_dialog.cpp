/*
 * Copies a block's values into a request, has the run context answer it, then writes the answers
 * back to where they came from. Both loops walk the fields in the same order, so row k belongs to
 * fields[k - 1] on the way out and on the way back.
 */
#include "core/blocks/parameter_dialog.h"

#include <algorithm>

#include "core/blocks/block.h"
#include "core/blocks/run_context.h"

namespace zarvex {

bool EditParameterDialog(RunContext& context, Block& block, std::span<const DialogField> fields,
                         bool marksEnabled) {
  ParameterRequest request;
  // Fields beyond kMaxRows get no row and keep their values.
  request.count =
      static_cast<int>(std::min<std::size_t>(fields.size(), ParameterRequest::kMaxRows));
  request.marksEnabled = marksEnabled;
  for (int k = 1; k <= request.count; ++k) {
    const DialogField& field = fields[static_cast<std::size_t>(k) - 1];
    if (field.value != nullptr) {
      request.Row(k) = {field.label, *field.value, 0};
      continue;
    }
    const ParameterRecord& record = block.Parameter(field.parameter);
    request.Row(k) = {field.label, record.value, field.markable ? record.varied : std::uint8_t{0}};
  }
  if (!context.AskParameters(request)) return false;
  for (int k = 1; k <= request.count; ++k) {
    const DialogField& field = fields[static_cast<std::size_t>(k) - 1];
    if (field.value != nullptr) {
      *field.value = request.Row(k).value;
      continue;
    }
    ParameterRecord& record = block.Parameter(field.parameter);
    record.value = request.Row(k).value;
    // A bare value never gains a mark here, and with marks disabled the existing mark survives the
    // dialog.
    if (field.markable && marksEnabled && record.named) record.varied = request.Row(k).mark != 0;
  }
  return true;
}

}  // namespace zarvex
