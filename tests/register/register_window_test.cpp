/*
 * Drives the register window through its own controls and checks captions, sizes, colours,
 * messages, the close timer and the effect on the data folder. TestWindow replaces what would hold
 * a test up: message boxes become lines of text and pauses become numbers in a list. The window
 * tests build their window from Setup and call Initialize first; after that a click on a button,
 * or Activate in the unattended modes, starts the run. Child finds controls by object name, so
 * renaming a control breaks these tests. The expected captions are the Russian source texts, as no
 * translation is installed here.
 */
#include "register/register_window.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "register/color_button.h"
#include "register/key_store.h"
#include "register/pause.h"
#include "tests/register/temp_home.h"

// Lets Mode be the type of a test data column.
Q_DECLARE_METATYPE(zarvex::registration::Mode)

namespace zarvex::registration {
namespace {

// The window with its message boxes recorded instead of shown and its pauses skipped.
class TestWindow : public RegisterWindow {
 public:
  // The replacement is set in the constructor, so it is in place before a run can start. The
  // lambda captures this, which is fine because a widget can be neither copied nor moved.
  explicit TestWindow(WindowSetup setup) : RegisterWindow(std::move(setup)) {
    SetPauseFunction([this](int ms) { pauses.append(ms); });
  }

  // One entry per message box, as "kind|caption|text", in the order of the calls.
  QStringList messages;
  QList<int> pauses;

