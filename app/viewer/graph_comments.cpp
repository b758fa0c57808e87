/*
 * Puts movable text labels on another widget, the picture, and edits the selected one from a
 * panel. The labels are children of the picture marked with a property, and that mark, not a list,
 * is how they are found again for printing, clamping and deletion. An event filter on each label
 * selects and drags it, and one on the picture reacts to its resizing. Whatever changes a label's
 * size or place ends in KeepInside, which holds it within the picture.
 */
#include "app/viewer/graph_comments.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "app/editor/palette.h"
#include "app/lang/ui_text.h"

namespace zarvex::app {
namespace {

constexpr int kLabelColour = 10;  // lime
constexpr int kLabelPoints = 8;
const QPoint kFirstPlace(30, 30);
// Tells comment labels from other QLabel children the picture may have.
const char* const kCommentProperty = "graphComment";

// "MS Sans Serif" is not on Linux: the application's own sans-serif at its size, bold.
QFont FirstLabelFont() {
  QFont font = QApplication::font();
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(kLabelPoints);
  font.setBold(true);
  return font;
}

}  // namespace

GraphComments::GraphComments(QWidget& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), font_(FirstLabelFont()) {
  setObjectName(QStringLiteral("CommentsPanel"));
  // A picture made smaller (the panel itself takes room from it) pulls its labels back in.
  picture_.installEventFilter(this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("CommentEdit"));
  // textEdited is emitted for typing but not for setText, so Select can fill the box without
  // writing back into a label.
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (selected_ == nullptr) return;
    selected_->setText(text);
    // The size is adjusted before the clamp, because KeepInside measures the label; longer text
    // may have pushed it over the edge.
    selected_->adjustSize();
    KeepInside(*selected_, selected_->pos());
  });
  auto button = [this](const char* name, const QString& text, auto slot) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // A click on a button leaves the keyboard focus where it was, for instance in the edit box.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit_, 1);
  // The names are those the language tables translate.
  layout->addWidget(button("CreateSpBtn", QStringLiteral("C&reate"), [this] { Create(); }));
  layout->addWidget(
      button("DestroySpBtn", QStringLiteral("Des&troy"), [this] { DestroySelected(); }));
  layout->addWidget(button("Font1", QStringLiteral("Fo&nt"), [this] { ChooseFontOfSelected(); }));
  layout->addWidget(
      button("Title1", QStringLiteral("&Title"), [this] { Q_EMIT titleRequested(); }));
  layout->addWidget(button("Text1", QStringLiteral("&Main Comments"),
                           [this] { Q_EMIT mainCommentsRequested(); }));
}

void GraphComments::SetFontChooser(std::function<std::optional<QFont>(const QFont&)> chooser) {
  chooser_ = std::move(chooser);
}

QLabel* GraphComments::Create() {
  // Counts labels created, not labels present: after three are created and two destroyed, the next
  // is number 4, so names do not repeat until DeleteAll.
  ++created_;
  auto* label = new QLabel(UiText::tr("Комментарий %1").arg(created_), &picture_);
  label->setObjectName(QStringLiteral("Label%1").arg(created_));
  label->setProperty(kCommentProperty, true);
  label->setAutoFillBackground(false);
  label->setFont(font_);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, PaletteColour(kLabelColour));
  label->setPalette(palette);
  label->adjustSize();
  label->installEventFilter(this);
  KeepInside(*label, kFirstPlace);
  // A child added to a widget that is already visible stays hidden until it is shown.
  label->show();
  Select(label);
  return label;
}

void GraphComments::Select(QLabel* label) {
  selected_ = label;
  edit_->setText(label != nullptr ? label->text() : QString());
}

void GraphComments::DestroySelected() {
  if (selected_ == nullptr) return;
  // Kept in a local because Select(nullptr) clears selected_ and the edit box before the label
  // goes.
  QLabel* label = selected_;
  Select(nullptr);
  delete label;
}

void GraphComments::ChooseFontOfSelected() {
  if (!chooser_) return;
  // With no label selected the chooser starts from the font for new labels. An empty result
  // changes nothing.
  const std::optional<QFont> font = chooser_(selected_ != nullptr ? selected_->font() : font_);
  if (!font) return;
  // The dialog keeps its choice: the next label is created in it too.
  font_ = *font;
  if (selected_ == nullptr) return;
  selected_->setFont(font_);
  selected_->adjustSize();
  KeepInside(*selected_, selected_->pos());
}

void GraphComments::DeleteAll() {
  Select(nullptr);
  dragged_ = nullptr;
  qDeleteAll(Labels());
  // Numbering starts at 1 again for the next view.
  created_ = 0;
}

QList<QLabel*> GraphComments::Labels() const {
  QList<QLabel*> labels;
  for (QLabel* label : picture_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->property(kCommentProperty).toBool()) labels.append(label);
  }
  return labels;
}

bool GraphComments::TakesKeys(const QWidget* target) const {
  return target == edit_ || edit_->hasFocus();
}

std::vector<PrintedLabel> GraphComments::Printed() const {
  std::vector<PrintedLabel> printed;
  for (const QLabel* label : Labels())
    printed.push_back({label->text(), label->pos(), label->font()});
  return printed;
}

void GraphComments::KeepInside(QLabel& label, QPoint wanted) const {
  // The upper bound is held at 0 or more, as std::clamp needs an ordered range: in a picture 300
  // wide a label of 80 may reach x = 220, and one of 350 is put at 0.
  const int x = std::clamp(wanted.x(), 0, std::max(0, picture_.width() - label.width()));
  const int y = std::clamp(wanted.y(), 0, std::max(0, picture_.height() - label.height()));
  label.move(x, y);
}

bool GraphComments::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &picture_) {
    if (event->type() == QEvent::Resize) {
      for (QLabel* label : Labels())
        KeepInside(*label, label->pos());
    }
    // The resize is only watched here; the picture must still receive it.
    return false;
  }
  auto* label = qobject_cast<QLabel*>(watched);
  if (label == nullptr || !label->property(kCommentProperty).toBool())
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      Select(label);
      dragged_ = label;
      // Remembered in the label's own pixels, so the label does not jump to put its corner under
      // the pointer.
      grip_ = mouse->position().toPoint();
      Q_EMIT labelPressed();
      return true;
    }
    case QEvent::MouseMove: {
      // Moves without a left press on this same label are passed on.
      if (dragged_ != label) return false;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A label at x = 100 gripped at 5, with the pointer now at 12 inside it, goes to 100 + 12 -
      // 5 = 107.
      KeepInside(*label, label->mapToParent(mouse->position().toPoint()) - grip_);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (dragged_ != label) return false;
      dragged_ = nullptr;
      return true;
    default:
      return false;
  }
}

}  // namespace zarvex::app
