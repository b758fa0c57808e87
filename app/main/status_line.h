#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;

namespace zarvex::app {

// The status bar: the scheme mode on the left, messages and hints in the middle, the clock on
// the right.
class StatusLine : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMessageMilliseconds = 2000;

  explicit StatusLine(QWidget* parent = nullptr);

  void SetMode(const QString& mode);
  [[nodiscard]] QString Mode() const;

  // A message that stays two seconds. The message timer alternates: a second message while one
  // is shown clears the panel instead, and the timer's end clears it too.
  void ShowStatus(const QString& text);
  [[nodiscard]] bool MessageShown() const { return messageOn_; }
  // A hint of the control under the mouse, in aqua. While a message is shown the hint waits for
  // its end: a command run from a menu has its answer read, not wiped out by the hint of the
  // button that happens to lie under the closing menu.
  void ShowHint(const QString& hint);
  // The name of the bank block under the mouse, in aqua and larger.
  void ShowBlockName(const QString& name);
  // Plain text, or nothing, in the message panel ("Printing...").
  void SetInfo(const QString& text);
  [[nodiscard]] QString Info() const;
  [[nodiscard]] const QLabel& InfoPanel() const { return *info_; }

  void SetTime(const QString& text);
  [[nodiscard]] QString Time() const;

 private:
  void StyleInfo(int points, bool bold, const QColor& colour);

  QLabel* count_;
  QLabel* info_;
  QLabel* time_;
  QTimer messageTimer_;
  bool messageOn_ = false;
  std::optional<QString> pendingHint_;
};

}  // namespace zarvex::app
