#pragma once

#include <QDialog>

namespace zarvex::app {

// A window of the program whose contents come with a later version: it has its caption and says
// so when shown.
class PlaceholderWindow : public QDialog {
  Q_OBJECT

 public:
  PlaceholderWindow(const QString& className, const QString& caption, QWidget* parent = nullptr);
};

}  // namespace zarvex::app
