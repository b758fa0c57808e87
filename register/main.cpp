/*
 * Starts the utility, either as a console run without a display or as a window. The arguments are
 * examined before any application object exists, because they decide which kind to create.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "register/interface_language.h"
#include "register/register_window.h"
#include "register/silent_run.h"
#include "register/startup.h"
#include "register/xdg_dirs.h"

int main(int argc, char* argv[]) {
  using namespace zarvex::registration;
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  const Mode mode = ModeFromArguments(arguments);

  QTextStream out(stdout);
  QTextStream err(stderr);
  if (AsksForHelp(arguments)) {
    out << UsageText();
    return 0;
  }
  // The unattended modes need no display: an installer may run them from a terminal or a script.
  if (mode != Mode::kInteractive && !DisplayAvailable()) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("register"));
    InstallTranslation(application);
    return RunSilently(mode, QDir::currentPath(), XdgDirs::FromEnvironment(), out, err);
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("register"));
  // Must come before the window is built, so that its texts are looked up in the installed
  // translation.
  InstallTranslation(application);

  WindowSetup setup;
  setup.mode = mode;
  setup.current_folder = QDir::currentPath();
  setup.xdg = XdgDirs::FromEnvironment();

  // Declared after the application, so it is destroyed first, as Qt requires of widgets.
  RegisterWindow window(setup);
  // A non-zero status tells an installer that registration did not happen.
  if (!window.Initialize()) return 1;
  // quit() has no effect before exec() runs; queued, the request waits for the event loop.
  QObject::connect(&window, &RegisterWindow::TerminateRequested, &application,
                   &QCoreApplication::quit, Qt::QueuedConnection);
  window.show();
  return QApplication::exec();
}
