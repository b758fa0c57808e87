/*
 * Shows a curve as a read-only three-column table that stays in step with the viewer in both
 * directions. The user's moves in the table leave as pointClicked, while the viewer's own changes
 * come in through Fill and SelectPoint. Both of those raise filling_ while they touch the table,
 * so that their cell changes are not sent back as jumps. Escape and the graph command both end in
 * viewerWanted.
 */
#include "app/viewer/points_table_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"
#include "core/text/number_format.h"

namespace zarvex::app {
namespace {

constexpr int kGeneralDigits = 9;

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Leaving out Qt::ItemIsEditable is what makes the cells read-only.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

QString General(double v) {
  return QString::fromStdString(FormatGeneral(v, kGeneralDigits));
}

}  // namespace

PointsTableWindow::PointsTableWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TPntGridForm"));
  setWindowTitle(UiText::tr("Точки"));
  table_ = new QTableWidget(1, 3, this);
  table_->setObjectName(QStringLiteral("PntGrid"));
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("NN"), QStringLiteral("X"), QStringLiteral("Y")});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setColumnWidth(0, 50);
  table_->setColumnWidth(1, 110);
  table_->setColumnWidth(2, 110);
  // The signal follows the current cell, so arrow keys report a point just as a click does, while
  // clicking the cell that is already current reports nothing. Row is -1 when the table loses its
  // current cell, and that is no point.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!filling_ && row >= 0) Q_EMIT pointClicked(row);
  });

  auto* bar = new QMenuBar(this);
  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  QAction* onTop = view->addAction(UiText::tr("Always on &top"));
  onTop->setCheckable(true);
  onTop->setChecked(true);
  connect(onTop, &QAction::toggled, this, [this](bool on) {
    // Changing a window flag hides the window in Qt, so its visibility has to be read before the
    // change and the window shown again after it.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) show();
  });
  connect(view->addAction(UiText::tr("Top &right")), &QAction::triggered, this, [this] {
    if (const QScreen* s = screen()) move(s->availableGeometry().right() - width(), 0);
  });
  connect(view->addAction(UiText::tr("Top &left")), &QAction::triggered, this, [this] {
    if (const QScreen* s = screen()) move(s->availableGeometry().left(), 0);
  });
  connect(view->addAction(UiText::tr("&Normal rows")), &QAction::triggered, this,
          [this] { SetRowHeight(kNormalRowHeight); });
  connect(view->addAction(UiText::tr("&Large rows")), &QAction::triggered, this,
          [this] { SetRowHeight(kLargeRowHeight); });
  connect(bar->addAction(UiText::tr("&Graph")), &QAction::triggered, this,
          [this] { Q_EMIT viewerWanted(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(bar);
  layout->addWidget(table_);
  // The column widths must be set by now. FitWidth fixes the width at 50 + 110 + 110 + 30 = 300,
  // and the resize below then changes the height alone.
  FitWidth();
  resize(width(), 400);
}

void PointsTableWindow::FitWidth() {
  // The three columns and room for the scroll bar.
  setFixedWidth(table_->columnWidth(0) + table_->columnWidth(1) + table_->columnWidth(2) + 30);
}

void PointsTableWindow::SetRowHeight(int pixels) {
  rowHeight_ = pixels;
  table_->verticalHeader()->setDefaultSectionSize(pixels);
}

// Rebuilds every row from the curve and keeps no pointer to it, so a curve that changes later
// needs another Fill. Both x and y are read up to Size().
void PointsTableWindow::Fill(const Curve* curve) {
  filling_ = true;
  table_->clearContents();
  // A null curve and a curve without points both give one row, left blank because clearContents
  // has dropped the old items.
  const int rows = (curve == nullptr || curve->Size() == 0) ? 1 : static_cast<int>(curve->Size());
  table_->setRowCount(rows);
  if (curve != nullptr) {
    for (int r = 0; r < static_cast<int>(curve->Size()); ++r) {
      table_->setItem(r, 0, Cell(QString::number(r)));
      table_->setItem(r, 1, Cell(General(curve->x[static_cast<std::size_t>(r)])));
      table_->setItem(r, 2, Cell(General(curve->y[static_cast<std::size_t>(r)])));
    }
  }
  // Applies the height last chosen from the menu to the rows just made.
  table_->verticalHeader()->setDefaultSectionSize(rowHeight_);
  filling_ = false;
}

// Indexes outside the present rows are ignored, so the table must be filled with the curve before
// one of its points is selected.
void PointsTableWindow::SelectPoint(int index) {
  if (index < 0 || index >= table_->rowCount()) return;
  filling_ = true;
  table_->setCurrentCell(index, 0);
  table_->scrollToItem(table_->item(index, 0));
  filling_ = false;
}

void PointsTableWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Q_EMIT viewerWanted();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zarvex::app
