/*
 * Collects the orders and coefficients of four polynomials and passes them as one plant to the
 * regulators window. Each order box has a grid of its own, and both are kept in arrays by the same
 * index, while the methods number them from 1. Enter in an order box resizes its grid; "Next >>"
 * reads all four polynomials again from the widgets, so no parsed values are stored here. The
 * plant is handed over only when every polynomial has been read.
 */
#include "app/synthesis/system_parameters_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "app/lang/ui_text.h"
#include "app/synthesis/grid_cells.h"
#include "app/synthesis/regulators_window.h"
#include "core/ui/ui.h"

namespace zarvex::app {
namespace {

constexpr int kGridColumns = 4;
constexpr int kGridRows = 2;
constexpr int kHeadingsRow = 0;
constexpr int kValuesRow = 1;

void FillGrid(QTableWidget& grid, int order) {
  // Shrinking to the label column first drops the old coefficient cells, so the columns added next
  // start with new items.
  grid.setColumnCount(1);
  // Order n needs n + 1 coefficients and the label column: order 2 gives 4 columns, the label and
  // C0..C2.
  grid.setColumnCount(order + 2);
  SetCell(grid, 0, kValuesRow, UiText::tr("Coeficients"));
  for (int i = 0; i <= order; ++i) {
    SetCell(grid, i + 1, kHeadingsRow, QStringLiteral("C%1").arg(i));
    SetCell(grid, i + 1, kValuesRow, QStringLiteral("1"));
  }
}

}  // namespace

SystemParametersWindow::SystemParametersWindow(Ui& ui, RegulatorsWindow& regulators,
                                               QWidget* parent)
    : QDialog(parent), ui_(ui), regulators_(regulators) {
  setObjectName(QStringLiteral("TformSysP"));
  setWindowTitle(QStringLiteral("System Parameters"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  auto* layout = new QGridLayout(this);
  const std::array<QString, 4> captions{UiText::tr("M1(s) order"), UiText::tr("N1(s) order"),
                                        UiText::tr("M3(s) order"), UiText::tr("N3(s) order")};
  for (int section = 0; section < 2; ++section) {
    auto* panel = new QGroupBox(section == 0 ? QStringLiteral("W1") : QStringLiteral("W3"), this);
    auto* panelLayout = new QGridLayout(panel);
    for (int k = 0; k < 2; ++k) {
      // W1 takes indices 0 and 1, W3 takes 2 and 3. M3, for example, is section 1 with k 0, so n
      // is 2 and its widgets are "Edit3" and "StringGrid3".
      const int n = section * 2 + k;
      auto* edit = new QLineEdit(QStringLiteral("2"), panel);
      edit->setObjectName(QStringLiteral("Edit%1").arg(n + 1));
      auto* grid = new QTableWidget(kGridRows, kGridColumns, panel);
      grid->setObjectName(QStringLiteral("StringGrid%1").arg(n + 1));
      grid->horizontalHeader()->hide();
      grid->verticalHeader()->hide();
      // Each polynomial takes two layout rows, caption and box above and the grid below: rows 0
      // and 1 for k 0, rows 2 and 3 for k 1.
      panelLayout->addWidget(new QLabel(captions.at(static_cast<std::size_t>(n)), panel), k * 2, 0);
      panelLayout->addWidget(edit, k * 2, 1);
      panelLayout->addWidget(grid, k * 2 + 1, 0, 1, 2);
      orders_.at(static_cast<std::size_t>(n)) = edit;
      grids_.at(static_cast<std::size_t>(n)) = grid;
      // `n` is captured by value, since the loop variable is gone when Enter is pressed;
      // SetOrder() counts from 1.
      connect(edit, &QLineEdit::returnPressed, this, [this, n] { SetOrder(n + 1); });
    }
    layout->addWidget(panel, 0, section);
  }
  next_ = new QPushButton(UiText::tr("Next >>"), this);
  next_->setObjectName(QStringLiteral("Button1"));
  auto* back = new QPushButton(UiText::tr("<< Back"), this);
  back->setObjectName(QStringLiteral("Button2"));
  // Enter in an order box must not press a button.
  next_->setAutoDefault(false);
  back->setAutoDefault(false);
  layout->addWidget(back, 1, 0);
  layout->addWidget(next_, 1, 1);
  connect(next_, &QPushButton::clicked, this, &SystemParametersWindow::GoNext);
  connect(back, &QPushButton::clicked, this, &QDialog::hide);
}

// Every showing resets all four grids to order 2 with coefficients of 1, so "<< Back" followed by
// a new showing does not bring typed coefficients back.
void SystemParametersWindow::showEvent(QShowEvent* event) {
  for (QTableWidget* grid : grids_)
    FillGrid(*grid, kGridColumns - 2);
  QDialog::showEvent(event);
}

std::optional<int> SystemParametersWindow::ReadOrder(int n) {
  const QString text = Order(n).text();
  const std::optional<long double> order = NumberOf(text);
  // An order of kMaxCoefficients would need one coefficient more than the limit, hence >=. NaN
  // fails the truncation test and infinity the upper bound, so the cast below sees small whole
  // numbers only.
  if (!order || *order != std::trunc(*order) || *order < 0 ||
      *order >= PlantSections::kMaxCoefficients) {
    ui_.ErrorBox(QStringLiteral("'%1': the order must be a whole number from 0 to %2")
                     .arg(text)
                     .arg(PlantSections::kMaxCoefficients - 1)
                     .toStdString());
    return std::nullopt;
  }
  return static_cast<int>(*order);
}

void SystemParametersWindow::SetOrder(int n) {
  // A rejected order leaves the grid and its coefficients as they were.
  if (const std::optional<int> order = ReadOrder(n)) FillGrid(Grid(n), *order);
}

// Takes the order from the box and not from the grid's width, so an order changed there needs
// Enter first to give the grid its columns. With 3 in the box and a grid still laid out for 2,
// column 4 does not exist and CellText() gives an empty text for it.
std::optional<Polynom> SystemParametersWindow::ReadPolynomial(int n) {
  const std::optional<int> order = ReadOrder(n);
  if (!order) return std::nullopt;
  std::vector<long double> c;
  // Column i holds C(i - 1), so the vector fills from C0 upwards.
  for (int i = 1; i <= *order + 1; ++i) {
    const QString cell = CellText(Grid(n), i, kValuesRow);
    const std::optional<long double> value = NumberOf(cell);
    if (!value) {
      ui_.ErrorBox(NotANumberText(cell).toStdString());
      return std::nullopt;
    }
    c.push_back(*value);
  }
  return MakePolynom(c);
}

void SystemParametersWindow::GoNext() {
  PlantSections plant;
  // Pairs each widget number with the plant member it fills; the numbers must follow the order in
  // which the constructor lays out the boxes.
  for (const auto& [n, target] : {std::pair{1, &plant.m1}, std::pair{2, &plant.n1},
                                  std::pair{3, &plant.m3}, std::pair{4, &plant.n3}}) {
    std::optional<Polynom> p = ReadPolynomial(n);
    // The half-filled plant is a local and is dropped here. This window stays open and the
    // regulators window keeps the plant it had.
    if (!p) return;
    *target = std::move(*p);
  }
  hide();
  // The plant is set before the window shows, so that its OK button has one to work on from the
  // start.
  regulators_.SetPlant(std::move(plant));
  regulators_.show();
}

}  // namespace zarvex::app
