/*
 * Shows block parameters as a four-column table whose value column can be edited in place. Refresh
 * walks the scheme's blocks and turns the rows they list into table items. An edited cell goes
 * through itemChanged to EnterValue, which finds the owning block, hands it the number through the
 * session's programmatic entry and then rebuilds the table, so the cells show what the block now
 * reports. The filling_ flag and the signal blockers keep the table's own rebuilding from being
 * taken for an edit.
 */
#include "app/dialogs/parameter_table_window.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"
#include "core/blocks/block.h"
#include "core/blocks/catalogue.h"
#include "core/blocks/parameter.h"
#include "core/session/session.h"
#include "core/text/number_format.h"

namespace zarvex::app {
namespace {

// The value editor: "P" stands for pi written with three decimals; otherwise only what a plain
// decimal number is made of.
class ValueKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true swallows the key, returning false lets the line edit handle it. Keys without
  // printable text, such as the arrows or Backspace, pass untouched, so editing and committing
  // still work. The filter just narrows typing; whether the finished text is a number is decided
  // by ParseNumber in EnterValue.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (edit == nullptr || text.isEmpty() || !text.at(0).isPrint()) return false;
    if (text == QLatin1String("P") || text == QLatin1String("p")) {
      // This replaces the whole text instead of inserting at the cursor: with "2" already typed, P
      // gives "3.142" and not "23.142".
      edit->setText(QStringLiteral("3.142"));
      return true;
    }
    // One unwanted character drops the whole key text, so a comma or an exponent letter has no
    // effect.
    for (const QChar c : text) {
      if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('.')) return true;
    }
    return false;
  }
};

class ValueDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The editor is the filter's parent, so each filter is deleted together with the editor it
    // serves.
    editor->installEventFilter(new ValueKeyFilter(editor));
    return editor;
  }
};

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// The session is kept by reference and must outlive the window. The blockNames function is stored,
// not its answer, and Refresh calls it again, so a changed name language shows at the next
// rebuild.
ParameterTableWindow::ParameterTableWindow(Session& session,
                                           std::function<NameLanguage()> blockNames,
                                           QWidget* parent)
    : QDialog(parent), session_(session), blockNames_(std::move(blockNames)) {
  setObjectName(QStringLiteral("TGridForm"));
  setWindowTitle(UiText::tr("Параметры"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* bar = new QMenuBar(this);
  QAction* back = bar->addAction(UiText::tr("&Вернуться в программу"));
  back->setObjectName(QStringLiteral("N1"));
  connect(back, &QAction::triggered, this, &QDialog::close);
  QMenu* options = bar->addMenu(UiText::tr("&Опции"));
  onTop_ = options->addAction(UiText::tr("Всегда &сверху"));
  onTop_->setObjectName(QStringLiteral("OnTop1"));
  onTop_->setCheckable(true);
  connect(onTop_, &QAction::toggled, this, &ParameterTableWindow::SetKeepOnTop);
  QMenu* heights = options->addMenu(UiText::tr("Высота &рядов"));
  auto* group = new QActionGroup(this);
  QAction* normal = heights->addAction(UiText::tr("&Нормальная"));
  QAction* large = heights->addAction(UiText::tr("&Большая"));
  for (QAction* a : {normal, large}) {
    a->setCheckable(true);
    group->addAction(a);
  }
  normal->setObjectName(QStringLiteral("Normal1"));
  large->setObjectName(QStringLiteral("Large1"));
  normal->setChecked(true);
  connect(normal, &QAction::triggered, this, [this] { SetRowHeight(kNormalRowHeight); });
  connect(large, &QAction::triggered, this, [this] { SetRowHeight(kLargeRowHeight); });
  QAction* print = bar->addAction(UiText::tr("Печать"));
  print->setObjectName(QStringLiteral("Print1"));
  connect(print, &QAction::triggered, this, &ParameterTableWindow::Print);
  layout->setMenuBar(bar);

  // A second action with the same meaning, for the context menu. SetKeepOnTop keeps its check mark
  // equal to the one in the menu bar.
  popupOnTop_ = new QAction(UiText::tr("Всегда &сверху"), this);
  popupOnTop_->setCheckable(true);
  connect(popupOnTop_, &QAction::toggled, this, &ParameterTableWindow::SetKeepOnTop);

  table_ = new QTableWidget(0, 4, this);
  table_->setObjectName(QStringLiteral("StringGrid1"));
  table_->setHorizontalHeaderLabels({UiText::tr("№ Блока"), UiText::tr("Название"),
                                     UiText::tr("Параметр"), UiText::tr("Значение")});
  table_->verticalHeader()->hide();
  table_->setColumnWidth(0, kNumberWidth);
  table_->setColumnWidth(1, kNameWidth);
  // The key filter is tied to the value column; the cells of the other columns are made read-only
  // by their item flags in Refresh.
  table_->setItemDelegateForColumn(kValueColumn, new ValueDelegate(table_));
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  // itemChanged is also emitted when code changes an item, hence the filling_ test. Without it,
  // filling the table could call EnterValue, which calls Refresh again.
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_ || item->column() != kValueColumn) return;
    EnterValue(item->row(), item->text());
  });
  layout->addWidget(table_);

  int width = 50;
  for (int c = 0; c < table_->columnCount(); ++c)
    width += table_->columnWidth(c);
  resize(width, 400);
  // Moves the window to the left edge and keeps its vertical position.
  move(0, y());
  Clear();
}

