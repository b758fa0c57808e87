/*
 * Computes the coefficients of a square functional from a polynomial the user enters by roots or
 * by coefficients. The dialog alternates between two phases: first the order and the kind of entry
 * are chosen, then Prepare() lays out the grids and hands over to the input grid, and Calculate()
 * reads it, fills the result row and returns to the first phase. SetEntering() enables the
 * controls of one phase and disables those of the other, which keeps `prepared_` and the radio
 * choice in step with the grid being read.
 */
#include "app/synthesis/square_functional_window.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>
#include <complex>

#include "app/lang/ui_text.h"
#include "app/synthesis/grid_cells.h"
#include "core/synthesis/square_functional.h"
#include "core/synthesis/square_functional_method.h"
#include "core/ui/ui.h"

namespace zarvex::app {
namespace {

constexpr int kStartColumns = 4;
constexpr int kStartOrder = 3;
constexpr int kReRow = 1;
constexpr int kImRow = 2;

QTableWidget* MakeGrid(const QString& name, QWidget* parent) {
  auto* grid = new QTableWidget(2, kStartColumns, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  return grid;
}

// Gives the grid a label column and one column per root, so 3 roots take 4 columns. Each root
// starts as 1 + 0i, so every cell holds a number before the user types.
void LayRoots(QTableWidget& grid, int count) {
  grid.setRowCount(3);
  grid.setColumnCount(count + 1);
  SetCell(grid, 0, kReRow, QStringLiteral("Re"));
  SetCell(grid, 0, kImRow, QStringLiteral("Im"));
  for (int i = 1; i <= count; ++i) {
    SetCell(grid, i, 0, QStringLiteral("X%1").arg(i));
    SetCell(grid, i, kReRow, QStringLiteral("1"));
    SetCell(grid, i, kImRow, QStringLiteral("0"));
  }
}

// `first` is the number in the first heading: with count 3 and first 1 the columns read T1, T2,
// T3. The value cells are blanked because resizing a table keeps the cells that still fit, and old
// results would remain.
void LayResult(QTableWidget& grid, int count, int first) {
  grid.setRowCount(2);
  grid.setColumnCount(count + 1);
  SetCell(grid, 0, 1, UiText::tr("Coeficients"));
  for (int i = 1; i <= count; ++i) {
    SetCell(grid, i, 0, QStringLiteral("T%1").arg(first + i - 1));
    SetCell(grid, i, 1, QString());
  }
}

}  // namespace

SquareFunctionalWindow::SquareFunctionalWindow(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName(QStringLiteral("TFormIntegral"));
  setWindowTitle(QStringLiteral("Square Functional Calculation"));
  auto* layout = new QGridLayout(this);
  byCoefficients_ = new QRadioButton(UiText::tr("Coeficients"), this);
  byCoefficients_->setObjectName(QStringLiteral("RadioButton1"));
  byRoots_ = new QRadioButton(UiText::tr("Roots"), this);
  byRoots_->setObjectName(QStringLiteral("RadioButton2"));
  byRoots_->setChecked(true);
  order_ = new QLineEdit(this);
  order_->setObjectName(QStringLiteral("Edit1"));
  input_ = MakeGrid(QStringLiteral("StringGrid1"), this);
  result_ = MakeGrid(QStringLiteral("StringGrid2"), this);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("BitBtn1"));
  auto* close = new QPushButton(UiText::tr("Close"), this);
  close->setObjectName(QStringLiteral("BitBtn2"));
  solve_ = new QPushButton(UiText::tr("Solve"), this);
  solve_->setObjectName(QStringLiteral("Button1"));
  // Push buttons in a QDialog are auto-default, so Enter in the order box would otherwise click
  // one of them.
  for (QPushButton* b : {ok_, close, solve_})
    b->setAutoDefault(false);