 protected:
  // Does not call the base class: a real box would wait for a click that nobody makes.
  void ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) override {
    const QString kind = icon == QMessageBox::Critical  ? QStringLiteral("error")
                         : icon == QMessageBox::Warning ? QStringLiteral("warning")
                                                        : QStringLiteral("other");
    messages.append(kind + u'|' + caption + u'|' + text);
  }
};

// A control with the wrong name or the wrong type ends the whole test program with its name, so
// callers use the result without a null check. The window keeps ownership, and the pointer is good
// for as long as the window lives.
template <typename T>
T* Child(const QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no control %s", name);
  return child;
}

class RegisterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(home_.IsValid());
    home_.Export();
    program_folder_ = home_.Root() + QStringLiteral("/Prog");
    empty_folder_ = home_.Root() + QStringLiteral("/Elsewhere");
    QVERIFY(QDir().mkpath(program_folder_));
    QVERIFY(QDir().mkpath(empty_folder_));
    QFile program(program_folder_ + QStringLiteral("/zarvexfw"));
    QVERIFY(program.open(QIODevice::WriteOnly));
  }

  // Runs before each test and each data row, so no window finds the registration of an earlier
  // one.
  void init() {
    QVERIFY(QDir(home_.DataHome()).removeRecursively());
    QVERIFY(QDir().mkpath(home_.DataHome()));
  }

  void InteractiveWindowShowsItsChoices() {
    TestWindow w(Setup(Mode::kInteractive, program_folder_));
    QVERIFY(w.Initialize());

    QCOMPARE(w.windowTitle(), "      Регистрация файлов и расширений ZarvexFW");
    QCOMPARE(w.size(), QSize(320, 170));
    // None of these flags may be set: the title bar is to offer no buttons, which leaves closing
    // to Cancel and the timer.
    QVERIFY(!(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                 Qt::WindowSystemMenuHint)));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));

    QCOMPARE(Child<QGroupBox>(w, "GroupBox1")->title(), "Выберете тип регистрации");
    auto* automatic = Child<QRadioButton>(w, "RadioButton1");
    QCOMPARE(automatic->text(), "Автоматически   (Рекомендуется)");
    QVERIFY(automatic->isChecked());
    QVERIFY(automatic->font().bold());
    QCOMPARE(Child<QRadioButton>(w, "RadioButton2")->text(), "Выборочно (по выбору пользователя)");
    QCOMPARE(Child<QRadioButton>(w, "RadioButton3")->text(), "Сброс всех настроек");
    // isHidden tells a control's own state even while its window is not on screen; isVisible would
    // be false for all of them then.
    QVERIFY(Child<QLabel>(w, "StaticText1")->isHidden());
    QCOMPARE(Child<QLabel>(w, "StaticText1")->height(), 16);
    QVERIFY(Child<QLabel>(w, "StaticText1")->font().bold());
    QVERIFY(Child<QLabel>(w, "StaticText2")->isHidden());

    QCOMPARE(Child<QGroupBox>(w, "GroupBox2")->title(), "Выберете параметры");
    // The captions are compared exactly, including the two blanks and the trailing one in the
    // third.
    for (const auto& [name, text] : {std::pair{"CheckBox1", "Иконка Схемы Zarvex"},
                                     {"CheckBox2", "Иконка Графика Zarvex"},
                                     {"CheckBox3", "Открывать схемы в  Zarvex "}}) {
      auto* box = Child<QCheckBox>(w, name);
      QCOMPARE(box->text(), QString::fromUtf8(text));
      QVERIFY(box->isChecked());
    }
    QCOMPARE(Child<QLabel>(w, "Image1")->pixmap().size(), QSize(32, 32));
    QCOMPARE(Child<QLabel>(w, "Image2")->pixmap().size(), QSize(32, 32));

    // The numbers run against the meaning: ColorBtn2 starts the registration and ColorBtn1
    // cancels.
    for (const auto& [name, text] :
         {std::pair{"ColorBtn2", "Регистрация"}, {"ColorBtn1", "Отмена"}}) {
      auto* button = Child<ColorButton>(w, name);
      QCOMPARE(button->text(), QString::fromUtf8(text));
      QCOMPARE(button->FaceColor(), QColor(0, 0, 128));
      QCOMPARE(button->CaptionColor(), QColor(0, 255, 255));
      QVERIFY(button->font().bold());
      QVERIFY(!button->isHidden());
    }
    auto* progress = Child<QProgressBar>(w, "NProgressBar1");
    QVERIFY(progress->isHidden());
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);

    // The interval is set from the start, but the timer must stay idle until a run has finished.
    QCOMPARE(w.CloseTimer().interval(), 2000);
    QVERIFY(!w.CloseTimer().isActive());
  }

  // The height of the window decides what can be seen of the options: at 170 their box lies
  // outside the window, at 320 it lies wholly inside. So geometry is compared here, not a hidden
  // flag.
  void TheOptionsShowOnlyForASelectiveChoice() {
    TestWindow w(Setup(Mode::kInteractive, program_folder_));
    QVERIFY(w.Initialize());
    auto* options = Child<QGroupBox>(w, "GroupBox2");
    Child<QRadioButton>(w, "RadioButton2")->click();
    QCOMPARE(w.size(), QSize(320, 320));
    QVERIFY(w.rect().contains(options->geometry()));
    Child<QRadioButton>(w, "RadioButton3")->click();
    QCOMPARE(w.size(), QSize(320, 170));
    QVERIFY(!w.rect().intersects(options->geometry()));
    // The way back is tried from both other buttons: above to the reset, here to the automatic
    // choice.
    Child<QRadioButton>(w, "RadioButton2")->click();
    Child<QRadioButton>(w, "RadioButton1")->click();
    QCOMPARE(w.size(), QSize(320, 170));
  }

  // The rows are named after the program's arguments for these modes, 1 to register and 2 to
  // remove.
  void UnattendedModesOpenInTheReducedForm_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("status");
    QTest::newRow("1") << Mode::kAutomaticRegistration << "Автоматическая регистрация";
    QTest::newRow("2") << Mode::kAutomaticRemoval << "        Сброс всех настроек";
  }

  // Activate is not called, so this is the form before the first step: the status and the progress
  // bar are there, the choices and buttons are not.
  void UnattendedModesOpenInTheReducedForm() {
    QFETCH(Mode, mode);
    QFETCH(QString, status);
    TestWindow w(Setup(mode, program_folder_));
    QVERIFY(w.Initialize());
    QCOMPARE(w.size(), QSize(320, 170));
    QVERIFY(!Child<QProgressBar>(w, "NProgressBar1")->isHidden());
    QCOMPARE(Child<QGroupBox>(w, "GroupBox1")->title(), "");
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
      QVERIFY(Child<QRadioButton>(w, name)->isHidden());
    }
    for (const char* name : {"ColorBtn1", "ColorBtn2"}) {
      QVERIFY(Child<QPushButton>(w, name)->isHidden());
    }
    QCOMPARE(Child<QLabel>(w, "StaticText1")->text(), status);
    QVERIFY(!Child<QLabel>(w, "StaticText1")->isHidden());
  }

  // Registration needs zarvexfw for the open command. Removal does not, and must remain possible
  // after the program's folder is gone.
  void AMissingMainProgramEndsAllButRemoval_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("starts");
    QTest::newRow("interactive") << Mode::kInteractive << false;
    QTest::newRow("1") << Mode::kAutomaticRegistration << false;
    QTest::newRow("2") << Mode::kAutomaticRemoval << true;
  }

  void AMissingMainProgramEndsAllButRemoval() {
    QFETCH(Mode, mode);
    QFETCH(bool, starts);
    TestWindow w(Setup(mode, empty_folder_));
    QCOMPARE(w.Initialize(), starts);
    // Either no message at all or exactly this one; the full path that was looked for stands at
    // its end.
    const QStringList expected = starts ? QStringList{}
                                        : QStringList{
                                              "error|Ошибка инициализации|"
                                              "Произошла ошибка инициализации программы.\n"
                                              "Не найден один из компонентов приложения\n"
                                              "         Переустановите программу\n\n" +
                                              empty_folder_ + "/zarvexfw"};
    QCOMPARE(w.messages, expected);
  }

  void RegisteringFinishesAndArmsTheCloseTimer() {
    TestWindow w(Setup(Mode::kInteractive, program_folder_));
    QVERIFY(w.Initialize());
    // With the pauses skipped the whole run is over when click returns, so the results can be
    // checked at once.
    Child<QPushButton>(w, "ColorBtn2")->click();

    QCOMPARE(Child<QProgressBar>(w, "NProgressBar1")->value(), 100);
    QCOMPARE(w.size(), QSize(320, 170));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(Child<QGroupBox>(w, "GroupBox1")->title(), "");
    QCOMPARE(Child<QLabel>(w, "StaticText1")->text(), "Регистрация прошла успешно");
    QVERIFY(!Child<QLabel>(w, "StaticText1")->isHidden());
    QVERIFY(Child<QLabel>(w, "StaticText2")->isHidden());
    QVERIFY(w.CloseTimer().isActive());
    // Parentheses matter here: this is a list of ten times 100, one pause per key, while braces
    // would give the two numbers 10 and 100. A run started by the button has no leading pause of
    // 500.
    QCOMPARE(w.pauses, QList<int>(10, 100));

    KeyStore store(home_.Dirs().KeyStorePath());
    QCOMPARE(store.Value(QStringLiteral("shmfile\\Shell\\open\\command")),
             std::optional<QString>(program_folder_ + QStringLiteral("/zarvexfw %1")));
  }

  void RemovalModeRunsOnActivationFromAnyFolder() {
    {
      // The block destroys the first window before the second is built, so the removal starts from
      // what was saved on disk.
      TestWindow registered(Setup(Mode::kAutomaticRegistration, program_folder_));
      QVERIFY(registered.Initialize());
      registered.Activate();
      QVERIFY(QFile::exists(home_.Dirs().KeyStorePath()));
    }
    TestWindow w(Setup(Mode::kAutomaticRemoval, empty_folder_));
    QVERIFY(w.Initialize());
    w.Activate();

    // The button is hidden in this mode, but it is checked all the same, so the run takes the same
    // choice as a click on it would give.
    QVERIFY(Child<QRadioButton>(w, "RadioButton3")->isChecked());
    // The half second before the first step, which belongs to a run started by Activate.
    QCOMPARE(w.pauses.first(), 500);
    QCOMPARE(Child<QLabel>(w, "StaticText1")->text(), "Отмена регистрации прошла");
    QCOMPARE(Child<QLabel>(w, "StaticText2")->text(), "                   успешно");
    QVERIFY(!Child<QLabel>(w, "StaticText2")->isHidden());
    QVERIFY(w.CloseTimer().isActive());
    QCOMPARE(testing::Snapshot(home_.DataHome()), (QMap<QString, QByteArray>{}));
  }

  void NothingCheckedWarnsAndKeepsTheChoices() {
    TestWindow w(Setup(Mode::kInteractive, program_folder_));
    QVERIFY(w.Initialize());
    Child<QRadioButton>(w, "RadioButton2")->click();
    // Unchecked after the selective choice is made, so the run finds that kind with nothing
    // selected.
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
      Child<QCheckBox>(w, name)->setChecked(false);
    }
    Child<QPushButton>(w, "ColorBtn2")->click();

    QCOMPARE(w.messages, QStringList{"warning|Внимание|Ни один из пунктов не отмечен"});
    // The warning must leave the form as it was, at its full height and with its buttons, so that
    // the user can correct the choice and try again.
    QCOMPARE(Child<QGroupBox>(w, "GroupBox1")->title(), "Выберете тип регистрации");
    QVERIFY(!Child<QPushButton>(w, "ColorBtn2")->isHidden());
    QVERIFY(!Child<QRadioButton>(w, "RadioButton2")->isHidden());
    QVERIFY(Child<QProgressBar>(w, "NProgressBar1")->isHidden());
    QCOMPARE(w.size(), QSize(320, 320));
    QVERIFY(!w.CloseTimer().isActive());
    QCOMPARE(testing::Snapshot(home_.DataHome()), (QMap<QString, QByteArray>{}));
  }

  void CancelEndsTheProgram() {
    TestWindow w(Setup(Mode::kInteractive, program_folder_));
    QVERIFY(w.Initialize());
    // The spy has to be connected before the click, or it would miss the signal.
    QSignalSpy terminate(&w, &RegisterWindow::TerminateRequested);
    Child<QPushButton>(w, "ColorBtn1")->click();
    QCOMPARE(terminate.count(), 1);
    // Cancelling must not even leave the utility's folder behind.
    QVERIFY(!QFile::exists(home_.Dirs().OwnFolder()));
  }

  // Tests the real Pause, not the recorded one. The zero timer can fire only if events are handled
  // during the wait, so both checks are needed: one for the length, one for the events.
  void PauseKeepsHandlingEvents() {
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    Pause(60);
    QVERIFY(clock.elapsed() >= 60);
    QVERIFY(handled);
  }

 private:
  // Passes the folder in, so the tests need not change their own working folder, and points the
  // window at the temporary home.
  WindowSetup Setup(Mode mode, const QString& folder) const {
    WindowSetup setup;
    setup.mode = mode;
    setup.current_folder = folder;
    setup.xdg = home_.Dirs();
    setup.run_database_tools = false;
    return setup;
  }

  testing::TempHome home_;
  QString program_folder_;
  QString empty_folder_;
};

}  // namespace
}  // namespace zarvex::registration

// Widgets and pixmaps need a QApplication, unlike the tests of the bare run.
QTEST_MAIN(zarvex::registration::RegisterWindowTest)
#include "register_window_test.moc"
