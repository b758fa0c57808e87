#include "app/dialogs/descriptions_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/editor/bank_view.h"
#include "app/lang/ui_text.h"
#include "app/main/main_window.h"
#include "app/main/status_line.h"
#include "app/main/window_set.h"
#include "core/scheme/scheme.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

constexpr int kNumberColumnWidth = 66;
constexpr int kTextColumnWidth = 166;
constexpr int kSmallestFont = 5;
constexpr int kLargestFont = 10;
constexpr int kEdgeGap = 10;

}  // namespace

DescriptionsWindow::DescriptionsWindow(MainWindow& main, QWidget* parent)
    : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("TDiscrip"));
  setWindowTitle(UiText::tr("Введите описание блоков"));
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("StringGrid1"));
  table_->setHorizontalHeaderLabels({UiText::tr("№ Блока"), UiText::tr("Пояснение")});
  table_->verticalHeader()->hide();
  table_->setColumnWidth(0, kNumberColumnWidth);
  table_->setColumnWidth(1, kTextColumnWidth);
  table_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table_);

  layout->addWidget(new QLabel(UiText::tr("Чтобы поставить пробел   нажмите Ctrl+Пробел"), this));

  descriptionsShown_ = new QCheckBox(UiText::tr("Пояснение к элементам "), this);
  descriptionsShown_->setObjectName(QStringLiteral("CheckBox1"));
  namesShown_ = new QCheckBox(UiText::tr("Название элементов"), this);
  namesShown_->setObjectName(QStringLiteral("CheckBox2"));
  layout->addWidget(descriptionsShown_);
  layout->addWidget(namesShown_);

  const auto sides = [this, layout](const QString& title, const char* below, const char* above,
                                    QRadioButton*& belowButton, QRadioButton*& aboveButton) {
    auto* group = new QGroupBox(title, this);
    auto* row = new QHBoxLayout(group);
    belowButton = new QRadioButton(UiText::tr("Подпись снизу"), group);
    belowButton->setObjectName(QString::fromLatin1(below));
    aboveButton = new QRadioButton(UiText::tr("Подпись сверху"), group);
    aboveButton->setObjectName(QString::fromLatin1(above));
    belowButton->setChecked(true);
    row->addWidget(belowButton);
    row->addWidget(aboveButton);
    layout->addWidget(group);
  };
  sides(UiText::tr("Название элементов"), "RadioButton1", "RadioButton2", namesBelow_, namesAbove_);
  sides(UiText::tr("Пояснение элементов"), "RadioButton3", "RadioButton4", descriptionsBelow_,
        descriptionsAbove_);

  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(new QLabel(UiText::tr("Размер шрифта"), this));
  fontSize_ = new QComboBox(this);
  fontSize_->setObjectName(QStringLiteral("ComboBox1"));
  for (int points = kSmallestFont; points <= kLargestFont; ++points) {
    fontSize_->addItem(points == 6 ? UiText::tr("6 (рекомендуется)") : QString::number(points));
  }
  fontSize_->setCurrentIndex(main_.Labels().fontPoints - kSmallestFont);
  fontRow->addWidget(fontSize_);
  layout->addLayout(fontRow);

  auto* notes = new QLabel(
      UiText::tr("Сумматоры и блоки перемножения являются блоками, но подписать их нельзя\n"
                 "Настоятельно рекомендуется вводить комментарии в окончательном варианте "
                 "проекта"),
      this);
  notes->setWordWrap(true);
  layout->addWidget(notes);

  auto* buttons = new QHBoxLayout;
  update_ = new QPushButton(UiText::tr("Обновить"), this);
  update_->setObjectName(QStringLiteral("BitBtn1"));
  update_->setToolTip(
      UiText::tr("Нажмите эту кнопку если вы добавили новые блоки\nчтобы получить доступ к "
                 "редактированию\nнезакрывая при этом это окно"));
  auto* apply = new QPushButton(UiText::tr("Применить"), this);
  apply->setObjectName(QStringLiteral("Apply"));
  apply->setToolTip(UiText::tr(
      "Нажмите эту кнопку если вы хотите просмотреть\n сделанные изменения не закрывая это окно"));
  auto* exit = new QPushButton(UiText::tr("Выход"), this);
  exit->setObjectName(QStringLiteral("Exit"));
  exit->setToolTip(UiText::tr("Выйти и сохранить изменения"));
  for (QPushButton* b : {update_, apply, exit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  update_->hide();

  connect(apply, &QPushButton::clicked, this, &DescriptionsWindow::Apply);
  connect(exit, &QPushButton::clicked, this, [this] {
    Apply();
    close();
  });
  connect(update_, &QPushButton::clicked, this, &DescriptionsWindow::Update);
  connect(descriptionsShown_, &QCheckBox::clicked, this, [this](bool on) {
    SetMenuChecked("N25", on);
    ApplyLabelSettings();
  });
  connect(namesShown_, &QCheckBox::clicked, this, [this](bool on) {
    SetMenuChecked("N24", on);
    ApplyLabelSettings();
  });
  for (QRadioButton* r : {namesBelow_, namesAbove_, descriptionsBelow_, descriptionsAbove_}) {
    connect(r, &QRadioButton::toggled, this, [this] { ApplyLabelSettings(); });
  }
  connect(fontSize_, &QComboBox::currentIndexChanged, this, [this] { ApplyLabelSettings(); });
  // The menu items may change while the window is open; the check boxes follow them.
  connect(main_.Action(QStringLiteral("N25")), &QAction::toggled, descriptionsShown_,
          &QCheckBox::setChecked);
  connect(main_.Action(QStringLiteral("N24")), &QAction::toggled, namesShown_,
          &QCheckBox::setChecked);
}

void DescriptionsWindow::Refill() {
  const Scheme& scheme = main_.GetSession().scheme;
  const int count = scheme.BlockCount();
  table_->setRowCount(count);
  for (int k = 1; k <= count; ++k) {
    auto* number = new QTableWidgetItem(UiText::tr("Блок №%1").arg(k));
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    table_->setItem(k - 1, 0, number);
    table_->setItem(k - 1, 1,
                    new QTableWidgetItem(QString::fromStdString(
                        scheme.descriptions.at(static_cast<std::size_t>(k)))));
  }
}

void DescriptionsWindow::ClearTable() {
  table_->setRowCount(0);
}

void DescriptionsWindow::Apply() {
  Scheme& scheme = main_.GetSession().scheme;
  const int rows = std::min(table_->rowCount(), Scheme::kDescriptionCount - 1);
  for (int row = 0; row < rows; ++row) {
    const QTableWidgetItem* item = table_->item(row, 1);
    scheme.descriptions.at(static_cast<std::size_t>(row + 1)) =
        item != nullptr ? item->text().toStdString() : std::string();
  }
  if (rows > 0) scheme.saved = false;
  main_.Action(QStringLiteral("N7"))->trigger();
}

void DescriptionsWindow::Update() {
  if (main_.GetSession().scheme.BlockCount() == 0) {
    close();
    return;
  }
  Refill();
}

void DescriptionsWindow::SetUpdateOffered(bool offered) {
  update_->setVisible(offered);
}

void DescriptionsWindow::showEvent(QShowEvent* event) {
  descriptionsShown_->setChecked(main_.Labels().showDescriptions);
  namesShown_->setChecked(main_.Labels().showNames);
  update_->hide();
  if (main_.isMaximized()) {
    const QRect frame = main_.frameGeometry();
    const int statusTop = main_.Status().mapToGlobal(QPoint(0, 0)).y();
    move(frame.right() - frameGeometry().width() - kEdgeGap,
         statusTop - frameGeometry().height() - kEdgeGap);
  }
  QDialog::showEvent(event);
}

void DescriptionsWindow::ApplyLabelSettings() {
  LabelSettings& labels = main_.Labels();
  labels.showDescriptions = descriptionsShown_->isChecked();
  labels.showNames = namesShown_->isChecked();
  labels.namesAbove = namesAbove_->isChecked();
  labels.descriptionsAbove = descriptionsAbove_->isChecked();
  labels.fontPoints = fontSize_->currentIndex() + kSmallestFont;
  main_.Action(QStringLiteral("N7"))->trigger();
}

void DescriptionsWindow::SetMenuChecked(const char* name, bool on) {
  QAction* action = main_.Action(QString::fromLatin1(name));
  const QSignalBlocker quiet(action);
  action->setChecked(on);
}

DescriptionsWindow& InstallDescriptions(MainWindow& main, WindowSet& windows) {
  DescriptionsWindow* window = &windows.Descriptions();
  // "Обновить" is there for blocks added from the bank while the window is open.
  QObject::connect(main.Button(QStringLiteral("BankBtn")), &QAbstractButton::clicked, window,
                   [&main, window] { window->SetUpdateOffered(main.Bank().isVisible()); });
  return *window;
}

}  // namespace zarvex::app
