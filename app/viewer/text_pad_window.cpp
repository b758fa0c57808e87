/*
 * A small text editor window with one button to empty it and one to change its font. The font
 * question goes through a replaceable function, chooser_, which starts out as the Qt dialog.
 * Escape closes the pad by two routes: eventFilter catches it in the memo, and keyPressEvent gets
 * it when the focus is elsewhere in the window.
 */
#include "app/viewer/text_pad_window.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"
#include "app/main/window_set.h"

namespace zarvex::app {

// QFontDialog returns a font even after a cancel, so only the accepted flag tells the two outcomes
// apart.
std::optional<QFont> ChooseFontWithDialog(const QFont& current, QWidget* parent) {
  bool accepted = false;
  const QFont font = QFontDialog::getFont(&accepted, current, parent);
  if (!accepted) return std::nullopt;
  return font;
}

TextPadWindow::TextPadWindow(const QString& className, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window), chooser_(ChooseFontWithDialog) {
  setObjectName(className);
  setWindowTitle(caption);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  // The memo would keep Esc to itself; the pad closes on it wherever the focus is.
  memo_->installEventFilter(this);
  auto* clear = new QPushButton(UiText::tr("&Новый"), this);
  clear->setObjectName(QStringLiteral("NewPadBtn"));
  connect(clear, &QPushButton::clicked, this, &TextPadWindow::Clear);
  auto* font = new QPushButton(UiText::tr("Шрифт"), this);
  font->setObjectName(QStringLiteral("FontPadBtn"));
  connect(font, &QPushButton::clicked, this, &TextPadWindow::ChooseFont);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear);
  buttons->addWidget(font);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memo_, 1);
  layout->addLayout(buttons);
  resize(420, 220);
}

// An empty chooser brings the dialog back, so chooser_ can be called without a check; calling an
// empty std::function would throw.
void TextPadWindow::SetFontChooser(FontChooser chooser) {
  chooser_ = chooser ? std::move(chooser) : FontChooser(ChooseFontWithDialog);
}

QString TextPadWindow::Text() const {
  return memo_->toPlainText();
}

QFont TextPadWindow::TextFont() const {
  return memo_->font();
}

void TextPadWindow::Clear() {
  memo_->clear();
}

// The font applies to the whole memo, and a cancelled choice leaves it as it was.
void TextPadWindow::ChooseFont() {
  if (const std::optional<QFont> font = chooser_(memo_->font(), this)) memo_->setFont(*font);
}

bool TextPadWindow::eventFilter(QObject* watched, QEvent* event) {
  // The event type is tested before the cast, since only a key event may be read as QKeyEvent.
  // Returning true keeps the key from the memo.
  if (watched == memo_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TextPadWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zarvex::app
