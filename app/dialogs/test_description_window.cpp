/*
 * Shows one description text in a top-level window, as a word-wrapped label under a close button.
 * Present swaps the text and puts the window back at its fixed place and size but does not show
 * it, which is left to the caller. Both Present and resizeEvent fit the label through PlaceLabel.
 */
#include "app/dialogs/test_description_window.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "app/lang/ui_text.h"

namespace zarvex::app {
namespace {

constexpr int kMargin = 8;
constexpr int kButtonSize = 25;
constexpr int kLabelLeft = 16;
// The label starts below the button with a margin above and below it: 8 + 25 + 8 = 41.
constexpr int kLabelTop = kMargin + kButtonSize + kMargin;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TestDescriptionWindow::TestDescriptionWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("THintForm"));
  setWindowTitle(Q(DescriptionWindow::kCaption));
  close_ = new QToolButton(this);
  close_->setObjectName(QStringLiteral("SpeedButton1"));
  close_->setAutoRaise(true);
  close_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  close_->setToolTip(UiText::tr("Закрыть"));
  close_->setGeometry(kMargin, kMargin, kButtonSize, kButtonSize);
  connect(close_, &QToolButton::clicked, this, &QWidget::close);
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("Label1"));
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  resize(DescriptionWindow::kWidth, DescriptionWindow::kHeight);
  PlaceLabel(size());
}

void TestDescriptionWindow::Present(const DescriptionWindow& description) {
  // A maximized or minimized window has to become normal first, so that the place and size set
  // next are the ones it takes.
  setWindowState(Qt::WindowNoState);
  move(DescriptionWindow::kLeft, DescriptionWindow::kTop);
  resize(DescriptionWindow::kWidth, DescriptionWindow::kHeight);
  label_->setText(Q(description.label));
  // A hidden window gets its resize event only when shown.
  PlaceLabel(size());
}

void TestDescriptionWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceLabel(event->size());
}

void TestDescriptionWindow::PlaceLabel(QSize window) {
  // The label keeps its margin to the right edge whatever size the user gives the window.
  const int width = DescriptionWindow::LabelWidth(window.width());
  // A window 100 high leaves 100 - 41 - 8 = 51 for the label; below 49 the result would be
  // negative, so it is held at 0.
  label_->setGeometry(kLabelLeft, kLabelTop, std::max(width, 0),
                      std::max(window.height() - kLabelTop - kMargin, 0));
}

}  // namespace zarvex::app
