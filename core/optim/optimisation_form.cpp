/*
 * Switches the form between its integral and simulation states, with the Tag shared by both
 * methods as the memory of the last method chosen.
 */
#include "core/optim/optimisation_form.h"

#include "core/optim/optimisation_state.h"

namespace zarvex {

OptimisationForm::OptimisationForm() {
  ChooseCriterion(criterion_code::kIntegralOfError);
}

void OptimisationForm::ChooseCriterion(int index) {
  criterion_ = index;
  if (ModeOfCriterion(index) == EvaluationMode::kIntegral) {
    // After one integral criterion a second finds kNone here, which must not overwrite the Tag.
    if (method_ != kNone) tag_ = method_;
    method_ = kNone;
    methodEnabled_ = false;
    userPage_ = false;
    return;
  }
  method_ = tag_;
  methodEnabled_ = true;
  userPage_ = index == criterion_code::kUser;
}

void OptimisationForm::ChooseMethod(int index) {
  method_ = index;
  tag_ = index;
}

}  // namespace zarvex
