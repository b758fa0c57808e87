#pragma once

#include <memory>
#include <optional>
#include <span>

#include "core/blocks/run_context.h"
#include "core/graphs/curve_slots.h"
#include "core/lang/interface_texts.h"
#include "core/scheme/run_plan.h"
#include "core/scheme/scheme.h"
#include "core/session/run_settings.h"
#include "core/session/step_mode.h"
#include "core/ui/ui.h"

namespace zarvex {

// Everything one running program holds: the scheme and the state the commands share, with the
// user interface it talks through. Passed by reference instead of living in globals. Blocks see
// only its run context.
class Session : public RunContext {
 public:
  explicit Session(Ui& ui) : RunContext(ui) {}

  [[nodiscard]] std::span<const std::unique_ptr<Block>> SchemeBlocks() const override {
    return scheme.Blocks();
  }

  Scheme scheme;
  // The step the user chose; the Step menu's check marks show it. A simulation steps so unless
  // its scheme allows only the constant step, which turns the choice back to constant.
  StepMode stepMode = StepMode::kConstant;
  // `variable` is how the current or last run steps.
  RunSettings settings;
  // The traced and ordered scheme; present only in the scheme mode "Run".
  std::optional<RunPlan> plan;
  // The interface language and the texts it has put on the windows so far; the windows read it.
  InterfaceLanguage language = InterfaceLanguage::AtStart();
  // The graph viewer's five curve slots: they outlive a closed viewer until the next graphs.
  CurveSlots curves;
};

}  // namespace zarvex
