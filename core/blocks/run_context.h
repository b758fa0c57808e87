#pragma once

#include <memory>
#include <span>

#include "core/blocks/programmatic_entry.h"
#include "core/blocks/run_state.h"
#include "core/blocks/shared_block_state.h"
#include "core/ui/ui.h"

namespace zarvex {

class Block;

// What a block's operations see of the program: the screen for its dialogs, the parameter
// table's injected answer, the run in progress and the values blocks share. The session is one;
// a block is kept from the rest of it (the scheme file, the run plan, the run settings).
class RunContext {
 public:
  explicit RunContext(Ui& ui) : ui_(ui) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;
  virtual ~RunContext() = default;

  [[nodiscard]] Ui& ui() const { return ui_; }

  // The parameter dialog, or the programmatic entry when one is active: then only the addressed
  // row changes and no dialog is shown.
  bool AskParameters(ParameterRequest& request);

  // Every block of the scheme in list order, for an operation that looks at the others (the
  // regime-parameters block lists what they mark as varied).
  [[nodiscard]] virtual std::span<const std::unique_ptr<Block>> SchemeBlocks() const = 0;

  ProgrammaticEntry programmaticEntry;
  RunState run;
  SharedBlockState shared;

 private:
  Ui& ui_;
};

}  // namespace zarvex
