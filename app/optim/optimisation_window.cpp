/*
 * Builds the optimisation window and drives one search at a time from it. The radio buttons report
 * to form_, which decides the shown method, whether methods can be chosen and whether the user
 * page appears; ShowForm copies those answers back to the widgets. Button3Click gathers the
 * choices of form_ and the formula text into state_, beside the block set by OpenFor, hands it to
 * RunOptimisation and then shows the formula error left there. running_ marks the span of that
 * call and changes what Esc, Cancel and Optimize do.
 */
#include "app/optim/optimisation_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"
#include "app/port/pending_key.h"
#include "core/analysis/varied_characteristic.h"
#include "core/optim/run_optimisation.h"
#include "core/optim/user_formula.h"
#include "core/session/session.h"
#include "core/text/number_format.h"
#include "optim_formula/muparser_formula.h"

namespace zarvex::app {
namespace {

constexpr int kClientWidth = 319;
constexpr int kClientHeight = 171;
constexpr int kGridRowHeight = 18;
constexpr int kVarColumnWidth = 64;
constexpr int kParameterColumnWidth = 113;
constexpr int kValueDigits = 9;

// A caption's position is the number given to form_, so the order here must match the criterion
// and method numbers used there. The macro only marks the text for translation; RadioGroup looks
// it up when it builds the buttons.
const char* const kCriteria[] = {QT_TRANSLATE_NOOP("ZARVEX", "Integral(e^2)"),
                                 QT_TRANSLATE_NOOP("ZARVEX", "Int(e^2+tau^2*(de/dt)^2)"),
                                 QT_TRANSLATE_NOOP("ZARVEX", "Maximum"),
                                 QT_TRANSLATE_NOOP("ZARVEX", "T1max(c)"),
                                 QT_TRANSLATE_NOOP("ZARVEX", "Integral(x^2)"),
                                 QT_TRANSLATE_NOOP("ZARVEX", "User Criterion")};
const char* const kMethods[] = {
    QT_TRANSLATE_NOOP("ZARVEX", "Poisk &2"),    QT_TRANSLATE_NOOP("ZARVEX", "Poisk &4"),
    QT_TRANSLATE_NOOP("ZARVEX", "&Nelder-Mid"), QT_TRANSLATE_NOOP("ZARVEX", "&Huk-Jivs"),
    QT_TRANSLATE_NOOP("ZARVEX", "&Gradient"),   QT_TRANSLATE_NOOP("ZARVEX", "Coordinate &Down")};

// Each button gets its array index as id, so the third item reports 2 when clicked. The array
// needs at least count entries.
QGroupBox* RadioGroup(const QString& caption, const char* const* items, int count,
                      QButtonGroup* group, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < count; ++i) {
    auto* radio = new QRadioButton(UiText::tr(items[i]), box);
    group->addButton(radio, i);
    layout->addWidget(radio);
  }
  return box;
}

}  // namespace

OptimisationWindow::OptimisationWindow(Session& session, PendingKey& keys, QWidget* parent)
    : QDialog(parent),
      session_(session),
      keys_(keys),
      formula_(std::make_unique<MuparserFormula>()) {
  setObjectName(QStringLiteral("TOptimizationForm"));
  setWindowTitle(QStringLiteral("Optimization"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
  setModal(false);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("OptimPageControl"));

  auto* criteriaPage = new QWidget(pages_);
  criteriaPage->setObjectName(QStringLiteral("TabSheet1"));
  auto* criteriaLayout = new QHBoxLayout(criteriaPage);
  criteria_ = new QButtonGroup(this);
  QGroupBox* criterionBox = RadioGroup(UiText::tr("С&riteria"), kCriteria, kDialogCriterionCount,
                                       criteria_, criteriaPage);
  criterionBox->setObjectName(QStringLiteral("CriterionRadioGroup"));
  methods_ = new QButtonGroup(this);
  methodBox_ =
      RadioGroup(UiText::tr("&Method"), kMethods, kSearchMethodCount, methods_, criteriaPage);
  methodBox_->setObjectName(QStringLiteral("MethodRadioGroup"));
  criteriaLayout->addWidget(criterionBox);
  criteriaLayout->addWidget(methodBox_);
  pages_->addTab(criteriaPage, UiText::tr("Criteria"));

  auto* userPage = new QWidget(pages_);
  userPage->setObjectName(QStringLiteral("TabSheet2"));
  auto* userLayout = new QVBoxLayout(userPage);
  userFunc_ = new QLineEdit(QString::fromStdString(state_.formula), userPage);
  userFunc_->setObjectName(QStringLiteral("UserFuncEdit"));
  userGrid_ = new QTableWidget(1, 2, userPage);
  userGrid_->setObjectName(QStringLiteral("UserFuncStringGrid"));
  userGrid_->horizontalHeader()->hide();
  userGrid_->verticalHeader()->hide();
  userGrid_->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  userGrid_->setColumnWidth(0, kVarColumnWidth);
  userGrid_->setColumnWidth(1, kParameterColumnWidth);
  userGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  userError_ = new QLineEdit(QString::fromStdString(state_.formulaError), userPage);
  userError_->setObjectName(QStringLiteral("UserFuncErrorEdit"));
  userError_->setReadOnly(true);
  userLayout->addWidget(userFunc_);
  userLayout->addWidget(userGrid_);
  userLayout->addWidget(userError_);
  pages_->addTab(userPage, UiText::tr("User Criterion"));

  progress_ = new QLabel(this);
  progress_->setObjectName(QStringLiteral("ProgressLabel"));
  optimize_ = new QPushButton(UiText::tr("&Optimize"), this);
  optimize_->setObjectName(QStringLiteral("Button3"));
  optimize_->setDefault(true);
  cancel_ = new QPushButton(UiText::tr("&Cancel"), this);
  cancel_->setObjectName(QStringLiteral("Button4"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(progress_, 1);
  buttons->addWidget(optimize_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttons);
  resize(kClientWidth, kClientHeight);

  // A check set from code does not emit idClicked, so this only marks the button; form_ is first
  // consulted by ShowForm below.
  criteria_->button(0)->setChecked(true);
  methods_->setExclusive(true);
  connect(criteria_, &QButtonGroup::idClicked, this,
          [this](int id) { CriterionRadioGroupClick(id); });
  connect(methods_, &QButtonGroup::idClicked, this, [this](int id) { MethodRadioGroupClick(id); });
  connect(optimize_, &QPushButton::clicked, this, [this] { Button3Click(); });
  // Cancel does nothing during a run, while RunOptimisation still uses this window's state_ and
  // progress label; stopping is left to Esc.
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!running_) close();
  });
  ShowForm();
}

