#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app/dialogs/parameter_dialog_window.h"
#include "app/dialogs/parameter_note_window.h"
#include "app/main/main_window.h"
#include "app/main/program.h"
#include "app/main/window_set.h"
#include "app/port/qt_ui.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/scheme/scheme_file.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// Closes every message box and file dialog as soon as it is the modal window, and notes which
// window it was opened over; so a box that opens never leaves the test waiting.
class ModalWatch : public QObject {
 public:
  ModalWatch() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (qobject_cast<QMessageBox*>(modal) == nullptr &&
          qobject_cast<QFileDialog*>(modal) == nullptr)
        return;
      owners.append(modal->parentWidget());
      static_cast<QDialog*>(modal)->reject();
    });
    timer_.start(20);
  }
  QList<QPointer<QWidget>> owners;

 private:
  QTimer timer_;
};

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The program with its real boxes and dialogs: the viewer's export dialog and a message shown
  // while the viewer is in front belong to the viewer, not to the main window behind it.
  void dialogsAndMessagesOpenOverTheViewer() {
    Program::Services services;
    services.prompts = std::make_unique<QtPrompts>();
    services.fileDialogs = std::make_unique<QtFileDialogs>();
    services.calculator = std::make_unique<ScriptedCalculator>();
    Program program(std::move(services), {});
    program.Start(false);
    GraphViewerWindow& viewer = program.Windows().Viewer();
    GraphRequest request;
    request.slots = {Curve{"signal", {0, 1, 2}, {0, 0.4, 0.8}}};
    ModalWatch watch;
    ViewerScript script(viewer);
    script.Then([&] {
      viewer.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&viewer));
      viewer.MenuAction(QStringLiteral("ExportPng1"))->trigger();
      // The user is back in the viewer when a message comes.
      viewer.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&viewer));
      program.Main().Ui().InfoBox("over the viewer");
      viewer.PostKey(viewer_key::kEscape);
    });
    viewer.ShowGraphs(request);
    QVERIFY(script.Done());
    QCOMPARE(watch.owners.size(), 2);
    QCOMPARE(watch.owners.at(0).data(), &viewer);
    QCOMPARE(watch.owners.at(1).data(), &viewer);
  }

  // The "?" note of the parameter dialog opens from the modal dialog and must stand over it.
  void theParameterNoteOpensOverTheDialog() {
    ProgramFixture fx;
    ParameterDialogWindow* dialog = &fx.program->Windows().ParameterDialog();
    QWidget* note = &fx.program->Windows().ParameterNote();
    QVERIFY(dialog != nullptr && note != nullptr);
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
    QVERIFY(note->isVisible());
    QVERIFY(note->windowHandle() != nullptr);
    QCOMPARE(note->windowHandle()->transientParent(), dialog->windowHandle());
    note->close();
    dialog->reject();
  }
};

}  // namespace
}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::WindowPlacementTest)
#include "window_placement_test.moc"
