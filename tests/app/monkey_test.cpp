// A monkey run of the program: seeded random keys, clicks, drags, menu commands and closed
// windows, through every mode and into every window and nested key loop they open. It checks
// that nothing crashes or hangs (and, in the sanitizer build, that nothing is misused). The seed
// and the number of actions come from ZARVEX_MONKEY_SEED and ZARVEX_MONKEY_ACTIONS, so a failure
// is replayed with the same pair; ZARVEX_MONKEY_TRACE=1 prints every action before it is done.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/editor/scheme_view.h"
#include "app/port/qt_ui.h"
#include "core/scheme/scheme_file.h"
#include "tests/app/every_kind_scheme.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

using testing::FolderFixture;
using testing::FoldersIn;

namespace {

// Commands that would end the program or start another one.
const QStringList kForbidden = {QStringLiteral("Exit1"), QStringLiteral("ExitBtn"),
                                QStringLiteral("SpeedButton1")};

constexpr Qt::Key kKeys[] = {
    Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Return,
    Qt::Key_Space,  Qt::Key_Escape,   Qt::Key_Tab,  Qt::Key_Delete, Qt::Key_Backspace,
    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,    Qt::Key_Insert,
    Qt::Key_F1,     Qt::Key_F2,       Qt::Key_F3,   Qt::Key_F4,     Qt::Key_F5,
    Qt::Key_F6,     Qt::Key_F7,       Qt::Key_F8,   Qt::Key_F9,     Qt::Key_F10,
    Qt::Key_A,      Qt::Key_B,        Qt::Key_C,    Qt::Key_D,      Qt::Key_E,
    Qt::Key_0,      Qt::Key_1,        Qt::Key_5,    Qt::Key_9,      Qt::Key_Minus,
    Qt::Key_Period, Qt::Key_Plus,     Qt::Key_Comma};

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

class Monkey : public QObject {
 public:
  Monkey(FolderFixture& f, unsigned long seed, unsigned long actions, QStringList schemes)
      : f_(f),
        rng_(seed),
        left_(actions),
        schemes_(std::move(schemes)),
        trace_(EnvNumber("ZARVEX_MONKEY_TRACE", 0) != 0) {}

  void Start() { Schedule(); }
  [[nodiscard]] bool Settled() const { return settled_; }
  // The first action after which the main window was no longer shown; empty while it is.
  [[nodiscard]] const QString& HiddenAfter() const { return hiddenAfter_; }
  // The first action after which the viewer waited for keys while it was not shown.
  [[nodiscard]] const QString& LostViewerAfter() const { return lostViewerAfter_; }

 private:
  // Every action schedules the next one first, so the monkey goes on inside the nested loops its
  // own action opens (a timer does not fire again while its own slot runs).
  void Schedule() {
    QTimer::singleShot(0, this, [this] { Tick(); });
  }

  void Tick() {
    if (settled_) return;
    if (left_ == 0) {
      WindDown();
      return;
    }
    --left_;
    Schedule();
    Act();
    if (!f_.Main().isVisible() && hiddenAfter_.isEmpty()) hiddenAfter_ = last_;
    const GraphViewerWindow& viewer = testing::Viewer(f_);
    if (viewer.Running() && !viewer.isVisible() && lostViewerAfter_.isEmpty())
      lostViewerAfter_ = last_;
  }

  // Closes what is still open until only the main window is left, so the nested loops unwind.
  void WindDown() {
    QWidget* other = OpenWindow();
    if (other == nullptr) {
      // A loop still waiting with its window gone can never be ended by a user.
      if (testing::Viewer(f_).Running())
        qFatal("monkey: the viewer waits for keys unseen since: %s", qPrintable(lostViewerAfter_));
      settled_ = true;
      return;
    }
    // A window that cannot be closed holds its nested loop, and the test with it: better a
    // failure naming it than a hang.
    if (++windDownTicks_ > 5000)
      qFatal("monkey: %s stays open after the actions ended (last action: %s)",
             other->metaObject()->className(), qPrintable(last_));
    Schedule();
    last_ = QStringLiteral("wind down: Esc and close %1")
                .arg(QString::fromLatin1(other->metaObject()->className()));
    Trace();
    QTest::keyClick(other, Qt::Key_Escape);
    if (QPointer<QWidget> still = OpenWindow(); still == other) other->close();
  }

