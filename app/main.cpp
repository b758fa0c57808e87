#include <QApplication>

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
  QObject::connect(&program.Main(), &zarvex::app::MainWindow::closed, &application,
                   &QApplication::quit, Qt::QueuedConnection);
  program.Start();
  return QApplication::exec();
}
