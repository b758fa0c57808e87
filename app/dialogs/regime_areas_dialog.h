#pragma once

#include <QDialog>

#include "core/ui/regime_areas_request.h"

class QLabel;
class QSpinBox;
class QTableWidget;

namespace zarvex::app {

// "Области разбиения": the tables of the regime-parameters block. One row per varied parameter;
// the column "t" holds the value the run starts with (empty: the parameter keeps its own), then
// each area adds a pair: ">t", the time from which it applies, and "<t<t", the value the
// parameter has from then until the next area's time.
class RegimeAreasDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Области разбиения";

  RegimeAreasDialog(const RegimeAreasRequest& request, QWidget* parent);

  // Shows the dialog; on OK the request gets the tables as edited and true is returned.
  bool Edit(RegimeAreasRequest& request);

  [[nodiscard]] QSpinBox& Areas() const { return *areas_; }
  [[nodiscard]] QTableWidget& Grid() const { return *grid_; }
  [[nodiscard]] static int TimeColumn(int area) { return 1 + 2 * area; }
  [[nodiscard]] static int ValueColumn(int area) { return 2 + 2 * area; }

  void accept() override;

 private:
  void ShowAreas(int areas);
  // The request as the cells say; false (with the cell selected and named) when one is no number.
  bool Read(RegimeAreasRequest& out);

  RegimeAreasRequest request_;
  QSpinBox* areas_;
  QTableWidget* grid_;
  QLabel* message_;
};

}  // namespace zarvex::app
