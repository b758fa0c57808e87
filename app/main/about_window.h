#pragma once

#include <QDialog>

namespace zarvex::app {

// "O...": the picture of the program, its contributors and its versions, on three pages.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace zarvex::app
