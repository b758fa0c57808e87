#pragma once

#include <QDialog>
#include <memory>

#include "core/optim/optimisation_form.h"
#include "core/optim/optimisation_state.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zarvex {
class Session;
class MuparserFormula;
}  // namespace zarvex

namespace zarvex::app {

class PendingKey;

// TOptimizationForm: the criterion and the search method of a run, the user criterion's formula
// over the marked parameters, and the run itself with its progress. Opened modeless by Enter on
// an optimisation block; Esc during a run stops the search.
class OptimisationWindow : public QDialog {
  Q_OBJECT

 public:
  OptimisationWindow(Session& session, PendingKey& keys, QWidget* parent = nullptr);
  ~OptimisationWindow() override;

  // Shows the form for the optimisation block `criterionBlock`.
  void OpenFor(int criterionBlock);
  // What the optimiser keeps between runs (the maximum of A(w) uses it too).
  [[nodiscard]] OptimisationState& State() { return state_; }
  [[nodiscard]] bool Running() const { return running_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CriterionRadioGroupClick(int index);
  void MethodRadioGroupClick(int index);
  void Button3Click();
  void ShowForm();
  void FillUserGrid();
  void ShowProgress(int evaluations, std::optional<long double> best);

  Session& session_;
  PendingKey& keys_;
  OptimisationState state_;
  OptimisationForm form_;
  std::unique_ptr<MuparserFormula> formula_;
  bool running_ = false;

  QTabWidget* pages_ = nullptr;
  QButtonGroup* criteria_ = nullptr;
  QGroupBox* methodBox_ = nullptr;
  QButtonGroup* methods_ = nullptr;
  QLineEdit* userFunc_ = nullptr;
  QTableWidget* userGrid_ = nullptr;
  QLineEdit* userError_ = nullptr;
  QLabel* progress_ = nullptr;
  QPushButton* optimize_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace zarvex::app