  // A window other than the main one that is still up: a pop-up first, then a modal dialog.
  [[nodiscard]] QWidget* OpenWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != &f_.Main()) return w;
    return nullptr;
  }

  // Where a user could act now: inside a pop-up or modal dialog when one is up, else any window
  // on the screen, the main one most often.
  [[nodiscard]] QWidget* Target() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != &f_.Main()) shown.append(w);
    if (shown.isEmpty() || Chance(2)) return &f_.Main();
    return shown[static_cast<qsizetype>(Below(static_cast<unsigned>(shown.size())))];
  }

  // A file dialog of Qt's own can rename, delete and create files and folders anywhere: the
  // monkey never acts in one, it only cancels it (the program's own file choices go through the
  // scripted dialogs).
  static bool InFileDialog(QWidget* w) {
    for (QWidget* p = w; p != nullptr; p = p->parentWidget())
      if (qobject_cast<QFileDialog*>(p) != nullptr) return true;
    return false;
  }

  void Act() {
    QWidget* target = Target();
    if (InFileDialog(target)) {
      Trace("cancel %1 %2", target);
      for (QWidget* p = target; p != nullptr; p = p->parentWidget())
        if (auto* dialog = qobject_cast<QDialog*>(p)) dialog->reject();
      return;
    }
    // The open dialog's answers: a scheme, a missing file, or a cancel.
    if (f_.dialogs->answers.size() < 2) {
      const unsigned pick = Below(static_cast<unsigned>(schemes_.size()) + 2);
      if (pick < schemes_.size()) {
        f_.dialogs->answers.enqueue(schemes_[pick]);
      } else if (pick == schemes_.size()) {
        f_.dialogs->answers.enqueue(schemes_.front() + QStringLiteral(".missing"));
      } else {
        f_.dialogs->answers.enqueue(std::nullopt);
      }
    }
    // Like a user, the scenarios start only where nothing modal is up.
    const bool free = QApplication::activeModalWidget() == nullptr &&
                      QApplication::activePopupWidget() == nullptr;
    if (free && Chance(60)) {
      Scenario();
      return;
    }
    switch (Below(10)) {
      case 0:
      case 1:
      case 2:
      case 3:
        Key(target);
        break;
      case 4:
      case 5:
        Mouse(target);
        break;
      case 6:
      case 7:
      case 8:
        Command(target);
        break;
      default:
        if (target != &f_.Main()) {
          Trace("close %1 %2", target);
          target->close();
        } else {
          Key(target);
        }
    }
  }

  // What random single actions rarely reach: a run that ends in the viewer of an observer, and
  // the viewer with curves of its own. Either opens a nested loop that the monkey goes on in.
  void Scenario() {
    if (Chance(2)) {
      last_ = QStringLiteral("run, solve and open the observer");
      Trace();
      f_.dialogs->answers.prepend(schemes_.front());
      f_.Trigger("Open1");
      f_.Trigger("Run2");
      f_.Trigger("Solve1");
      QTest::mouseDClick(f_.Main().View().widget(), Qt::LeftButton, Qt::NoModifier,
                         CellPixel(10, 2));
      return;
    }
    last_ = QStringLiteral("show curves in the viewer");
    Trace();
    GraphRequest request;
    const unsigned curves = 1 + Below(GraphRequest::kSlots);
    for (unsigned c = 0; c < curves; ++c) {
      Curve curve;
      curve.name = "c" + std::to_string(c);
      const unsigned points = Below(300);
      for (unsigned i = 0; i < points; ++i) {
        curve.x.push_back(i * 0.1);
        curve.y.push_back(std::sin(i * 0.1 * (c + 1)) * std::pow(10.0, Below(9) - 4.0));
      }
      request.slots.push_back(std::move(curve));
    }
    request.crosses = Chance(2);
    f_.Main().Ui().ShowGraphs(request);
  }

  void Key(QWidget* target) {
    const Qt::Key key = kKeys[Below(std::size(kKeys))];
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    switch (Below(8)) {
      case 0:
        mods = Qt::ControlModifier;
        break;
      case 1:
        mods = Qt::ShiftModifier;
        break;
      default:
        break;
    }
    QWidget* receiver = target->focusWidget() != nullptr ? target->focusWidget() : target;
    last_ =
        QStringLiteral("key %1+%2 on %3 %4")
            .arg(int(mods), 0, 16)
            .arg(int(key), 0, 16)
            .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
    Trace();
    QTest::keyClick(receiver, key, mods);
  }

  // A cell of the scheme in pixels of the drawing surface at its zoom.
  [[nodiscard]] QPoint CellPixel(int x, int y) const {
    const double zoom = f_.Main().View().Zoom();
    return {static_cast<int>(std::lround((21 * x + 10) * zoom)),
            static_cast<int>(std::lround((11 * y + 5) * zoom))};
  }

  void Mouse(QWidget* target) {
    QWidget* surface = target;
    QPoint from;
    QPoint to;
    if (target == &f_.Main() && !Chance(3)) {
      // Most clicks on the main window land on the scheme's cells, where the blocks are.
      surface = f_.Main().View().widget();
      from = CellPixel(static_cast<int>(Below(40)), static_cast<int>(Below(40)));
      to = CellPixel(static_cast<int>(Below(40)), static_cast<int>(Below(40)));
    } else {
      const QList<QWidget*> children = target->findChildren<QWidget*>();
      QList<QWidget*> shown;
      for (QWidget* c : children)
        if (c->isVisible() && !kForbidden.contains(c->objectName())) shown.append(c);
      if (!shown.isEmpty())
        surface = shown[static_cast<qsizetype>(Below(static_cast<unsigned>(shown.size())))];
      from = QPoint(static_cast<int>(Below(std::max(1, surface->width()))),
                    static_cast<int>(Below(std::max(1, surface->height()))));
      to = QPoint(static_cast<int>(Below(std::max(1, surface->width()))),
                  static_cast<int>(Below(std::max(1, surface->height()))));
    }
    const Qt::MouseButton button = Chance(4) ? Qt::RightButton : Qt::LeftButton;
    QPointer<QWidget> alive(surface);
    switch (Below(3)) {
      case 0:
        Trace("click on %1 %2", surface);
        QTest::mouseClick(surface, button, Qt::NoModifier, from);
        break;
      case 1:
        Trace("double click on %1 %2", surface);
        QTest::mouseDClick(surface, button, Qt::NoModifier, from);
        break;
      default:
        Trace("drag on %1 %2", surface);
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
        if (alive) QTest::mouseMove(surface, to);
        if (alive) QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
    }
  }

  // The commands a user can reach: the enabled items of the window's menu bar. Context menus
  // are reached by right clicks, as a user reaches them.
  static void CollectItems(const QList<QAction*>& items, QList<QAction*>& into) {
    for (QAction* a : items) {
      if (!a->isVisible() || !a->isEnabled() || a->isSeparator() ||
          kForbidden.contains(a->objectName()))
        continue;
      if (a->menu() != nullptr) {
        CollectItems(a->menu()->actions(), into);
      } else {
        into.append(a);
      }
    }
  }

  void Command(QWidget* target) {
    QList<QAction*> actions;
    for (QMenuBar* bar : target->findChildren<QMenuBar*>())
      if (bar->isVisible()) CollectItems(bar->actions(), actions);
    if (actions.isEmpty()) {
      Key(target);
      return;
    }
    QAction* action = actions[static_cast<qsizetype>(Below(static_cast<unsigned>(actions.size())))];
    last_ = QStringLiteral("command %1 (%2)").arg(action->objectName(), action->text());
    Trace();
    action->trigger();
  }

  void Trace(const char* what, QWidget* w) {
    last_ = QString::fromLatin1(what).arg(QString::fromLatin1(w->metaObject()->className()),
                                          w->objectName());
    Trace();
  }
  void Trace() const {
    if (trace_) std::fprintf(stderr, "monkey: %s\n", qPrintable(last_));
  }

  unsigned Below(unsigned n) { return n == 0 ? 0 : static_cast<unsigned>(rng_() % n); }
  unsigned Below(std::size_t n) { return Below(static_cast<unsigned>(n)); }
  unsigned Below(int n) { return Below(static_cast<unsigned>(n)); }
  bool Chance(unsigned oneIn) { return Below(oneIn) == 0; }

  FolderFixture& f_;
  std::mt19937 rng_;
  unsigned long left_;
  QStringList schemes_;
  bool trace_;
  QString last_;
  QString hiddenAfter_;
  QString lostViewerAfter_;
  bool settled_ = false;
  int windDownTicks_ = 0;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void survivesRandomActions();
};

