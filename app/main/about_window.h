#pragma once

#include <QDialog>

class QLabel;

namespace zarvex::app {

// "O...": the picture of the program, its contributors and its versions, on three pages.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

 protected:
  // The version line carries the number, so a new language writes it anew.
  void changeEvent(QEvent* event) override;

 private:
  void ShowVersion();

  QLabel* versions_ = nullptr;
};

}  // namespace zarvex::app
