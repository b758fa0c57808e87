#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/graphs/curve_slots.h"
#include "core/numeric/real6.h"
#include "core/scheme/scheme.h"
#include "core/sim/run_plan.h"
#include "core/sim/run_settings.h"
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
  RunSettings settings;
  RunState run;
  // The traced and ordered scheme; present only in the scheme mode "Run".
  std::optional<RunPlan> plan;
  // Values shared by every block of a kind for the whole program (e.g. the digital regulators'
  // common sum), by name.
  std::map<std::string, long double> shared;
  // The graph viewer's five curve slots: they outlive a closed viewer until the next graphs.
  CurveSlots curves;

 private:
  Ui& ui_;
};

}  // namespace zarvex
