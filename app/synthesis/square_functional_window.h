#pragma once

#include <QDialog>
#include <optional>

#include "core/numeric/polynom.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zarvex {
class Ui;
}

namespace zarvex::app {

// TFormIntegral, "Square Functional Calculation": the characteristic polynomial by its roots or
// coefficients, and T1^2..Tn^2 of the minimised square functional.
class SquareFunctionalWindow : public QDialog {
  Q_OBJECT

 public:
  explicit SquareFunctionalWindow(Ui& ui, QWidget* parent = nullptr);

  [[nodiscard]] QRadioButton& ByCoefficients() const { return *byCoefficients_; }
  [[nodiscard]] QRadioButton& ByRoots() const { return *byRoots_; }
  [[nodiscard]] QLineEdit& OrderBox() const { return *order_; }
  [[nodiscard]] QTableWidget& Input() const { return *input_; }
  [[nodiscard]] QTableWidget& Result() const { return *result_; }
  [[nodiscard]] QPushButton& Ok() const { return *ok_; }
  [[nodiscard]] QPushButton& Solve() const { return *solve_; }

  // OK: lays the grids out for the order and the choice. Solve: fills the result row.
  void Prepare();
  void Calculate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Order box, OK and the choice while the order is chosen; Solve and the input grid after.
  void SetEntering(bool polynomial);
  std::optional<Polynom> ReadPolynomial();

  Ui& ui_;
  QRadioButton* byCoefficients_ = nullptr;
  QRadioButton* byRoots_ = nullptr;
  QLineEdit* order_ = nullptr;
  QTableWidget* input_ = nullptr;
  QTableWidget* result_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* solve_ = nullptr;
  int prepared_ = 0;  // the order the grids are laid out for
};

}  // namespace zarvex::app
