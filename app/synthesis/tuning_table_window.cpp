/*
 * Shows the Ti and Kr pairs of a tuning as a read-only table, one column per pair, and passes the
 * same pairs on when the button is pressed. ShowTable() fills both the grid and `columns_`;
 * ShowResult() works from `columns_`, not from the cell texts, so the two must be updated
 * together.
 */
#include "app/synthesis/tuning_table_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"
#include "app/synthesis/grid_cells.h"
#include "core/ui/ui.h"

namespace zarvex::app {
namespace {

constexpr int kDefaultColumns = 10;
constexpr int kRows = 3;
constexpr int kTiRow = 1;
constexpr int kKrRow = 2;

}  // namespace

TuningTableWindow::TuningTableWindow(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName(QStringLiteral("TForm2"));
  setWindowTitle(UiText::tr("Синтез регулятора"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(UiText::tr("Значения &Кр при различных &Ти"), this);
  grid_ = new QTableWidget(kRows, kDefaultColumns, this);
  grid_->setObjectName(QStringLiteral("strgr2"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // The cells are display only: an edit would change the text on screen but not `columns_`.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With a buddy set, an ampersand in the label marks a shortcut key that moves the focus to the
  // grid.
  title->setBuddy(grid_);
  graph_ = new QPushButton(UiText::tr("Показать график"), this);
  graph_->setObjectName(QStringLiteral("BitBtn1"));
  layout->addWidget(title);
  layout->addWidget(grid_);
  layout->addWidget(graph_);
  SetCell(*grid_, 0, kTiRow, QStringLiteral("     Ti"));
  SetCell(*grid_, 0, kKrRow, QStringLiteral("     Kr"));
  connect(graph_, &QPushButton::clicked, this, &TuningTableWindow::ShowResult);
}

void TuningTableWindow::ShowTable(const TuningTable& table) {
  columns_ = table.columns;
  // Removes the row labels along with the old values, which is why both labels are written again
  // below.
  grid_->clearContents();
  // One column more than there are pairs, for the labels: 12 pairs give 13 columns, headed 1 to 12
  // after the first. An empty table leaves the labels alone.
  grid_->setColumnCount(static_cast<int>(columns_.size()) + 1);
  SetCell(*grid_, 0, kTiRow, QStringLiteral("     Ti"));
  SetCell(*grid_, 0, kKrRow, QStringLiteral("     Kr"));
  for (std::size_t k = 0; k < columns_.size(); ++k) {
    const int column = static_cast<int>(k) + 1;
    SetCell(*grid_, column, 0, QString::number(column));
    SetCell(*grid_, column, kTiRow, QString::fromStdString(columns_[k].tiText));
    SetCell(*grid_, column, kKrRow, QString::fromStdString(columns_[k].krText));
  }
  show();
  // show() does nothing for a window that is already open; raise() brings it in front of the
  // others.
  raise();
}

void TuningTableWindow::ShowResult() {
  ShowTuningResult(ui_, columns_);
  hide();
}

}  // namespace zarvex::app
