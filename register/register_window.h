#pragma once

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "register/pictures.h"
#include "register/register_run.h"
#include "register/startup.h"
#include "register/xdg_dirs.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zarvex::registration {

class ColorButton;
class FramedProgressBar;

struct WindowSetup {
  Mode mode = Mode::kInteractive;
  QString current_folder;  // where the main program is looked for
  XdgDirs xdg;
  bool run_database_tools = true;
};

// The utility's one window. Sizes are of the client area; the controls sit at fixed places, so
// that the shorter height hides the group of options below the buttons.
class RegisterWindow : public QWidget, public RunView {
  Q_OBJECT

 public:
  static constexpr int kWidth = 320;
  static constexpr int kShortHeight = 170;
  static constexpr int kTallHeight = 320;
  static constexpr int kCloseDelayMs = 2000;
  static constexpr int kActivationPauseMs = 500;

  explicit RegisterWindow(WindowSetup setup, QWidget* parent = nullptr);

  // The checks and the form of the window for the mode; false after the error message when the
  // main program is missing, and then the program ends.
  bool Initialize();
  // Starts an unattended run; called once the window is first shown.
  void Activate();

  // Tests wait for nothing.
  void SetPauseFunction(std::function<void(int)> pause) { pause_ = std::move(pause); }
  [[nodiscard]] const QTimer& CloseTimer() const { return close_timer_; }

  void ShowRunForm(const QString& status) override;
  void SetProgress(int percent) override;
  void Pause(int ms) override;
  void Warn(const QString& caption, const QString& text) override;
  void ShowFinished(const QString& first_line, const QString& second_line) override;

 signals:
  void TerminateRequested();

 protected:
  virtual void ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void SetClientSize(int width, int height);
  void SetBackground(const QColor& color);
  void HideChoices();
  void OnRegisterClicked();

  WindowSetup setup_;
  Pictures pictures_;
  std::function<void(int)> pause_;
  QTimer close_timer_;
  bool activation_scheduled_ = false;
  bool running_ = false;

  QGroupBox* kind_group_ = nullptr;
  QRadioButton* automatic_ = nullptr;
  QRadioButton* selective_ = nullptr;
  QRadioButton* removal_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* status_second_line_ = nullptr;
  QGroupBox* options_group_ = nullptr;
  QLabel* scheme_picture_ = nullptr;
  QLabel* graph_picture_ = nullptr;
  QCheckBox* scheme_icon_ = nullptr;
  QCheckBox* graph_icon_ = nullptr;
  QCheckBox* open_schemes_ = nullptr;
  ColorButton* register_button_ = nullptr;
  ColorButton* cancel_button_ = nullptr;
  FramedProgressBar* progress_ = nullptr;
};

}  // namespace zarvex::registration
