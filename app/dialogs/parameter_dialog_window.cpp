#include "app/dialogs/parameter_dialog_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/text/number_format.h"

namespace zarvex::app {
namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

ParameterDialogWindow::ParameterDialogWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TGMenu21Form"));
  setWindowTitle(QStringLiteral("Input Parameters:"));
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  grid->setVerticalSpacing(1);
  const auto header = [this, grid](const char* name, const char* text, int column) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(QString::fromLatin1(name));
    grid->addWidget(label, 0, column);
  };
  header("LabelPar", "Parameter", 0);
  header("LabelValue", "Value", 1);
  header("LabelMark", "Mark", 2);
  for (int k = 1; k <= ParameterRequest::kMaxRows; ++k) {
    Row& row = rows_.at(Index(k));
    row.label = new QLabel(QStringLiteral("K ="), this);
    row.label->setObjectName(QStringLiteral("Label%1").arg(k));
    row.edit = new QLineEdit(QStringLiteral("1.0"), this);
    row.edit->setObjectName(QStringLiteral("Edit%1").arg(k));
    row.mark = new QCheckBox(this);
    row.mark->setObjectName(QStringLiteral("CheckBox%1").arg(k));
    row.line = new QFrame(this);
    row.line->setObjectName(QStringLiteral("Bevel%1").arg(k));
    row.line->setFrameShape(QFrame::HLine);
    row.line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(row.line, 2 * k - 1, 0, 1, 3);
    grid->addWidget(row.label, 2 * k, 0);
    grid->addWidget(row.edit, 2 * k, 1);
    grid->addWidget(row.mark, 2 * k, 2, Qt::AlignCenter);
    row.edit->installEventFilter(this);
    row.mark->installEventFilter(this);
    connect(row.mark, &QCheckBox::toggled, this, [this] { sweep_->setEnabled(MarkedRow() != 0); });
  }
  grid->setColumnStretch(1, 1);
  outer->addLayout(grid);
  outer->addStretch(1);

  auto* bottom = new QHBoxLayout();
  auto* noteButton = new QToolButton(this);
  noteButton->setObjectName(QStringLiteral("SpeedButton1"));
  noteButton->setText(QStringLiteral("?"));
  noteButton->setFocusPolicy(Qt::NoFocus);
  connect(noteButton, &QToolButton::clicked, this, [this] {
    if (note_ == nullptr) return;
    note_->show();
    note_->raise();
    note_->activateWindow();
  });
  bottom->addWidget(noteButton);
  sweep_ = new QPushButton(QStringLiteral("Sweep…"), this);
  sweep_->setObjectName(QStringLiteral("SweepBtn"));
  sweep_->setToolTip(QStringLiteral("Run the scheme for a range of the marked parameter"));
  sweep_->setFocusPolicy(Qt::NoFocus);
  connect(sweep_, &QPushButton::clicked, this, [this] {
    const int row = MarkedRow();
    if (row == 0) return;
    setResult(QDialog::Rejected);
    sweepRow_ = row;
    accept();
    if (result() != QDialog::Accepted) sweepRow_ = 0;
  });
  bottom->addWidget(sweep_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
  // Cancel must not take the focus: leaving a field with a bad text would pull it back.
  buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::NoFocus);
  for (QAbstractButton* b : buttons->buttons())
    b->installEventFilter(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ParameterDialogWindow::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  bottom->addWidget(buttons);
  outer->addLayout(bottom);
  resize(kWidth, kHeight);
}

bool ParameterDialogWindow::AcceptsCharacter(QChar c) {
  return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('P') ||
         c == QLatin1Char('p') || c == QLatin1Char('i') || c == QLatin1Char('\b');
}

bool ParameterDialogWindow::IsNumberText(const QString& text) {
  return ParseParameter(text.toStdString()).has_value();
}

