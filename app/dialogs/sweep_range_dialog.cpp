/*
 * Asks for the range one parameter is swept over: start, end, number of points and spacing. Ask
 * fills the fields, runs the dialog and returns what Choice makes of them. Choice does the
 * checking in one place: accept calls it to decide whether the dialog may close and shows the
 * reason if not, and Ask calls it again for the result.
 */
#include "app/dialogs/sweep_range_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/lang/ui_text.h"
#include "core/text/number_format.h"

namespace zarvex::app {

SweepRangeDialog::SweepRangeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SweepRangeDialog"));
  setWindowTitle(UiText::tr("Sweep"));
  auto* outer = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("SweepParameterLabel"));
  outer->addWidget(title_);
  auto* form = new QFormLayout();
  const auto field = [this, form](const char* name, const char* label) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    // The labels are marked for translation where field is called and translated here.
    form->addRow(UiText::tr(label), edit);
    return edit;
  };
  from_ = field("SweepFrom", QT_TRANSLATE_NOOP("ZARVEX", "From"));
  to_ = field("SweepTo", QT_TRANSLATE_NOOP("ZARVEX", "To"));
  count_ = field("SweepCount", QT_TRANSLATE_NOOP("ZARVEX", "Count"));
  log_ = new QCheckBox(UiText::tr("Logarithmic spacing"), this);
  log_->setObjectName(QStringLiteral("SweepLog"));
  form->addRow(QString(), log_);
  outer->addLayout(form);
  reason_ = new QLabel(this);
  reason_->setObjectName(QStringLiteral("SweepReason"));
  reason_->setStyleSheet(QStringLiteral("color: #c00000"));
  reason_->setWordWrap(true);
  outer->addWidget(reason_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("SweepOk"));
  connect(buttons, &QDialogButtonBox::accepted, this, &SweepRangeDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  outer->addWidget(buttons);
  setMinimumWidth(320);
}

// Resets the fields, the spacing box and the reason, so a reused dialog shows nothing from the
// previous parameter.
void SweepRangeDialog::Fill(const QString& parameter, double value) {
  title_->setText(UiText::tr("Sweep %1 over:").arg(parameter));
  const auto text = [](double v) { return QString::fromStdString(FormatParameter(v)).trimmed(); };
  from_->setText(text(value));
  // The proposed end is twice the current value: 3 gives 3 to 6, and -2 gives -2 to -4. Doubling 0
  // would leave a range of no width, so 1 is taken instead.
  to_->setText(text(value == 0 ? 1 : 2 * value));
  count_->setText(QStringLiteral("5"));
  log_->setChecked(false);
  reason_->clear();
  from_->setFocus();
  from_->selectAll();
}

// Checks start, end, count and then the range as a whole, and reports the first failure. The why
// pointer may be null when the reason is not wanted.
std::optional<SweepChoice> SweepRangeDialog::Choice(QString* why) const {
  const auto fail = [why](const QString& reason) -> std::optional<SweepChoice> {
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  const std::optional<Real6> from = ParseParameter(from_->text().toStdString());
  if (!from) return fail(UiText::tr("FROM is not a number"));
  const std::optional<Real6> to = ParseParameter(to_->text().toStdString());
  if (!to) return fail(UiText::tr("TO is not a number"));
  const std::optional<long double> count = ParseNumber(count_->text().toStdString());
  // A count typed as "5.0" passes, "5.5" does not.
  if (!count || *count != std::trunc(*count))
    return fail(UiText::tr("COUNT is not a whole number"));
  SweepChoice choice;
  // The count is clamped before the cast because converting a number too large for int is
  // undefined. The limits lie one step past the maximum and below zero, so a huge count becomes
  // kMaxSweepCount + 1 for SweepRangeError to judge and is not quietly turned into the maximum.
  choice.range = {from->Value(), to->Value(),
                  static_cast<int>(std::clamp<long double>(*count, -1, kMaxSweepCount + 1.0L))};
  choice.logarithmic = log_->isChecked();
  if (const std::optional<std::string> reason = SweepRangeError(choice.range, choice.logarithmic))
    return fail(QString::fromStdString(*reason));
  return choice;
}

// On a failed check the dialog stays open with the reason shown and the fields as typed.
void SweepRangeDialog::accept() {
  QString why;
  if (!Choice(&why)) {
    reason_->setText(why);
    return;
  }
  QDialog::accept();
}

std::optional<SweepChoice> SweepRangeDialog::Ask(const QString& parameter, double value) {
  Fill(parameter, value);
  if (exec() != QDialog::Accepted) return std::nullopt;
  // The fields still hold what accept has just checked, so the choice is read from them once more.
  return Choice();
}

}  // namespace zarvex::app
