#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace zarvex::app {

class MainWindow;

// The speed bar above the drawing area: flat buttons in groups separated by bevels, each
// connected to its command of the main window. Edit and Run exclude each other; Bank and the
// advanced editor stay down until pressed again.
class SpeedBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 32;

  explicit SpeedBar(MainWindow& window, QWidget* parent = nullptr);

  // The button of a name ("NewBtn", "EditBtn", ..., "editor", "SpeedButton1", "ExitBtn").
  [[nodiscard]] QToolButton* Button(const QString& name) const;
  // A hint as "short|long": the short part is the tool tip, the long one the status hint.
  void SetHint(const QString& name, const QString& hint);
  // Shows or hides the tool tips of every button.
  void SetHintsShown(bool shown);
  [[nodiscard]] bool HintsShown() const { return hintsShown_; }

 private:
  // A button with its command (none for those another part connects).
  QToolButton* Add(const char* name, const QString& hint, MainWindow& window,
                   void (*run)(MainWindow& window, bool checked));

  QHash<QString, QToolButton*> buttons_;
  QHash<QString, QString> hints_;
  QButtonGroup* editRun_;
  bool hintsShown_ = true;
};

}  // namespace zarvex::app
