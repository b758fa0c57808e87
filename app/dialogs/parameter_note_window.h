#pragma once

#include <QDialog>

namespace zarvex::app {

// TAbout3: the reminder that a parameter may be typed in units of pi. It is a note, not a
// question, so any key sends it away.
class ParameterNoteWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ParameterNoteWindow(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zarvex::app
