/*
 * Lets the user choose a kind of registration and performs it, acting as the view of its own
 * RegisterRun. Initialize must come before the window is shown: it can refuse to start, and it
 * sets the size and form for the mode. The first showEvent schedules Activate, which in the
 * unattended modes clicks the same button a user would, so every run starts in OnRegisterClicked.
 * The run calls back into ShowRunForm, SetProgress and Pause, and ShowFinished starts the timer
 * that emits TerminateRequested; the window does not close itself.
 */
#include "register/register_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <utility>

#include "register/color_button.h"
#include "register/desktop_integration.h"
#include "register/framed_progress_bar.h"
#include "register/key_store.h"
#include "register/pause.h"
#include "register/silent_run.h"
#include "register/texts.h"

namespace zarvex::registration {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kAqua(0, 255, 255);
const QColor kWhite(255, 255, 255);

// Only the size at construction; Initialize replaces it with 320 by 170.
constexpr int kCreatedWidth = 322;
constexpr int kCreatedHeight = 323;
constexpr int kStatusHeight = 16;

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

// The flags leave a title bar without the usual system buttons, so the ways out offered here are
// the cancel button and the closing timer. The pictures are drawn once and serve both the labels
// and the run. In the lambda the qualified name reaches the free function, since plain Pause would
// name the member.
RegisterWindow::RegisterWindow(WindowSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      setup_(std::move(setup)),
      pictures_(Pictures::Draw()),
      pause_([](int ms) { registration::Pause(ms); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(texts::Shown(texts::kWindowCaption));
  SetBackground(kWhite);
  SetClientSize(kCreatedWidth, kCreatedHeight);
  CreateControls();

  close_timer_.setInterval(kCloseDelayMs);
  close_timer_.setSingleShot(true);
  connect(&close_timer_, &QTimer::timeout, this, &RegisterWindow::TerminateRequested);
}

// Places everything at fixed coordinates that depend on the two window heights. The options group
// starts at y 172, just below the short height of 170, and ends at 312, inside the tall height of
// 320. The progress bar lies over the buttons' row (124 to 146 within 120 to 150), so the two must
// not be visible together. The parent widgets own the controls.
void RegisterWindow::CreateControls() {
  kind_group_ = new QGroupBox(texts::Shown(texts::kKindGroup), this);
  kind_group_->setObjectName(QStringLiteral("GroupBox1"));
  kind_group_->setGeometry(8, 6, 304, 104);

  automatic_ = new QRadioButton(texts::Shown(texts::kAutomaticChoice), kind_group_);
  automatic_->setObjectName(QStringLiteral("RadioButton1"));
  automatic_->setFont(Bold(automatic_->font()));
  automatic_->setGeometry(12, 22, 284, 20);
  // Checked before toggled is connected, so this first choice does not resize the window.
  automatic_->setChecked(true);
  selective_ = new QRadioButton(texts::Shown(texts::kSelectiveChoice), kind_group_);
  selective_->setObjectName(QStringLiteral("RadioButton2"));
  selective_->setGeometry(12, 46, 284, 20);
  removal_ = new QRadioButton(texts::Shown(texts::kRemovalChoice), kind_group_);
  removal_->setObjectName(QStringLiteral("RadioButton3"));
  removal_->setGeometry(12, 70, 284, 20);
  // The options show only for a selective registration.
  connect(automatic_, &QRadioButton::toggled, this, [this](bool on) {
    // Changing the choice emits toggled twice, once for the button going off and once for the one
    // going on; only the latter sets the height.
    if (on) SetClientSize(kWidth, kShortHeight);
  });
  connect(selective_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetClientSize(kWidth, kTallHeight);
  });
  connect(removal_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetClientSize(kWidth, kShortHeight);
  });

  // The status lines occupy the same area as the radio buttons, so they stay hidden until
  // HideChoices has cleared it.
  status_ = new QLabel(kind_group_);
  status_->setObjectName(QStringLiteral("StaticText1"));
  status_->setFont(Bold(status_->font()));
  status_->setGeometry(52, 36, 244, kStatusHeight);
  status_->hide();
  status_second_line_ = new QLabel(kind_group_);
  status_second_line_->setObjectName(QStringLiteral("StaticText2"));
  status_second_line_->setFont(Bold(status_second_line_->font()));
  status_second_line_->setGeometry(52, 56, 244, kStatusHeight);
  status_second_line_->hide();

  register_button_ = new ColorButton(texts::Shown(texts::kRegisterButton), kNavy, kAqua, this);
  register_button_->setObjectName(QStringLiteral("ColorBtn2"));
  register_button_->setGeometry(40, 120, 112, 30);
  connect(register_button_, &QPushButton::clicked, this, &RegisterWindow::OnRegisterClicked);
  cancel_button_ = new ColorButton(texts::Shown(texts::kCancelButton), kNavy, kAqua, this);
  cancel_button_->setObjectName(QStringLiteral("ColorBtn1"));
  cancel_button_->setGeometry(168, 120, 112, 30);
  connect(cancel_button_, &QPushButton::clicked, this, &RegisterWindow::TerminateRequested);

  progress_ = new FramedProgressBar(kNavy, this);
  progress_->setObjectName(QStringLiteral("NProgressBar1"));
  progress_->setGeometry(16, 124, 288, 22);
  progress_->hide();

  options_group_ = new QGroupBox(texts::Shown(texts::kOptionsGroup), this);
  options_group_->setObjectName(QStringLiteral("GroupBox2"));
  options_group_->setGeometry(8, 172, 304, 140);
  scheme_picture_ = new QLabel(options_group_);
  scheme_picture_->setObjectName(QStringLiteral("Image1"));
  scheme_picture_->setGeometry(16, 22, kPictureSize, kPictureSize);
  graph_picture_ = new QLabel(options_group_);
  graph_picture_->setObjectName(QStringLiteral("Image2"));
  graph_picture_->setGeometry(16, 62, kPictureSize, kPictureSize);
  scheme_icon_ = new QCheckBox(texts::Shown(texts::kSchemeIconOption), options_group_);
  scheme_icon_->setObjectName(QStringLiteral("CheckBox1"));
  scheme_icon_->setGeometry(60, 28, 236, 20);
  scheme_icon_->setChecked(true);
  graph_icon_ = new QCheckBox(texts::Shown(texts::kGraphIconOption), options_group_);
  graph_icon_->setObjectName(QStringLiteral("CheckBox2"));
  graph_icon_->setGeometry(60, 68, 236, 20);
  graph_icon_->setChecked(true);
  open_schemes_ = new QCheckBox(texts::Shown(texts::kOpenSchemesOption), options_group_);
  open_schemes_->setObjectName(QStringLiteral("CheckBox3"));
  open_schemes_->setGeometry(60, 106, 236, 20);
  open_schemes_->setChecked(true);
}

bool RegisterWindow::Initialize() {
  status_->hide();
  // Removal needs no main program, so it still works after that program has been deleted.
  if (setup_.mode != Mode::kAutomaticRemoval && !MainProgramFound(setup_.current_folder)) {
    ShowMessage(QMessageBox::Critical, texts::Shown(texts::kInitErrorCaption),
                MissingMainProgramText(setup_.current_folder));
    return false;
  }
  SetClientSize(kWidth, kShortHeight);
  scheme_picture_->setPixmap(QPixmap::fromImage(pictures_.scheme));
  graph_picture_->setPixmap(QPixmap::fromImage(pictures_.graph));
  // The unattended modes show the run's form from the start, so the choices do not appear during
  // the pause before Activate clicks. ShowRunForm later sets the same state again.
  if (setup_.mode == Mode::kAutomaticRegistration) {
    progress_->show();
    HideChoices();
    status_->setText(texts::Shown(texts::kAutomaticStatus));
    status_->show();
  } else if (setup_.mode == Mode::kAutomaticRemoval) {
    progress_->show();
    HideChoices();
    status_->setText(texts::Shown(texts::kRemovalStatus));
    status_->show();
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Needs the final size set above. On a 1920 by 1040 area at the origin the centres are (959,
    // 519) and (159, 84), which puts the window at (800, 435).
    move(screen->availableGeometry().center() - rect().center());
  }
  return true;
}

void RegisterWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window hidden and shown again gets another show event, which must not start a second run.
  if (activation_scheduled_) return;
  activation_scheduled_ = true;
  // Once the window is on screen and has painted.
  QTimer::singleShot(0, this, &RegisterWindow::Activate);
}

void RegisterWindow::Activate() {
  Pause(kActivationPauseMs);
  if (setup_.mode == Mode::kAutomaticRegistration) {
    // The automatic choice is still checked from construction. The button is hidden by now, but
    // click() works on a hidden button; only a disabled one ignores it.
    register_button_->click();
  } else if (setup_.mode == Mode::kAutomaticRemoval) {
    // Must precede the click, because OnRegisterClicked reads the kind from the radio buttons.
    removal_->setChecked(true);
    register_button_->click();
  }
}

void RegisterWindow::OnRegisterClicked() {
  // Drops a click that arrives while an earlier run is still on the stack.
  if (running_) return;
  running_ = true;
  RunChoice choice;
  choice.kind = selective_->isChecked() ? RunKind::kSelective
                : removal_->isChecked() ? RunKind::kRemoval
                                        : RunKind::kAutomatic;
  choice.scheme_icon = scheme_icon_->isChecked();
  choice.graph_icon = graph_icon_->isChecked();
  choice.open_schemes = open_schemes_->isChecked();

  // The run keeps references to these locals, which is enough because Run returns only when the
  // work is done.
  KeyStore store(setup_.xdg.KeyStorePath());
  DesktopIntegration desktop(setup_.xdg, setup_.run_database_tools);
  RegisterRun run(store, *this, {setup_.current_folder, setup_.xdg.OwnFolder()}, pictures_,
                  &desktop);
  // After a warning that nothing was chosen the form is unchanged, so clearing the flag lets the
  // user correct the choice and click again.
  run.Run(choice);
  running_ = false;
}

// Leaves the height alone: a selective run keeps its options in sight until ShowFinished shortens
// the window.
void RegisterWindow::ShowRunForm(const QString& status) {
  progress_->show();
  HideChoices();
  status_->setText(status);
  status_->show();
}

void RegisterWindow::SetProgress(int percent) {
  progress_->setValue(percent);
}

void RegisterWindow::Pause(int ms) {
  // Calling an empty std::function would throw, so an empty one means no waiting.
  if (pause_) pause_(ms);
}

void RegisterWindow::Warn(const QString& caption, const QString& text) {
  ShowMessage(QMessageBox::Warning, caption, text);
}

void RegisterWindow::ShowFinished(const QString& first_line, const QString& second_line) {
  SetClientSize(kWidth, kShortHeight);
  SetBackground(kAqua);
  HideChoices();
  status_->setText(first_line);
  if (!second_line.isEmpty()) {
    status_second_line_->setText(second_line);
    status_second_line_->show();
  }
  status_->show();
  // Returns at once; the result stays visible for the 2000 ms of the timer.
  close_timer_.start();
}

void RegisterWindow::ShowMessage(QMessageBox::Icon icon, const QString& caption,
                                 const QString& text) {
  // Initialize can fail before the window is shown, and the box then has no parent.
  QMessageBox box(icon, caption, text, QMessageBox::Ok, isVisible() ? this : nullptr);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void RegisterWindow::SetClientSize(int width, int height) {
  setFixedSize(width, height);
}

void RegisterWindow::SetBackground(const QColor& color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color);
  setPalette(palette);
  setAutoFillBackground(true);
}

void RegisterWindow::HideChoices() {
  // The group box itself stays, because it is the parent of the status lines and hiding it would
  // hide them too.
  kind_group_->setTitle(QString());
  automatic_->hide();
  selective_->hide();
  removal_->hide();
  register_button_->hide();
  cancel_button_->hide();
}

}  // namespace zarvex::registration
