/*
 * Assembles the application and shows it. The services come in from outside, so desktop ones can
 * be swapped for others; the constructor builds the main window over them, creates the other
 * windows, installs the features and attaches them. Start must come after that, since it makes the
 * first show.
 */
#include "app/main/program.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

#include "app/dialogs/descriptions_window.h"
#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/path_window.h"
#include "app/editor/editor_wiring.h"
#include "app/help/test_scheme_commands.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/main/snapshot_store.h"
#include "app/main/solve_wiring.h"
#include "app/main/splash_picture.h"
#include "app/main/undo_snapshot_store.h"
#include "app/main/window_set.h"
#include "app/port/calculator.h"
#include "app/port/prompts.h"
#include "app/port/temp_folder.h"

namespace zarvex::app {

Program::Services Program::DesktopServices() {
  Services services;
  services.prompts = std::make_unique<QtPrompts>();
  services.fileDialogs = std::make_unique<QtFileDialogs>();
  services.calculator = std::make_unique<DesktopCalculator>();
  services.folders = ResolveFolders(
      DetectFolderEnvironment(QCoreApplication::applicationFilePath().toStdString()));
  return services;
}

Program::Program(Services services, QStringList arguments)
    : services_(std::move(services)),
      snapshots_(std::make_unique<UndoSnapshotStore>()),
      temp_(std::make_unique<TempFolder>()),
      windows_(std::make_unique<WindowSet>()) {
  // The window gets references, not ownership, so all six objects must exist before it and outlive
  // it.
  main_ = std::make_unique<MainWindow>(
      MainWindowServices{*services_.prompts, *services_.fileDialogs, *services_.calculator,
                         *snapshots_, *temp_, *windows_});
  main_->SetArguments(std::move(arguments));
  windows_->Create(*main_);
  // The cast is unchecked and holds only because the initialiser list makes snapshots_ an
  // UndoSnapshotStore; change both together.
  EditorWiring& editor = InstallEditor(*main_, *temp_, static_cast<UndoSnapshotStore&>(*snapshots_),
                                       *services_.fileDialogs);
  SolveWiring& run = InstallSolveWiring(
      *main_, editor.GetEditor(), *windows_, *services_.fileDialogs,
      services_.folders ? services_.folders->configTextFile : std::filesystem::path());
  // The folders are passed as a copy, so services_ keeps its own. The path window below needs the
  // parameters made here.
  ParameterFeatures& parameters = InstallParameterFeatures(*main_, *windows_, services_.folders);
  PathSettings& paths = InstallPathWindow(*main_, parameters, windows_->Viewer());
  InstallDescriptions(*main_, *windows_);
  // The help pop-up's test-scheme commands, whose loaded schemes bring their descriptions.
  new TestSchemeCommands(*main_, parameters, *windows_);
  main_->Attach(MainWindowParts{editor, run, parameters, paths});
  // Only the Qt versions need a parent window; for any other implementation the cast gives null
  // and the step is skipped.
  if (auto* prompts = dynamic_cast<QtPrompts*>(services_.prompts.get()))
    prompts->SetParent(main_.get());
  if (auto* dialogs = dynamic_cast<QtFileDialogs*>(services_.fileDialogs.get()))
    dialogs->SetParent(main_.get());
}

// The main window goes first, while the services, stores and window set it refers to are still
// alive.
Program::~Program() {
  // The other windows are children of the main window and go with it.
  main_.reset();
}

void Program::Start(bool splash) {
  std::unique_ptr<QSplashScreen> screen;
  if (splash) {
    screen = std::make_unique<QSplashScreen>(
        QPixmap::fromImage(SplashPicture(qApp->devicePixelRatio())));
    screen->setObjectName(QStringLiteral("TSplashForm"));
    screen->show();
    // Lets the splash paint now, before showing the main window occupies this thread.
    QApplication::processEvents();
  }
  main_->show();
  if (screen) screen->finish(main_.get());
}

}  // namespace zarvex::app
