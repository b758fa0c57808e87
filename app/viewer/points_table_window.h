#pragma once

#include <QWidget>

#include "core/ui/curve.h"

class QTableWidget;

namespace zarvex::app {

// "Точки" (TPntGridForm): the points of the viewer's current curve, one row each, numbered from
// 0. A click on a row asks the viewer's trace to jump to that point.
class PointsTableWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNormalRowHeight = 18;
  static constexpr int kLargeRowHeight = 24;

  explicit PointsTableWindow(QWidget* parent = nullptr);

  // Refills the table; an empty slot (nullptr) shows one blank row.
  void Fill(const Curve* curve);
  // Selects the row of point `index` without reporting it back as a jump.
  void SelectPoint(int index);
  [[nodiscard]] const QTableWidget& Table() const { return *table_; }

 Q_SIGNALS:
  void pointClicked(int index);
  // Esc in the table, or the menu command: the viewer comes forward.
  void viewerWanted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetRowHeight(int pixels);
  void FitWidth();

  QTableWidget* table_;
  int rowHeight_ = kNormalRowHeight;
  bool filling_ = false;
};

}  // namespace zarvex::app
