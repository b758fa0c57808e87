/*
 * Builds a Program whose message boxes, file dialogs and calculator are scripted, and gives tests
 * short ways to reach its windows, actions and status line. Both constructors go through Make,
 * which hands the scripted services over and keeps raw pointers to them; starting the program and
 * activating its window follow. FolderFixture finds its parts among the children of the main
 * window. ViewerScript answers the viewer's waits for a key, and PutLagChain supplies a small
 * scheme to run.
 */
#include "tests/app/program_fixture.h"

#include <QAction>
#include <QTest>

#include "app/dialogs/path_window.h"
#include "app/dialogs/test_description_window.h"
#include "app/help/help_popup.h"
#include "app/help/test_scheme_commands.h"
#include "app/main/parameters_wiring.h"
#include "app/main/status_line.h"
#include "app/main/window_set.h"
#include "core/session/session.h"

namespace zarvex::app::testing {

ProgramFixture::ProgramFixture(QStringList arguments, bool start) {
  Make(std::nullopt, std::move(arguments));
  if (start) {
    program->Start(false);
    Activate();
  }
}

ProgramFixture::ProgramFixture(ProgramFolders folders, QStringList arguments, bool activate) {
  Make(std::move(folders), std::move(arguments));
  program->Start(false);
  if (activate) Activate();
}

void ProgramFixture::Make(std::optional<ProgramFolders> folders, QStringList arguments) {
  Program::Services services;
  auto ownedPrompts = std::make_unique<ScriptedPrompts>();
  auto ownedDialogs = std::make_unique<ScriptedFileDialogs>();
  auto ownedCalculator = std::make_unique<ScriptedCalculator>();
  // The pointers are taken before the moves below empty the unique_ptrs. They own nothing and hold
  // only while the program keeps its services.
  prompts = ownedPrompts.get();
  dialogs = ownedDialogs.get();
  calculator = ownedCalculator.get();
  services.prompts = std::move(ownedPrompts);
  services.fileDialogs = std::move(ownedDialogs);
  services.calculator = std::move(ownedCalculator);
  services.folders = std::move(folders);
  program = std::make_unique<Program>(std::move(services), std::move(arguments));
}

void ProgramFixture::Activate() const {
  // Shortcuts answer only in the active window.
  program->Main().activateWindow();
  // An inactive window gives only a warning here; a test that presses keys then fails at its own
  // checks.
  if (!QTest::qWaitForWindowActive(&program->Main())) qWarning("the main window is not active");
}

void ProgramFixture::Trigger(const char* name) const {
  Main().Action(QString::fromLatin1(name))->trigger();
}

QString ProgramFixture::Mode() const {
  return QString::fromLatin1(ModeText(Main().GetSession().scheme.mode));
}

}  // namespace zarvex::app::testing

namespace zarvex::app::testing {

void ProgramFixture::SettleStatus() const {
  if (Main().Status().MessageShown()) Main().Status().ShowStatus(QString());
}

QString ProgramFixture::StatusText() const {
  return Main().Status().Info();
}

// Only composes paths and creates nothing on disk: a test that writes under base / "Tests" makes
// that folder itself.
ProgramFolders FoldersIn(const std::filesystem::path& base) {
  ProgramFolders f;
  f.programFolder = base;
  f.iniFile = base / "ZARVEX.INI";
  f.configTextFile = base / "CfFile.txt";
  f.defaultsBase = base;
  f.defaultTests = base / "Tests";
  f.helpFolder = base / "help";
  return f;
}

PathSettings& FolderFixture::Paths() const {
  return *Main().findChild<PathSettings*>();
}

ParameterFeatures& FolderFixture::Features() const {
  return *Main().findChild<ParameterFeatures*>();
}

HelpPopup& FolderFixture::Popup() const {
  return Features().HelpMenu();
}

TestDescriptionWindow& FolderFixture::Description() const {
  return *Main().findChild<TestDescriptionWindow*>();
}

TestSchemeCommands& FolderFixture::Commands() const {
  return *Main().findChild<TestSchemeCommands*>();
}

QString FolderFixture::Caption(const char* action) const {
  return Main().Action(QString::fromLatin1(action))->text();
}

ViewerScript::ViewerScript(GraphViewerWindow& viewer) : viewer_(viewer) {
  // The viewer is the context of the connection, so the connection ends with the viewer, not with
  // the script: the script has to outlive every wait.
  QObject::connect(&viewer, &GraphViewerWindow::keyAwaited, &viewer, [this] {
    if (steps_.empty()) {
      // A loop with nothing left to do ends, so a failing test never hangs.
      viewer_.PostKey(viewer_key::kEscape);
      return;
    }
    // The step leaves the queue before it runs, so Done() already holds inside the last step, and
    // a step may add others with Then.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
    if (QTest::currentTestFailed()) {
      // A failed check returns from its step before the step posts its key: the loop would wait
      // for ever. The script ends, and every later wait is answered with Esc as above.
      steps_.clear();
      viewer_.PostKey(viewer_key::kEscape);
    }
  });
}

GraphViewerWindow& Viewer(const ProgramFixture& f) {
  return f.program->Windows().Viewer();
}

void PutLagChain(Scheme& scheme, bool broken) {
  constexpr std::uint8_t kStep = 33;
  constexpr std::uint8_t kAperiodic = 22;
  constexpr std::uint8_t kTimeCharacteristic = 62;
  constexpr std::uint8_t kArrowRight = 1;
  scheme.PutCell(2, 2, kStep);
  // An arrow sits in the column before the next block's anchor and one row below it: (5, 3) leads
  // into the block at (6, 2).
  scheme.PutCell(5, 3, kArrowRight);
  if (broken) return;
  scheme.PutCell(6, 2, kAperiodic);
  scheme.PutCell(9, 3, kArrowRight);
  scheme.PutCell(10, 2, kTimeCharacteristic);
}

}  // namespace zarvex::app::testing