void MonkeyTest::survivesRandomActions() {
  const unsigned long seed = EnvNumber("ZARVEX_MONKEY_SEED", 1);
  const unsigned long actions = EnvNumber("ZARVEX_MONKEY_ACTIONS", 1500);
  std::fprintf(stderr, "monkey: seed %lu, %lu actions\n", seed, actions);

  QTemporaryDir dir;
  const QString chain = dir.filePath(QStringLiteral("chain.shm"));
  const QString every = dir.filePath(QStringLiteral("every.shm"));
  {
    Scheme scheme;
    testing::PutLagChain(scheme);
    WriteScheme(scheme, chain.toStdString());
  }
  {
    Scheme scheme;
    testing::FillWithEveryKind(scheme);
    WriteScheme(scheme, every.toStdString());
  }
  FolderFixture f(FoldersIn(dir.filePath(QStringLiteral("program")).toStdString()), true);
  f.dialogs->answers.enqueue(chain);
  f.Trigger("Open1");

  Monkey monkey(f, seed, actions, {chain, every});
  monkey.Start();
  // Generous: a long run by hand sets QTEST_FUNCTION_TIMEOUT to match.
  QTRY_VERIFY_WITH_TIMEOUT(monkey.Settled(), 24 * 60 * 60 * 1000);
  QVERIFY2(monkey.HiddenAfter().isEmpty(),
           qPrintable(QStringLiteral("the main window went after ") + monkey.HiddenAfter()));
}

}  // namespace zarvex::app

int main(int argc, char** argv) {
  // Whatever the monkey still reaches starts in the home and current folders, so both are a
  // scratch folder of its own.
  const QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("HOME", home.path().toLocal8Bit());
  QDir::setCurrent(home.path());
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  zarvex::app::MonkeyTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "monkey_test.moc"
