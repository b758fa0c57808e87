/*
 * Starts the desktop program: it sets up the application object, builds the program with the
 * command-line arguments, and runs the event loop until the main window has closed.
 */
#include <QApplication>

#include "app/main/first_paint_probe.h"
#include "app/main/main_window.h"
#include "app/main/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zarvexfw"));
  QApplication::setApplicationDisplayName(QStringLiteral("ZARVEX"));
  QApplication::setApplicationVersion(QStringLiteral(ZARVEX_VERSION));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  zarvex::app::Program program(zarvex::app::Program::DesktopServices(), arguments);
  // Queued, so a window closed before exec() still ends the program: quit() has no effect until
  // the loop runs.
  QObject::connect(&program.Main(), &zarvex::app::MainWindow::closed, &application,
                   &QApplication::quit, Qt::QueuedConnection);
  zarvex::app::FirstPaintProbe* probe = nullptr;
  if (qEnvironmentVariableIsSet(zarvex::app::FirstPaintProbe::kVariable))
    probe = new zarvex::app::FirstPaintProbe(program.Main());  // owned by the window
  program.Start();
  // A probe that has already reported during Start() ends the process without entering the loop.
  if (probe != nullptr && probe->Reported()) return 0;
  return QApplication::exec();
}
