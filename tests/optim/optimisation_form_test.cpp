/*
 * Checks how the form's criterion choice governs its method choice and user page. Each test drives
 * a fresh form through its setters and reads the resulting state.
 */
#include "core/optim/optimisation_form.h"

#include <gtest/gtest.h>

namespace zarvex::testing {
namespace {

TEST(OptimisationFormTest, StartsWithTheFirstCriterionAndNoMethod) {
  const OptimisationForm form;
  EXPECT_EQ(form.Criterion(), 0);
  EXPECT_EQ(form.ShownMethod(), OptimisationForm::kNone);
  EXPECT_FALSE(form.MethodEnabled());
  EXPECT_FALSE(form.UserPageVisible());
}

TEST(OptimisationFormTest, AnIntegralCriterionPutsTheMethodAwayAndAnotherBringsItBack) {
  OptimisationForm form;
  form.ChooseCriterion(2);
  EXPECT_TRUE(form.MethodEnabled());
  form.ChooseMethod(3);
  form.ChooseCriterion(1);
  EXPECT_FALSE(form.MethodEnabled());
  EXPECT_EQ(form.ShownMethod(), OptimisationForm::kNone);
  // The tag still holds 3 while no method is shown, which lets criterion 4 restore it below.
  EXPECT_EQ(form.Tag(), 3);
  form.ChooseCriterion(4);
  EXPECT_EQ(form.ShownMethod(), 3);
  EXPECT_TRUE(form.MethodEnabled());
}

TEST(OptimisationFormTest, OnlyTheUserCriterionShowsItsPage) {
  OptimisationForm form;
  for (int criterion = 0; criterion <= 5; ++criterion) {
    form.ChooseCriterion(criterion);
    EXPECT_EQ(form.UserPageVisible(), criterion == 5) << criterion;
  }
}

TEST(OptimisationFormTest, AnIntegralCriterionRunsTheRememberedMethod) {
  OptimisationForm form;
  // With nothing chosen yet, the method to run is 0, although the one shown is kNone.
  EXPECT_EQ(form.RunMethod(), 0);
  form.ChooseCriterion(3);
  form.ChooseMethod(2);
  // Criterion 0 follows the method choice here, so the 2 expected below must come from memory.
  form.ChooseCriterion(0);
  EXPECT_EQ(form.RunMethod(), 2);
}

}  // namespace
}  // namespace zarvex::testing
