#include <QApplication>
#include <QDir>

#include "register/register_window.h"
#include "register/startup.h"
#include "register/xdg_dirs.h"

int main(int argc, char* argv[]) {
  using namespace zarvex::registration;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("register"));

  WindowSetup setup;
  setup.mode = ModeFromArguments(QApplication::arguments());
  setup.current_folder = QDir::currentPath();
  setup.xdg = XdgDirs::FromEnvironment();

  RegisterWindow window(setup);
  // A non-zero status tells an installer that registration did not happen.
  if (!window.Initialize()) return 1;
  QObject::connect(&window, &RegisterWindow::TerminateRequested, &application,
                   &QCoreApplication::quit, Qt::QueuedConnection);
  window.show();
  return QApplication::exec();
}
