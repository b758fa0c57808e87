#pragma once

#include "core/numeric/real6.h"
#include "core/scheme/scheme.h"
#include "core/ui/ui.h"

namespace zarvex {

// A value typed into the parameter table reaches a block through its ordinary dialog operation,
// with the dialog replaced by this injected answer.
struct ProgrammaticEntry {
  bool active = false;
  Real6 value;
  int index = 1;  // 1-based parameter of the block
};

// Everything one running program holds: the scheme and the state the commands share, with the
// user interface it talks through. Passed by reference instead of living in globals.
class Session {
 public:
  explicit Session(Ui& ui) : ui_(ui) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  [[nodiscard]] Ui& ui() const { return ui_; }

  // The parameter dialog, or the programmatic entry when one is active: then only the addressed
  // row changes and no dialog is shown.
  bool AskParameters(ParameterRequest& request);

  Scheme scheme;
  ProgrammaticEntry programmaticEntry;

 private:
  Ui& ui_;
};

}  // namespace zarvex