OptimisationWindow::~OptimisationWindow() = default;

// If the window is already visible, show() brings no new show event, so the page and criterion
// stay as they are and only the block changes.
void OptimisationWindow::OpenFor(int criterionBlock) {
  state_.criterionBlock = criterionBlock;
  show();
  raise();
  activateWindow();
}

void OptimisationWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  pages_->setCurrentIndex(0);
  // Choosing the current criterion again refreshes the form. With the user page visible it also
  // rereads the varied parameters, which may have changed since the window was last open.
  CriterionRadioGroupClick(form_.Criterion());
}

void OptimisationWindow::keyPressEvent(QKeyEvent* event) {
  // Esc stops a run; between runs it closes the form as Cancel does.
  if (event->key() == Qt::Key_Escape && running_) {
    // Left as a pending key instead of going to QDialog, whose Esc handling would close the window
    // in the middle of a run.
    keys_.Set(key::kEscape);
    return;
  }
  QDialog::keyPressEvent(event);
}

void OptimisationWindow::CriterionRadioGroupClick(int index) {
  form_.ChooseCriterion(index);
  ShowForm();
  if (form_.UserPageVisible()) FillUserGrid();
}

void OptimisationWindow::MethodRadioGroupClick(int index) {
  form_.ChooseMethod(index);
}

void OptimisationWindow::ShowForm() {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
  // marks are set. If ShownMethod matches no id, all the buttons end up unchecked.
  methods_->setExclusive(false);
  for (QAbstractButton* b : methods_->buttons())
    b->setChecked(methods_->id(b) == form_.ShownMethod());
  methods_->setExclusive(true);
  methodBox_->setEnabled(form_.MethodEnabled());
  pages_->setTabVisible(1, form_.UserPageVisible());
}

void OptimisationWindow::FillUserGrid() {
  const VariedParameterList list =
      CollectVariedParameters(session_.scheme, VariedParameterList::kCapacity);
  const auto rows = UserCriterionRows(VariedNames(list));
  // The row count comes before the items, because setItem ignores a row outside the table; a
  // shorter list also drops the surplus old rows. The table owns the new items and deletes those
  // they replace.
  userGrid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& [letter, name] = rows[static_cast<std::size_t>(r)];
    userGrid_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(letter)));
    userGrid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(name)));
  }
}

void OptimisationWindow::ShowProgress(int evaluations, std::optional<long double> best) {
  QString text = QStringLiteral("Evaluations: %1").arg(evaluations);
  // Tests whether a best value exists, not what it is, so a best of 0 is shown while the start of
  // a run shows only the count.
  if (best) {
    text += QStringLiteral("   Best: %1")
                .arg(QString::fromStdString(FormatGeneral(*best, kValueDigits)));
  }
  progress_->setText(text);
}

void OptimisationWindow::Button3Click() {
  if (running_) return;
  state_.criterion = form_.Criterion();
  state_.method = form_.RunMethod();
  state_.formula = userFunc_->text().toStdString();
  running_ = true;
  optimize_->setEnabled(false);
  // Done before the run begins, with the result dropped: an Esc set from here on is meant for this
  // run.
  keys_.Take();
  OptimisationRun run;
  run.formula = formula_.get();
  run.progress = [this](int evaluations, std::optional<long double> best) {
    ShowProgress(evaluations, best);
  };
  ShowProgress(0, std::nullopt);
  // The search is over when this call returns, so the lines below can read formulaError and enable
  // the button again.
  RunOptimisation(session_, state_, run);
  userError_->setText(QString::fromStdString(state_.formulaError));
  running_ = false;
  optimize_->setEnabled(true);
}

}  // namespace zarvex::app
