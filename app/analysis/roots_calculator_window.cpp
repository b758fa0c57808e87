/*
 * Works as a dialog in two phases: first the polynomial's order is entered, then its coefficients.
 * AcceptOrder parses the order and reshapes both grids, Solve hands the typed coefficients to
 * roots_calculator and fills in the roots, and SetEntering switches the controls between the
 * phases. Both calculations return a variant in which a string is an error message; it goes to ui_
 * and the phase stays as it was. Reset brings back the opening layout, at construction and in
 * showEvent.
 */
#include "app/analysis/roots_calculator_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>
#include <variant>
#include <vector>

#include "app/lang/ui_text.h"
#include "core/analysis/roots_calculator.h"
#include "core/ui/ui.h"

namespace zarvex::app {
namespace {

namespace rc = roots_calculator;

constexpr int kOpeningOrder = 2;

// The empty first header stands over the column of row labels, so coefficients and roots start at
// grid column 1.
QStringList Headers(const std::vector<std::string>& names) {
  QStringList headers{QString()};
  for (const std::string& name : names)
    headers << QString::fromStdString(name);
  return headers;
}

// A cell the user cannot type into: the row labels and the results.
QTableWidgetItem* Fixed(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

QTableWidget* Grid(const QString& name, QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setDefaultSectionSize(90);
  return grid;
}

}  // namespace

RootsCalculatorWindow::RootsCalculatorWindow(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName(QStringLiteral("TFormRooter"));
  setWindowTitle(QStringLiteral("Polinom roots calculation"));
  order_ = new QLineEdit(QString::fromUtf8(rc::kInitialOrder), this);
  order_->setObjectName(QStringLiteral("EditOrder"));
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("ButtonOK"));
  solve_ = new QPushButton(UiText::tr("Solve"), this);
  solve_->setObjectName(QStringLiteral("ButtonSolve"));
  auto* close = new QPushButton(UiText::tr("&Close"), this);
  close->setObjectName(QStringLiteral("ButtonClose"));
  coefficients_ = Grid(QStringLiteral("stringgrid1"), this);
  roots_ = Grid(QStringLiteral("StringGrid2"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(UiText::tr("Polinom order"), this));
  top->addWidget(order_);
  top->addWidget(ok_);
  top->addStretch(1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(solve_);
  bottom->addStretch(1);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(coefficients_);
  layout->addWidget(roots_);
  layout->addLayout(bottom);
  resize(620, 300);

  connect(ok_, &QPushButton::clicked, this, &RootsCalculatorWindow::AcceptOrder);
  connect(order_, &QLineEdit::returnPressed, this, &RootsCalculatorWindow::AcceptOrder);
  connect(solve_, &QPushButton::clicked, this, &RootsCalculatorWindow::Solve);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because Reset works on the grids and buttons created above.
  Reset();
}

void RootsCalculatorWindow::showEvent(QShowEvent* event) {
  Reset();
  QDialog::showEvent(event);
}

// Restores the grids and the phase but leaves the text of the order field alone.
void RootsCalculatorWindow::Reset() {
  coefficients_->clear();
  // One column for the label and one more coefficient than the order: order 2 gives 4 columns here
  // and, with two roots, 3 in the other grid.
  coefficients_->setColumnCount(kOpeningOrder + 2);
  coefficients_->setRowCount(1);
  coefficients_->setHorizontalHeaderLabels(Headers(rc::CoefficientHeaders(kOpeningOrder)));
  coefficients_->setItem(0, 0, Fixed(QString::fromUtf8(rc::kCoefficientsLabel)));
  roots_->clear();
  roots_->setColumnCount(kOpeningOrder + 1);
  roots_->setRowCount(2);
  roots_->setHorizontalHeaderLabels(Headers(rc::RootHeaders(kOpeningOrder)));
  roots_->setItem(0, 0, Fixed(QString::fromUtf8(rc::kRealLabel)));
  roots_->setItem(1, 0, Fixed(QString::fromUtf8(rc::kImaginaryLabel)));
  SetEntering(false);
}

// Exactly one phase is enabled at a time. The roots grid is disabled after solving too, yet it
// keeps showing its values.
void RootsCalculatorWindow::SetEntering(bool entering) {
  order_->setEnabled(!entering);
  ok_->setEnabled(!entering);
  solve_->setEnabled(entering);
  coefficients_->setEnabled(entering);
  roots_->setEnabled(entering);
}

void RootsCalculatorWindow::AcceptOrder() {
  // The OK button's state doubles as the phase flag, so Return in the order field obeys the same
  // rule as a click.
  if (!ok_->isEnabled()) return;
  const auto parsed = rc::ParseOrder(order_->text().toStdString());
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    ui_.ErrorBox(*message);
    order_->setFocus();
    return;
  }
  const int n = std::get<int>(parsed);
  // clear() removes items and headers but keeps the dimensions. The headers and labels are
  // therefore set again below, while the row counts from Reset still hold.
  coefficients_->clear();
  // Order 3 gives 5 columns, the label and four coefficients, and 4 columns in the roots grid.
  coefficients_->setColumnCount(n + 2);
  coefficients_->setHorizontalHeaderLabels(Headers(rc::CoefficientHeaders(n)));
  coefficients_->setItem(0, 0, Fixed(QString::fromUtf8(rc::kCoefficientsLabel)));
  // Each coefficient starts as an editable 1, so the grid can be solved even if some cells are
  // left untouched.
  for (int column = 1; column <= n + 1; ++column)
    coefficients_->setItem(0, column, new QTableWidgetItem(QStringLiteral("1")));
  roots_->clear();
  roots_->setColumnCount(n + 1);
  roots_->setHorizontalHeaderLabels(Headers(rc::RootHeaders(n)));
  roots_->setItem(0, 0, Fixed(QString::fromUtf8(rc::kRealLabel)));
  roots_->setItem(1, 0, Fixed(QString::fromUtf8(rc::kImaginaryLabel)));
  SetEntering(true);
  // Column 0 holds the fixed label, so typing starts at the first coefficient.
  coefficients_->setCurrentCell(0, 1);
  coefficients_->setFocus();
}

void RootsCalculatorWindow::Solve() {
  if (!solve_->isEnabled()) return;
  // A cell still being typed in counts with what it shows.
  if (QWidget* editor = coefficients_->focusWidget(); editor != nullptr && editor != coefficients_)
    coefficients_->setFocus();
  // Read only after the focus has moved, since losing the focus makes the open cell editor write
  // its text into the item.
  std::vector<std::string> typed;
  for (int column = 1; column < coefficients_->columnCount(); ++column) {
    const QTableWidgetItem* item = coefficients_->item(0, column);
    // A cell without an item becomes an empty string and is not skipped, so the later coefficients
    // keep their positions.
    typed.push_back(item != nullptr ? item->text().toStdString() : std::string());
  }
  const auto result = rc::Solve(typed);
  if (const auto* message = std::get_if<std::string>(&result)) {
    // The coefficients stay for the user to mend.
    ui_.ErrorBox(*message);
    return;
  }
  const auto& shown = std::get<std::vector<rc::ShownRoot>>(result);
  // Stops at the last root or the last column, whichever comes first. With order 3 the grid has 4
  // columns, so i runs from 0 to 2 at most and fills columns 1 to 3.
  for (int i = 0; i < static_cast<int>(shown.size()) && i + 1 < roots_->columnCount(); ++i) {
    const rc::ShownRoot& root = shown[static_cast<std::size_t>(i)];
    roots_->setItem(0, i + 1, Fixed(QString::fromStdString(root.re)));
    roots_->setItem(1, i + 1, Fixed(QString::fromStdString(root.im)));
  }
  // Returns to the order phase with the results still on show; the next accepted order clears
  // them.
  SetEntering(false);
}

}  // namespace zarvex::app
