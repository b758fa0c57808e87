#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zarvex::app {

// The message boxes and questions of the program. The tests answer them without a screen.
class Prompts {
 public:
  Prompts() = default;
  Prompts(const Prompts&) = delete;
  Prompts& operator=(const Prompts&) = delete;
  virtual ~Prompts() = default;

  virtual void Message(QMessageBox::Icon icon, const QString& caption, const QString& text) = 0;
  // A question with the given buttons; the button pressed (Cancel when the box is closed).
  virtual QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& caption,
                                          const QString& text,
                                          QMessageBox::StandardButtons buttons) = 0;
};

// Modal message boxes over the window that asked (the parent when none is active).
class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Message(QMessageBox::Icon icon, const QString& caption, const QString& text) override;
  QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& caption,
                                  const QString& text,
                                  QMessageBox::StandardButtons buttons) override;

 private:
  QWidget* parent_;
};

}  // namespace zarvex::app
