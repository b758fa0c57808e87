/*
 * Edits the start value and the switching times and values of the varied parameters in a grid, one
 * row per parameter. The constructor fills cells for the largest number of areas, and ShowAreas
 * hides the columns beyond the count in the spin box. On OK, accept has Read turn the cells back
 * into a request and replaces the dialog's own copy when every cell could be read. Edit then
 * copies it to the caller, so a cancelled dialog leaves the caller's request alone.
 */
#include "app/dialogs/regime_areas_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/lang/ui_text.h"

namespace zarvex::app {
namespace {

constexpr int kInitialColumn = 0;
// One column for the start value and two for each area; a maximum of 3 areas would give 1 + 2 * 3
// = 7.
constexpr int kColumns = 1 + 2 * RegimeAreasRequest::kMaxAreas;

// Twelve significant digits are written. Read takes its numbers from these texts, so an untouched
// cell also comes back with that precision.
QString Text(long double value) {
  return QString::number(static_cast<double>(value), 'g', 12);
}

// A number as typed, with a decimal point or a comma; nullopt for an empty cell.
std::optional<long double> Number(const QTableWidgetItem* item, bool& ok) {
  // An empty cell and a bad number both return nullopt; ok tells them apart, staying true for the
  // empty one.
  ok = true;
  const QString text = item == nullptr ? QString() : item->text().trimmed();
  if (text.isEmpty()) return std::nullopt;
  // A comma is turned into a point, so "1,5" reads as 1.5. There is no digit grouping: "1.000,5"
  // becomes "1.000.5" and is refused.
  const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

QTableWidgetItem* Header(const QString& text, const QString& tip) {
  auto* item = new QTableWidgetItem(text);
  item->setToolTip(tip);
  return item;
}

}  // namespace

RegimeAreasDialog::RegimeAreasDialog(const RegimeAreasRequest& request, QWidget* parent)
    : QDialog(parent),
      request_(request),
      areas_(new QSpinBox(this)),
      grid_(new QTableWidget(static_cast<int>(request.rows.size()), kColumns, this)),
      message_(new QLabel(this)) {
  setObjectName(QStringLiteral("TRegimeAreasForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  areas_->setObjectName(QStringLiteral("AreasEdit"));
  areas_->setRange(0, RegimeAreasRequest::kMaxAreas);
  grid_->setObjectName(QStringLiteral("AreasGrid"));
  message_->setObjectName(QStringLiteral("AreasMessage"));
  message_->setWordWrap(true);

  grid_->setHorizontalHeaderItem(
      kInitialColumn, Header(QStringLiteral("t"), UiText::tr("Значение в начале расчёта")));
  for (int k = 0; k < RegimeAreasRequest::kMaxAreas; ++k) {
    grid_->setHorizontalHeaderItem(
        TimeColumn(k),
        Header(QStringLiteral(">t"), UiText::tr("Область %1: с момента времени").arg(k + 1)));
    grid_->setHorizontalHeaderItem(
        ValueColumn(k),
        Header(QStringLiteral("<t<t"), UiText::tr("Область %1: значение").arg(k + 1)));
  }
  for (int row = 0; row < grid_->rowCount(); ++row) {
    const RegimeAreasRequest::Row& r = request.rows[static_cast<std::size_t>(row)];
    grid_->setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromStdString(r.name)));
    // An absent start value is shown as an empty cell, and Read turns an empty cell back into an
    // absent value.
    grid_->setItem(row, kInitialColumn,
                   new QTableWidgetItem(r.initial ? Text(*r.initial) : QString()));
    // Cells are filled for areas beyond the current count as well, so raising the count shows
    // their stored values.
    for (int k = 0; k < RegimeAreasRequest::kMaxAreas; ++k) {
      const RegimeAreasRequest::Switch& s = r.switches[static_cast<std::size_t>(k)];
      grid_->setItem(row, TimeColumn(k), new QTableWidgetItem(Text(s.time)));
      grid_->setItem(row, ValueColumn(k), new QTableWidgetItem(Text(s.value)));
    }
  }
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grid_->horizontalHeader()->setMinimumSectionSize(56);

  auto* form = new QFormLayout;
  form->addRow(UiText::tr("Число областей"), areas_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &RegimeAreasDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &RegimeAreasDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(grid_, 1);
  auto* legend =
      new QLabel(UiText::tr("t — значение в начале расчёта (пусто: значение из параметров блока); "
                            ">t — момент, с которого действует область; <t<t — значение параметра "
                            "в области, до момента следующей."),
                 this);
  legend->setWordWrap(true);
  layout->addWidget(legend);
  layout->addWidget(message_);
  layout->addWidget(buttons);
  if (request.rows.empty()) {
    message_->setText(
        UiText::tr("В схеме нет варьируемых параметров: отметьте их в диалоге параметров блоков."));
  }

  connect(areas_, &QSpinBox::valueChanged, this, &RegimeAreasDialog::ShowAreas);
  areas_->setValue(request.areas);
  // The spin box starts at 0 and emits valueChanged only on a change, so a request with 0 areas
  // would leave the area columns visible without this direct call.
  ShowAreas(request.areas);
  resize(600, 340);
}

// With 2 areas, columns 1 to 4 are shown and the later ones hidden; column 0 is not touched.
// Hiding keeps the contents, so lowering the count and raising it again loses nothing.
void RegimeAreasDialog::ShowAreas(int areas) {
  for (int k = 0; k < RegimeAreasRequest::kMaxAreas; ++k) {
    grid_->setColumnHidden(TimeColumn(k), k >= areas);
    grid_->setColumnHidden(ValueColumn(k), k >= areas);
  }
}

bool RegimeAreasDialog::Read(RegimeAreasRequest& out) {
  // Starts from the stored request, so the row names and whatever else has no cell are carried
  // over.
  out = request_;
  out.areas = areas_->value();
  for (int row = 0; row < grid_->rowCount(); ++row) {
    RegimeAreasRequest::Row& r = out.rows[static_cast<std::size_t>(row)];
    // Hidden columns are read too, which keeps the values of areas beyond the count in the
    // request.
    for (int column = 0; column < kColumns; ++column) {
      bool ok = true;
      const std::optional<long double> value = Number(grid_->item(row, column), ok);
      if (!ok) {
        grid_->setCurrentCell(row, column);
        message_->setText(UiText::tr("Неверное число: %1, столбец %2")
                              .arg(grid_->verticalHeaderItem(row)->text())
                              .arg(grid_->horizontalHeaderItem(column)->text()));
        // By now the output may be partly overwritten, so callers must drop it when false is
        // returned.
        return false;
      }
      if (column == kInitialColumn) {
        r.initial = value ? std::optional<Real6>(*value) : std::nullopt;
        continue;
      }
      // Reverses TimeColumn and ValueColumn. Column 3 gives area (3 - 1) / 2 = 1 with remainder 0,
      // a time; column 4 gives area 1 with remainder 1, a value.
      const auto k = static_cast<std::size_t>((column - 1) / 2);
      Real6& target = (column - 1) % 2 == 0 ? r.switches[k].time : r.switches[k].value;
      // An empty time or value counts as 0, unlike an empty start value, which stays absent.
      target = value.value_or(0.0L);
    }
  }
  return true;
}

// Reads into a separate request, so a bad cell leaves the stored one whole and the dialog open
// with its message.
void RegimeAreasDialog::accept() {
  RegimeAreasRequest read;
  if (!Read(read)) return;
  request_ = std::move(read);
  QDialog::accept();
}

bool RegimeAreasDialog::Edit(RegimeAreasRequest& request) {
  if (exec() != QDialog::Accepted) return false;
  request = request_;
  return true;
}

}  // namespace zarvex::app
