#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/synthesis/regulator_synthesis.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zarvex {
class Ui;
}

namespace zarvex::app {

class RegulatorsWindow;

// TformSysP, "System Parameters": the orders and coefficients of M1, N1 (section W1) and M3, N3
// (section W3); "Next >>" hands the plant to the regulators window.
class SystemParametersWindow : public QDialog {
  Q_OBJECT

 public:
  SystemParametersWindow(Ui& ui, RegulatorsWindow& regulators, QWidget* parent = nullptr);

  // The order boxes and grids 1..4: M1, N1, M3, N3.
  [[nodiscard]] QLineEdit& Order(int n) const {
    return *orders_.at(static_cast<std::size_t>(n - 1));
  }
  [[nodiscard]] QTableWidget& Grid(int n) const {
    return *grids_.at(static_cast<std::size_t>(n - 1));
  }
  [[nodiscard]] QPushButton& Next() const { return *next_; }

  // Enter in order box n: the grid gets a column per coefficient, each 1.
  void SetOrder(int n);
  // "Next >>": reads the plant; a box or cell that is not a number is said and nothing moves on.
  void GoNext();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The order in box n, said when it is not a whole number the plant polynomials can hold.
  std::optional<int> ReadOrder(int n);
  std::optional<Polynom> ReadPolynomial(int n);

  Ui& ui_;
  RegulatorsWindow& regulators_;
  std::array<QLineEdit*, 4> orders_{};
  std::array<QTableWidget*, 4> grids_{};
  QPushButton* next_ = nullptr;
};

}  // namespace zarvex::app