void ParameterDialogWindow::Fill(const ParameterRequest& request) {
  count_ = std::clamp(request.count, 1, ParameterRequest::kMaxRows);
  for (int k = 1; k <= ParameterRequest::kMaxRows; ++k) {
    Row& row = rows_.at(Index(k));
    const bool shown = k <= count_;
    row.label->setVisible(shown);
    row.edit->setVisible(shown);
    row.mark->setVisible(shown);
    row.line->setVisible(shown);
    if (!shown) continue;
    const ParameterRequestRow& r = request.Row(k);
    row.label->setText(Q(r.name));
    row.edit->setText(Q(FormatParameter(static_cast<long double>(r.value))));
    row.mark->setChecked(r.mark != 0);
    row.mark->setEnabled(request.marksEnabled);
    row.mark->setText(QString());
  }
  Field(1)->setFocus();
  Field(1)->selectAll();
  sweepRow_ = 0;
  sweep_->setVisible(sweepOffered_);
  sweep_->setEnabled(MarkedRow() != 0);
}

int ParameterDialogWindow::MarkedRow() const {
  int marked = 0;
  for (int k = 1; k <= count_; ++k) {
    if (!Mark(k)->isChecked()) continue;
    if (marked != 0) return 0;
    marked = k;
  }
  return marked;
}

void ParameterDialogWindow::Read(ParameterRequest& request) const {
  for (int k = 1; k <= count_ && k <= request.count; ++k) {
    const std::optional<Real6> value = ParseParameter(Field(k)->text().toStdString());
    if (value) request.Row(k).value = *value;
    request.Row(k).mark = Mark(k)->isChecked() ? 1 : 0;
  }
}

bool ParameterDialogWindow::Ask(ParameterRequest& request) {
  Fill(request);
  if (exec() != QDialog::Accepted) return false;
  Read(request);
  return true;
}

void ParameterDialogWindow::accept() {
  for (int k = 1; k <= count_; ++k) {
    if (!IsNumberText(Field(k)->text())) {
      Field(k)->setFocus();
      return;
    }
  }
  QDialog::accept();
}

bool ParameterDialogWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && note_ != nullptr) note_->close();
  return QDialog::event(event);
}

bool ParameterDialogWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  auto* mark = qobject_cast<QCheckBox*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
          (edit != nullptr || mark != nullptr)) {
        MoveFocus(static_cast<QWidget*>(watched), key->key() == Qt::Key_Up ? -1 : 1);
        return true;
      }
      const QString text = key->text();
      if (text.isEmpty() || !text.at(0).isPrint()) return false;
      // The blank toggles a check box; it is a key of the box, not a character of a value.
      if (mark != nullptr && text == QLatin1String(" ")) return false;
      for (const QChar c : text) {
        if (!AcceptsCharacter(c)) return true;
      }
      return false;
    }
    case QEvent::FocusIn:
      if (mark != nullptr) mark->setText(QStringLiteral("<"));
      return false;
    case QEvent::FocusOut: {
      if (mark != nullptr) mark->setText(QString());
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching to another window or opening a pop-up is not leaving the field.
      if (edit != nullptr && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason && isVisible())
        CheckOnExit(edit);
      return false;
    }
    default:
      return false;
  }
}

void ParameterDialogWindow::CheckOnExit(QLineEdit* edit) {
  if (refocusing_ || IsNumberText(edit->text())) return;
  refocusing_ = true;
  // Taking the focus back inside its own focus-out would be undone by the focus change that
  // is still running.
  QTimer::singleShot(0, edit, [this, edit] {
    edit->setFocus();
    refocusing_ = false;
  });
}

void ParameterDialogWindow::MoveFocus(QWidget* from, int step) {
  const bool fields = qobject_cast<QLineEdit*>(from) != nullptr;
  int current = 0;
  for (int k = 1; k <= count_; ++k) {
    if (Field(k) == from || Mark(k) == from) current = k;
  }
  if (current == 0) return;
  for (int i = 1; i <= count_; ++i) {
    const int k = ((current - 1 + step * i) % count_ + count_) % count_ + 1;
    QWidget* target = fields ? static_cast<QWidget*>(Field(k)) : static_cast<QWidget*>(Mark(k));
    if (target->isEnabled()) {
      target->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace zarvex::app