void ParameterTableWindow::SetKeepOnTop(bool on) {
  // The menu item and the pop-up item are one setting.
  for (QAction* a : {onTop_, popupOnTop_}) {
    // Without the blocker setChecked would emit toggled and enter this slot again through the
    // other action.
    const QSignalBlocker blocker(a);
    a->setChecked(on);
  }
  // Changing a window flag hides a visible window in Qt, so the visibility is read first and the
  // window shown again afterwards. A window that was hidden stays hidden.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) show();
}

void ParameterTableWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(popupOnTop_);
  menu.exec(event->globalPos());
}

// The default section size covers rows added later, the loop covers those already there. The
// height is remembered because Clear and Refresh apply it again after changing the row count.
void ParameterTableWindow::SetRowHeight(int height) {
  rowHeight_ = height;
  table_->verticalHeader()->setDefaultSectionSize(height);
  for (int r = 0; r < table_->rowCount(); ++r)
    table_->setRowHeight(r, height);
}

// The empty rows have no items at all, so code that reads cells has to expect null from item(), as
// EnterValue and Print do.
void ParameterTableWindow::Clear() {
  const QSignalBlocker blocker(table_);
  table_->clearContents();
  table_->setRowCount(kEmptyRows);
  SetRowHeight(rowHeight_);
}

void ParameterTableWindow::Refresh() {
  ParameterTable rows;
  const NameLanguage language = blockNames_ ? blockNames_() : NameLanguage::kRussian;
  for (const auto& block : session_.scheme.Blocks()) {
    // Blocks with a type code below kFirstLargeCode get no rows.
    if (block->TypeCode() < Scheme::kFirstLargeCode) continue;
    const int code = block->TypeCode();
    const std::string_view name = CellName(code, language);
    // The number and name are given before the block lists its parameters. EnterValue relies on
    // the result: the numbered row is the block's first parameter, and the rows below it with an
    // empty number cell belong to the same block.
    rows.OpenBlockRow(block->number, std::string(name));
    block->ListParameters(rows);
  }
  filling_ = true;
  const QSignalBlocker blocker(table_);
  table_->clearContents();
  table_->setRowCount(static_cast<int>(rows.Rows().size()));
  int r = 0;
  for (const ParameterRow& row : rows.Rows()) {
    const auto put = [this, r](int column, const QString& text, bool editable) {
      auto* item = new QTableWidgetItem(text);
      Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (editable) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
      table_->setItem(r, column, item);
    };
    // A row without a positive block number gets an empty cell, which is the mark EnterValue looks
    // for when it walks upwards.
    put(0, row.blockNumber > 0 ? QString::number(row.blockNumber) : QString(), false);
    put(1, Q(row.kindName), false);
    put(2, Q(row.parameterName), false);
    put(3, Q(row.value), true);
    ++r;
  }
  SetRowHeight(rowHeight_);
  filling_ = false;
}

bool ParameterTableWindow::EnterValue(int row, const QString& text) {
  // Walks up from the edited row to the nearest row with a block number. If a block's rows are 4
  // to 6 and row 6 is edited, rows 6 and 5 have empty numbers and the walk stops at 4. With no
  // numbered row it ends at -1 and there is no block.
  int first = row;
  while (first >= 0) {
    const QTableWidgetItem* number = table_->item(first, 0);
    if (number != nullptr && !number->text().isEmpty()) break;
    --first;
  }
  Block* block =
      first >= 0 ? session_.scheme.BlockByNumber(table_->item(first, 0)->text().toInt()) : nullptr;
  const std::optional<long double> value = ParseNumber(text.toStdString());
  if (block != nullptr && value) {
    // The entry must be set before EditParameters, which takes its answer from it, and switched
    // off right after, so that a later parameter dialog is not answered with this value. The last
    // field is the parameter's position counted from 1: row 6 in a block starting at row 4 gives 6
    // - 4 + 1 = 3.
    session_.programmaticEntry = {true, Real6(*value), row - first + 1};
    block->EditParameters(session_);
    session_.programmaticEntry.active = false;
    session_.scheme.saved = false;
  }
  const int column = table_->currentColumn();
  // The rebuild runs for rejected text too; that is what puts the block's own value back in the
  // cell.
  Refresh();
  // The block may list fewer rows after the change, so the row is checked against the new count.
  // If there was no current column, the value column is selected.
  if (row < table_->rowCount()) table_->setCurrentCell(row, column < 0 ? kValueColumn : column);
  // True means that a block was found and the text was a number, not that the block kept the
  // value.
  return block != nullptr && value.has_value();
}

void ParameterTableWindow::Print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  const int line = painter.fontMetrics().height() + 4;
  // drawText takes y as the text's baseline, so the first line starts one line height down and not
  // at 0.
  int y = line;
  painter.drawText(0, y, Q(session_.scheme.fileName));
  y += 2 * line;
  // The first three columns take 1/8, 3/8 and 1/4 of the page, leaving 1/4 for the value. On a
  // page 800 units wide the columns start at 0, 100, 400 and 600.
  const int widths[] = {page.width() / 8, page.width() * 3 / 8, page.width() / 4};
  // Row -1 stands for the column headings, which are therefore printed once, on the first page.
  for (int r = -1; r < table_->rowCount(); ++r) {
    if (y > page.height() - line) {
      printer.newPage();
      y = line;
    }
    int x = 0;
    for (int c = 0; c < table_->columnCount(); ++c) {
      QString text;
      if (r < 0) {
        text = table_->horizontalHeaderItem(c)->text();
      } else if (const QTableWidgetItem* item = table_->item(r, c)) {
        text = item->text();
      }
      painter.drawText(x, y, text);
      // The widths array has three entries; the fourth column is the last and needs no step to the
      // right.
      if (c < 3) x += widths[c];
    }
    y += line;
  }
}

}  // namespace zarvex::app
