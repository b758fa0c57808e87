#pragma once

#include <QDialog>
#include <vector>

#include "core/synthesis/oscillation_index_tuning.h"

class QPushButton;
class QTableWidget;

namespace zarvex {
class Ui;
}

namespace zarvex::app {

// TForm2, "Синтез регулятора": Kr for every Ti of a PI or PID tuning; "Показать график" shows
// Kr(Ti) with the tangent from the origin and writes the recommended setting.
class TuningTableWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TuningTableWindow(Ui& ui, QWidget* parent = nullptr);

  // Fills the grid with a tuning's table and shows the window.
  void ShowTable(const TuningTable& table);
  // "Показать график".
  void ShowResult();

  [[nodiscard]] QTableWidget& Grid() const { return *grid_; }
  [[nodiscard]] QPushButton& GraphButton() const { return *graph_; }

 private:
  Ui& ui_;
  QTableWidget* grid_ = nullptr;
  QPushButton* graph_ = nullptr;
  std::vector<TuningColumn> columns_;
};

}  // namespace zarvex::app
