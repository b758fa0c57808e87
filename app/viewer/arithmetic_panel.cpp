/*
 * Offers a row of two slot boxes, an operation box and a button for combining two curves. The
 * widget keeps no separate copy of the choice: the getters derive slots and operation from the
 * boxes' current indexes, and Choose works by setting those indexes. A press of the button is
 * passed on as a signal without data, so the listener has to read the getters when it arrives.
 */
#include "app/viewer/arithmetic_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/editor/palette.h"
#include "core/graphs/curve_slots.h"

namespace zarvex::app {
namespace {

// The operation box is filled in this order, so an index in the box is also an index here;
// Operation and Choose both rely on that.
constexpr CurveOperation kOperations[] = {CurveOperation::kAdd, CurveOperation::kSubtract,
                                          CurveOperation::kMultiply, CurveOperation::kDivide};

// Items "1" to "5" painted in their slots' colours, on black like the picture.
QComboBox* SlotSelector(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (int slot = 1; slot <= CurveSlots::kCount; ++slot) {
    box->addItem(QString::number(slot));
    // Slots count from 1 and items from 0: slot 3 is item 2.
    const int i = slot - 1;
    box->setItemData(i, PaletteColour(SlotColour(slot)), Qt::ForegroundRole);
    box->setItemData(i, QColor(Qt::black), Qt::BackgroundRole);
  }
  return box;
}

}  // namespace

ArithmeticPanel::ArithmeticPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ArithmeticPanel"));
  first_ = SlotSelector(QStringLiteral("ComboBoxA"), this);
  second_ = SlotSelector(QStringLiteral("ComboBoxB"), this);
  operation_ = new QComboBox(this);
  operation_->setObjectName(QStringLiteral("ComboBoxSign"));
  for (CurveOperation op : kOperations)
    operation_->addItem(QString(QChar::fromLatin1(OperationSign(op))));
  solve_ = new QPushButton(QStringLiteral("&Solve"), this);
  solve_->setObjectName(QStringLiteral("SolveArithmetic"));
  connect(solve_, &QPushButton::clicked, this, &ArithmeticPanel::solveRequested);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(first_);
  layout->addWidget(operation_);
  layout->addWidget(second_);
  layout->addWidget(solve_);
  layout->addStretch(1);
  // Comes last because an index can be selected once the boxes have their items.
  Choose(1, CurveOperation::kAdd, 2);
}

int ArithmeticPanel::FirstSlot() const {
  return first_->currentIndex() + 1;
}

int ArithmeticPanel::SecondSlot() const {
  return second_->currentIndex() + 1;
}

CurveOperation ArithmeticPanel::Operation() const {
  // A box without a selection reports -1; it is raised to 0, which reads as addition, instead of
  // indexing before the array.
  return kOperations[std::max(0, operation_->currentIndex())];
}

void ArithmeticPanel::Choose(int first, CurveOperation operation, int second) {
  first_->setCurrentIndex(first - 1);
  second_->setCurrentIndex(second - 1);
  for (int i = 0; i < static_cast<int>(std::size(kOperations)); ++i) {
    // An operation that is not in the array leaves the box as it was.
    if (kOperations[i] == operation) operation_->setCurrentIndex(i);
  }
}

bool ArithmeticPanel::SelectorFocused() const {
  return first_->hasFocus() || second_->hasFocus() || operation_->hasFocus();
}

}  // namespace zarvex::app
