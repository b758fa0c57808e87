#pragma once

#include <QDialog>
#include <optional>

#include "core/sweep/sweep_grid.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zarvex::app {

// What a sweep of one parameter is to run: its values and how they are spaced.
struct SweepChoice {
  SweepRange range;
  bool logarithmic = false;
};

// "Sweep": FROM, TO and COUNT of the marked parameter (values as the parameter dialog takes
// them, a number that may end in Pi), and whether the values are spaced in their logarithm. OK
// keeps the dialog open with the reason shown while the range cannot be swept.
class SweepRangeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SweepRangeDialog(QWidget* parent = nullptr);

  // Starts from the parameter's value: FROM the value, TO twice it (1 for a value of 0), COUNT 5.
  void Fill(const QString& parameter, double value);
  // The range the fields give, or the reason they give none.
  [[nodiscard]] std::optional<SweepChoice> Choice(QString* why = nullptr) const;
  // Shows the dialog modally; nullopt when cancelled.
  std::optional<SweepChoice> Ask(const QString& parameter, double value);

  [[nodiscard]] QLineEdit* From() const { return from_; }
  [[nodiscard]] QLineEdit* To() const { return to_; }
  [[nodiscard]] QLineEdit* Count() const { return count_; }
  [[nodiscard]] QCheckBox* Logarithmic() const { return log_; }
  [[nodiscard]] QLabel* Reason() const { return reason_; }

  void accept() override;

 private:
  QLabel* title_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QLineEdit* count_ = nullptr;
  QCheckBox* log_ = nullptr;
  QLabel* reason_ = nullptr;
};

}  // namespace zarvex::app