  layout->addWidget(byCoefficients_, 0, 0);
  layout->addWidget(byRoots_, 0, 1);
  layout->addWidget(new QLabel(UiText::tr("Roots number /  Polinom order"), this), 1, 0);
  layout->addWidget(order_, 1, 1);
  layout->addWidget(new QLabel(UiText::tr("Caracteristic Polinom Roots/Coeficients"), this), 2, 0,
                    1, 3);
  layout->addWidget(input_, 3, 0, 1, 3);
  layout->addWidget(new QLabel(UiText::tr("Square Functional Coeficients"), this), 4, 0, 1, 3);
  layout->addWidget(result_, 5, 0, 1, 3);
  layout->addWidget(ok_, 6, 0);
  layout->addWidget(solve_, 6, 1);
  layout->addWidget(close, 6, 2);
  connect(ok_, &QPushButton::clicked, this, &SquareFunctionalWindow::Prepare);
  connect(solve_, &QPushButton::clicked, this, &SquareFunctionalWindow::Calculate);
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

// Each showing starts over in the choosing phase with order 3 and default roots; whatever was
// typed before is dropped. The kind of entry keeps its last setting.
void SquareFunctionalWindow::showEvent(QShowEvent* event) {
  order_->setText(QString::number(kStartOrder));
  LayRoots(*input_, kStartColumns - 1);
  LayResult(*result_, kStartColumns - 1, 0);
  SetEntering(false);
  QDialog::showEvent(event);
}

// `polynomial` is true while the grid is being filled in. The order and the kind of entry are
// locked then, since ReadPolynomial() relies on both being what Prepare() laid out.
void SquareFunctionalWindow::SetEntering(bool polynomial) {
  order_->setEnabled(!polynomial);
  ok_->setEnabled(!polynomial);
  byCoefficients_->setEnabled(!polynomial);
  byRoots_->setEnabled(!polynomial);
  solve_->setEnabled(polynomial);
  input_->setEnabled(polynomial);
}

void SquareFunctionalWindow::Prepare() {
  const QString text = order_->text();
  const std::optional<long double> order = NumberOf(text);
  // Whole and positive is checked on the long double, before the cast to int: "2.5" fails because
  // its truncation is 2. A NaN fails too, as it never equals itself.
  if (!order || *order != std::trunc(*order) || *order < 1) {
    ui_.ErrorBox(QStringLiteral("'%1': the order must be a whole number from 1 to %2")
                     .arg(text)
                     .arg(kMaxFunctionalOrder)
                     .toStdString());
    return;
  }
  // Too large an order gets its own message. Returning here also keeps values beyond the range of
  // int, infinity included, away from the cast below.
  if (*order > kMaxFunctionalOrder) {
    ui_.InfoBox(kMaximumPointsMessage);
    return;
  }
  prepared_ = static_cast<int>(*order);
  // Done before the input grid is laid out, so results of the previous polynomial are gone while a
  // new one is typed.
  LayResult(*result_, prepared_, 1);
  if (byRoots_->isChecked()) {
    LayRoots(*input_, prepared_);
  } else {
    input_->setRowCount(2);
    // A polynomial of order n has n + 1 coefficients, and the labels take one more column: order 3
    // needs 5, with C0..C3 in columns 1 to 4.
    input_->setColumnCount(prepared_ + 2);
    for (int i = 0; i <= prepared_; ++i) {
      SetCell(*input_, i + 1, 0, QStringLiteral("C%1").arg(i));
      SetCell(*input_, i + 1, 1, QStringLiteral("1"));
    }
  }
  SetEntering(true);
}

// Builds the polynomial from the input grid in the form the radio buttons name, for the order in
// `prepared_`. Returns nullopt at the first cell that is not a number, after telling the user.
std::optional<Polynom> SquareFunctionalWindow::ReadPolynomial() {
  // Reads one cell and reports a bad one itself, so callers just stop. They test after each cell,
  // which gives one error box per attempt instead of one per bad cell.
  const auto number = [this](int column, int row) -> std::optional<long double> {
    const QString cell = CellText(*input_, column, row);
    const std::optional<long double> value = NumberOf(cell);
    if (!value) ui_.ErrorBox(NotANumberText(cell).toStdString());
    return value;
  };
  if (byRoots_->isChecked()) {
    std::vector<std::complex<long double>> roots;
    for (int i = 1; i <= prepared_; ++i) {
      const std::optional<long double> re = number(i, kReRow);
      if (!re) return std::nullopt;
      const std::optional<long double> im = number(i, kImRow);
      if (!im) return std::nullopt;
      roots.emplace_back(*re, *im);
    }
    return PolynomialOfRoots(roots);
  }
  std::vector<long double> c;
  for (int i = 0; i <= prepared_; ++i) {
    const std::optional<long double> value = number(i + 1, 1);
    if (!value) return std::nullopt;
    c.push_back(*value);
  }
  // The vector runs from C0 upwards, the order of the grid's columns.
  return MakePolynom(c);
}

void SquareFunctionalWindow::Calculate() {
  const std::optional<Polynom> d = ReadPolynomial();
  // The entry phase stays on, so the user can correct the cell and press Solve again.
  if (!d) return;
  const std::vector<long double> values = SquareFunctional(*d);
  if (values.empty()) {
    ui_.InfoBox("C0 of the polynomial is 0: the functional does not exist");
  }
  const std::vector<std::string> texts = SquareFunctionalTexts(values);
  // Column 0 holds the label, so texts[0] goes to column 1, under T1.
  for (std::size_t j = 0; j < texts.size(); ++j)
    SetCell(*result_, static_cast<int>(j) + 1, 1, QString::fromStdString(texts[j]));
  // The input grid keeps its values on view but is locked; another calculation starts with OK,
  // which lays it out anew.
  SetEntering(false);
}

}  // namespace zarvex::app
