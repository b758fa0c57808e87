#pragma once

#include <QWidget>

#include "core/graphs/curve_arithmetic.h"

class QComboBox;
class QPushButton;

namespace zarvex::app {

// The viewer's "&Arithmetic" panel: the first slot, the operation, the second slot, and
// "&Solve", which asks the viewer to combine them into a free slot.
class ArithmeticPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ArithmeticPanel(QWidget* parent = nullptr);

  [[nodiscard]] int FirstSlot() const;
  [[nodiscard]] int SecondSlot() const;
  [[nodiscard]] CurveOperation Operation() const;
  void Choose(int first, CurveOperation operation, int second);
  // True while one of the selectors has the focus: the viewer's keys are then theirs.
  [[nodiscard]] bool SelectorFocused() const;

 Q_SIGNALS:
  void solveRequested();

 private:
  QComboBox* first_;
  QComboBox* operation_;
  QComboBox* second_;
  QPushButton* solve_;
};

}  // namespace zarvex::app
