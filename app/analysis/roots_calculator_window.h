#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zarvex {
class Ui;
}

namespace zarvex::app {

// "Polinom roots calculation" (TFormRooter): the order typed and confirmed with OK opens the
// coefficient grid C0 .. Cn (C0 the constant term, every cell 1 to start); "Solve" writes the
// roots X1 .. Xn, real parts in row "Re" and imaginary parts in row "Im", then the order can be
// changed again. Messages go through the port.
class RootsCalculatorWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RootsCalculatorWindow(Ui& ui, QWidget* parent = nullptr);

  [[nodiscard]] QLineEdit* OrderBox() const { return order_; }
  [[nodiscard]] QPushButton* OkButton() const { return ok_; }
  [[nodiscard]] QPushButton* SolveButton() const { return solve_; }
  [[nodiscard]] QTableWidget* Coefficients() const { return coefficients_; }
  [[nodiscard]] QTableWidget* Roots() const { return roots_; }

  void AcceptOrder();
  void Solve();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The grids as the window opens: three coefficients and two roots, nothing typed yet.
  void Reset();
  void SetEntering(bool entering);

  Ui& ui_;
  QLineEdit* order_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* solve_ = nullptr;
  QTableWidget* coefficients_ = nullptr;
  QTableWidget* roots_ = nullptr;
};

}  // namespace zarvex::app
