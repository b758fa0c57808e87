#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/synthesis/regulator_synthesis.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zarvex {
class Ui;
}

namespace zarvex::app {

// TFormRegMain, "Regulators Main Calculating": the laws of both regulators and, on OK, their
// settings for the plant "System Parameters" handed over.
class RegulatorsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RegulatorsWindow(Ui& ui, QWidget* parent = nullptr);

  // The plant of the next OK; OK releases it.
  void SetPlant(PlantSections plant) { plant_ = std::move(plant); }
  [[nodiscard]] bool HasPlant() const { return plant_.has_value(); }

  // The OK button's work.
  void Calculate();

  // Radio buttons 1..6 (RG1: 1..3, RG2: 4..6) and result boxes 1..6 (k, ti, td of RG1, then RG2).
  [[nodiscard]] QRadioButton& Law(int n) const {
    return *laws_.at(static_cast<std::size_t>(n - 1));
  }
  [[nodiscard]] QLineEdit& Result(int n) const {
    return *results_.at(static_cast<std::size_t>(n - 1));
  }
  [[nodiscard]] QPushButton& Ok() const { return *ok_; }

 private:
  RegulatorLaw LawOf(int first) const;

  Ui& ui_;
  std::optional<PlantSections> plant_;
  std::array<QRadioButton*, 6> laws_{};
  std::array<QLineEdit*, 6> results_{};
  QPushButton* ok_ = nullptr;
};

}  // namespace zarvex::app
