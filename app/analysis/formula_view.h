#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/analysis/formula_terms.h"
#include "core/analysis/transfer_function.h"

namespace zarvex::app {

// W(s) drawn as a fraction: the numerator over a bar over the denominator, every power of s with
// its exponent raised, centred when narrower than the widget. Or, instead, a picture that another
// method puts there (a synthesis formula).
class FormulaView : public QWidget {
  Q_OBJECT

 public:
  explicit FormulaView(QWidget* parent = nullptr);

  // Nothing: an empty panel (a coefficient file that is missing or unreadable draws nothing).
  void SetFunction(const std::optional<TransferFunction>& tf);
  void ShowPicture(const QImage& picture);

  [[nodiscard]] bool HasFunction() const { return !numerator_.empty(); }
  [[nodiscard]] bool ShowsPicture() const { return !picture_.isNull(); }
  // The fraction as text, "numerator / denominator" ("" when nothing is drawn).
  [[nodiscard]] QString Text() const;
  // The width the fraction needs, in pixels.
  [[nodiscard]] int FractionWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] int LineWidth(const std::vector<FormulaTerm>& terms) const;
  void DrawLine(QPainter& painter, const std::vector<FormulaTerm>& terms, int x,
                int baseline) const;

  std::vector<FormulaTerm> numerator_;
  std::vector<FormulaTerm> denominator_;
  QImage picture_;
};

}  // namespace zarvex::app
