#pragma once

namespace zarvex {

// What the Optimization form's two radio groups show and remember, without the window: the
// integral criteria need no method, so choosing one puts the Method group's choice away in its
// Tag and disables the group; a simulation criterion brings the choice back.
class OptimisationForm {
 public:
  static constexpr int kNone = -1;

  // The form as it is made: the first criterion chosen, no method shown.
  OptimisationForm();

  void ChooseCriterion(int index);
  void ChooseMethod(int index);

  [[nodiscard]] int Criterion() const { return criterion_; }
  // The method item shown selected, kNone when none is.
  [[nodiscard]] int ShownMethod() const { return method_; }
  [[nodiscard]] int Tag() const { return tag_; }
  [[nodiscard]] bool MethodEnabled() const { return methodEnabled_; }
  [[nodiscard]] bool UserPageVisible() const { return userPage_; }
  // The method a run uses: the one shown, else the one remembered in the Tag (an integral
  // criterion has none shown, and a run with none would search with nothing).
  [[nodiscard]] int RunMethod() const { return method_ != kNone ? method_ : tag_; }

 private:
  int criterion_ = 0;
  int method_ = kNone;
  int tag_ = 0;
  bool methodEnabled_ = false;
  bool userPage_ = false;
};

}  // namespace zarvex
