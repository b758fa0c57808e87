/*
 * Shows the method lists of a group and decides where the code of a chosen item goes. A click or
 * Enter ends in Choose, which answers the nested event loop of WaitForCode if one is running and
 * otherwise calls a service, with running_ set so that a second choice can't start meanwhile. Open
 * takes the main window's controls; CloseDown returns them at once or, through closePending_,
 * leaves that to Choose when its service is done. The widgets belong to their Qt parents, and the
 * maps only find them by area or name.
 */
#include "app/analysis/method_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/analysis/formula_view.h"
#include "app/lang/ui_text.h"
#include "core/analysis/coefficient_file.h"

namespace zarvex::app {
namespace {

constexpr int kFunctionWidth = 385;
constexpr int kFunctionHeight = 110;
// The lists start this far down, beside the function panel.
constexpr int kListsTop = 50;

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// A dialog of the main window, so it stays over it when the block's own dialogs give the focus
// back.
MethodWindow::MethodWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("TMethodForm"));
  setWindowTitle(QStringLiteral("Methods"));
  BuildWindow();
  resize(kWidth, kHeight);
}

MethodWindow::~MethodWindow() {
  if (loop_ != nullptr) loop_->quit();
}

void MethodWindow::BuildWindow() {
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  layout->addLayout(left, 1);

  auto* panel = new QFrame(this);
  panel_ = panel;
  panel->setObjectName(QStringLiteral("PanelFunc"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setMinimumSize(kFunctionWidth, kFunctionHeight);
  panel->setFixedHeight(kFunctionHeight);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(4, 2, 4, 2);
  title_ = new QLabel(QStringLiteral("Gear function"), panel);
  title_->setObjectName(QStringLiteral("LabelRF"));
  panelLayout->addWidget(title_);
  formula_ = new FormulaView(panel);
  panelLayout->addWidget(formula_, 1);
  left->addWidget(panel);

  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Registers each text area in memos_ as it is made. SetText, Text and Memo look areas up with
  // at(), which throws for one that was not created here.
  const auto memo = [this, &fixed](MethodArea area, const char* name) {
    auto* edit = new QPlainTextEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFont(fixed);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    memos_[area] = edit;
    return edit;
  };
  auto* coefficients = new QHBoxLayout;
  coefficients->addWidget(memo(MethodArea::kNumerator, "Memo1"), 1);
  coefficients->addWidget(memo(MethodArea::kDenominator, "Memo2"), 1);
  left->addLayout(coefficients, 2);
  left->addWidget(memo(MethodArea::kResult, "Memo3"), 3);

  auto* right = new QVBoxLayout;
  layout->addLayout(right);
  // The layout's top margin counts towards the distance: with a margin of 9, a spacing of 41 puts
  // the lists at 50.
  right->addSpacing(kListsTop - layout->contentsMargins().top());
  for (const MethodList& list : MethodLists())
    AddList(list, right);

  toolPanel_ = new QGroupBox(this);
  toolPanel_->setObjectName(QStringLiteral("Panel1"));
  auto* toolLayout = new QVBoxLayout(toolPanel_);
  // The captions must keep the order of the Tool enum, since OpenTool casts the button's index to
  // a Tool and SelectTool uses the Tool as an index. The macro only marks the texts for
  // translation; the lookup happens in UiText::tr.
  for (const char* caption :
       {QT_TRANSLATE_NOOP("ZARVEX", "Roots"), QT_TRANSLATE_NOOP("ZARVEX", "Functionals"),
        QT_TRANSLATE_NOOP("ZARVEX", "Regulators")}) {
    auto* radio = new QRadioButton(UiText::tr(caption), toolPanel_);
    // The size is read before the button is added, so the names run from RadioButton1 to
    // RadioButton3.
    radio->setObjectName(QStringLiteral("RadioButton%1").arg(tools_.size() + 1));
    toolLayout->addWidget(radio);
    tools_.push_back(radio);
  }
  // One button is checked from the start, so OpenTool has a selection without any click.
  tools_.front()->setChecked(true);
  auto* open = new QPushButton(UiText::tr("&Open"), toolPanel_);
  open->setObjectName(QStringLiteral("BitBtn1"));
  connect(open, &QPushButton::clicked, this, &MethodWindow::OpenTool);
  toolLayout->addWidget(open);
  toolPanel_->hide();
  right->addWidget(toolPanel_);

  right->addStretch(1);
  close_ = new QPushButton(UiText::tr("&Close"), this);
  close_->setObjectName(QStringLiteral("CloseBitBtn"));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  right->addWidget(close_);
}

// The list's name serves as object name and as key in lists_. eventFilter passes the object name
// to Choose, so the two must stay equal. The widget starts hidden, and Open or Choose shows it by
// name.
QListWidget* MethodWindow::AddList(const MethodList& list, QVBoxLayout* column) {
  auto* widget = new QListWidget(this);
  widget->setObjectName(Q(list.name));
  for (const MethodItem& item : list.items)
    widget->addItem(Q(item.text));
  // The item under the mouse is highlighted, so a click goes where the eye is.
  widget->setMouseTracking(true);
  connect(widget, &QListWidget::itemEntered, widget,
          [widget](QListWidgetItem* item) { widget->setCurrentItem(item); });
  // The click handler outlives this call, so it holds its own copy of the name.
  const std::string name(list.name);
  connect(widget, &QListWidget::itemClicked, this,
          [this, widget, name](QListWidgetItem* item) { Choose(name, widget->row(item)); });
  widget->installEventFilter(this);
  widget->hide();
  FitList(widget);
  column->addWidget(widget);
  lists_[name] = widget;
  return widget;
}

// Sizes the list to show its rows without scrolling, which is why both scroll bars can be off. The
// first row's height stands for the others: three rows of 18 pixels with a frame of 1 give 56. It
// has to run again whenever the items change.
void MethodWindow::FitList(QListWidget* list) const {
  const int frame = 2 * list->frameWidth();
  const int rows = std::max(list->count(), 1);
  list->setFixedHeight(list->sizeHintForRow(0) * rows + frame);
  list->setMinimumWidth(list->sizeHintForColumn(0) + frame + 8);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MethodWindow::Open(std::string_view group, bool synthesis) {
  group_ = std::string(group);
  synthesis_ = synthesis;
  // If the window is opened again while a choice is still running, a close noted earlier no longer
  // counts; otherwise Choose would give the main window its controls back under the open window.
  closePending_ = false;
  for (auto& [name, list] : lists_)
    list->hide();
  QListWidget* first = nullptr;
  for (const std::string_view name : ListsOfGroup(group)) {
    ShowList(name, true);
    if (first == nullptr) first = List(name);
  }
  toolPanel_->setVisible(synthesis);
  for (auto& [area, memo] : memos_)
    memo->clear();
  ReloadFormula();
  show();
  raise();
  activateWindow();
  // Done after show(), with the first row selected, so Enter works at once on the group's first
  // list.
  if (first != nullptr) {
    first->setCurrentRow(0);
    first->setFocus();
  }
  if (services_.enableMain) services_.enableMain(false);
}

void MethodWindow::SetText(MethodArea area, const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines)
    text.append(QString::fromStdString(line));
  memos_.at(area)->setPlainText(text.join(QLatin1Char('\n')));
}

QStringList MethodWindow::Text(MethodArea area) const {
  const QString text = memos_.at(area)->toPlainText();
  // Splitting an empty string would give one empty line, so an empty area is answered with no
  // lines.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QPlainTextEdit& MethodWindow::Memo(MethodArea area) const {
  return *memos_.at(area);
}

// With no service or an empty path the function is cleared, not left as it was. The panel sizes
// are put back as well, because ShowPicture may have enlarged them.
void MethodWindow::ReloadFormula() {
  const std::filesystem::path file =
      services_.coefficientFile ? services_.coefficientFile() : std::filesystem::path();
  formula_->SetFunction(file.empty() ? std::nullopt : ReadCoefficientFile(file));
  panel_->setFixedHeight(kFunctionHeight);
  panel_->setMinimumWidth(kFunctionWidth);
}

void MethodWindow::Refresh() {
  ReloadFormula();
  // A hidden window gets its formula updated but is not brought forward.
  if (!isVisible()) return;
  raise();
  activateWindow();
}

void MethodWindow::ShowPicture(const QImage& picture) {
  formula_->ShowPicture(picture);
  // Formulas are read at their own size: the panel grows to hold them (with its title) until
  // W(s) comes back.
  panel_->setFixedHeight(
      std::max(kFunctionHeight, picture.height() + title_->sizeHint().height() + 8));
  panel_->setMinimumWidth(std::max(kFunctionWidth, picture.width() + 12));
}

// Only the captions change. Choose still takes the code from the method list by row number, so new
// items must keep the old order, and a row beyond that list's items does nothing.
void MethodWindow::SetListItems(std::string_view list, const QStringList& items) {
  QListWidget* widget = List(list);
  if (widget == nullptr) return;
  widget->clear();
  widget->addItems(items);
  FitList(widget);
}

void MethodWindow::ShowList(std::string_view list, bool shown) {
  if (QListWidget* widget = List(list)) widget->setVisible(shown);
}

QListWidget* MethodWindow::List(std::string_view list) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  const auto it = lists_.find(list);
  return it == lists_.end() ? nullptr : it->second;
}

bool MethodWindow::ListShown(std::string_view list) const {
  const QListWidget* widget = List(list);
  // isHidden() tells whether the list itself was hidden. isVisible() would also be false whenever
  // the window is not on screen.
  return widget != nullptr && !widget->isHidden();
}

void MethodWindow::Choose(std::string_view list, int row) {
  const MethodList* found = FindMethodList(list);
  // Enter in a list without a current row arrives here as -1.
  if (found == nullptr || row < 0 || static_cast<std::size_t>(row) >= found->items.size()) return;
  const MethodItem& item = found->items[static_cast<std::size_t>(row)];
  // The dependent list and the picture come before the checks below, so they appear even when the
  // code goes to a waiting loop or the choice is then ignored.
  if (!item.opens.empty()) ShowList(item.opens, true);
  if (const auto picture = pictures_.find(item.code); picture != pictures_.end())
    ShowPicture(picture->second);
  // The wait is tested before running_, because a service called below may itself be sitting in
  // WaitForCode. With the order reversed, its codes would be refused as a second choice and the
  // wait could not be answered from the lists.
  if (loop_ != nullptr) {
    Deliver(item.code);
    return;
  }
  if (running_) return;
  running_ = true;
  if (item.criterion) {
    if (services_.runCriterion) services_.runCriterion(*item.criterion);
  } else if (services_.chooseCode) {
    services_.chooseCode(item.code);
  }
  running_ = false;
  // The window was closed while the service ran, so CloseDown left the controls to this point. The
  // exchange clears the flag, so they are given back once.
  if (std::exchange(closePending_, false) && services_.enableMain) services_.enableMain(true);
  // The viewer and the dialogs of the method hand the focus back here, for the next choice.
  if (isVisible()) activateWindow();
}

// Blocks the caller in a nested event loop while the window goes on handling input. loop_ points
// to a local object, so it is set only for the length of the wait.
int MethodWindow::WaitForCode() {
  if (!isVisible()) return method_code::kNoFurther;
  QEventLoop loop;
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
  loop_ = &loop;
  // Drops any earlier code, so that only a choice made during this wait can answer it.
  chosen_.reset();
  // Emitted with loop_ already set, so a connected slot may choose an item on the spot. quit() has
  // no effect on a loop that has not started, so chosen_ is tested before exec().
  Q_EMIT codeAwaited();
  if (!chosen_) loop.exec();
  loop_ = nullptr;
  // A loop that ended without a code, as when the application quits, counts as kNoFurther.
  return std::exchange(chosen_, std::nullopt).value_or(method_code::kNoFurther);
}

void MethodWindow::Deliver(int code) {
  chosen_ = code;
  if (loop_ != nullptr) loop_->quit();
}

void MethodWindow::SelectTool(Tool tool) {
  tools_.at(static_cast<std::size_t>(tool))->setChecked(true);
}

void MethodWindow::OpenTool() {
  for (std::size_t i = 0; i < tools_.size(); ++i) {
    if (tools_[i]->isChecked() && services_.openTool) {
      services_.openTool(static_cast<Tool>(i));
      return;
    }
  }
}

void MethodWindow::CloseDown() {
  if (loop_ != nullptr) Deliver(method_code::kNoFurther);
  for (auto& [name, list] : lists_)
    list->hide();
  toolPanel_->hide();
  group_ = " ";
  synthesis_ = false;
  // A running service may still depend on the main window being disabled, so its controls come
  // back only when Choose has finished.
  if (running_) {
    closePending_ = true;
  } else if (services_.enableMain) {
    services_.enableMain(true);
  }
}

void MethodWindow::closeEvent(QCloseEvent* event) {
  CloseDown();
  QWidget::closeEvent(event);
}

void MethodWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Esc ends a wait first; with nothing waiting it closes the window.
  if (loop_ != nullptr) {
    Deliver(method_code::kNoFurther);
  } else {
    close();
  }
}

bool MethodWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the list handle the event itself. Returning true for Enter consumes it,
  // so the key doesn't act a second time.
  if (event->type() != QEvent::KeyPress) return false;
  auto* list = qobject_cast<QListWidget*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (list == nullptr || !IsEnter(key->key())) return false;
  Choose(list->objectName().toStdString(), list->currentRow());
  return true;
}

}  // namespace zarvex::app
