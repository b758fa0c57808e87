#pragma once

#include <QWidget>

class QPainter;

namespace zarvex::app {

// The explanatory formulas of the polynomial and of the minimised square functional, as the method
// window's picture shows them in synthesis mode.
class FunctionalFormulaWidget : public QWidget {
  Q_OBJECT

 public:
  explicit FunctionalFormulaWidget(QWidget* parent = nullptr);

  // Draws the formulas with their top left corner at `origin`; for any picture of the method
  // window.
  static void Paint(QPainter& painter, QPoint origin);
  // The size the formulas take.
  static QSize PictureSize();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zarvex::app
