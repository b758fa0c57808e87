#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QPlainTextEdit;

namespace zarvex::app {

// Asks for a font starting from `current`; nullopt when the user cancels. The viewer's font
// dialog is one of these, so that tests can answer it without a modal dialog.
using FontChooser = std::function<std::optional<QFont>(const QFont& current, QWidget* parent)>;

// The desktop answer: QFontDialog.
std::optional<QFont> ChooseFontWithDialog(const QFont& current, QWidget* parent);

// A memo printed with a graph picture: the title pad (TFormTopComments, over the picture) and
// the comments pad (TFormTextPad, under it) are two of these.
class TextPadWindow : public QWidget {
  Q_OBJECT

 public:
  TextPadWindow(const QString& className, const QString& caption, QWidget* parent = nullptr);

  void SetFontChooser(FontChooser chooser);
  [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }
  [[nodiscard]] QString Text() const;
  [[nodiscard]] QFont TextFont() const;
  // "&Новый".
  void Clear();
  // "Шрифт": the memo's font, through the font chooser.
  void ChooseFont();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPlainTextEdit* memo_;
  FontChooser chooser_;
};

}  // namespace zarvex::app
