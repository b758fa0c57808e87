#include "register/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <algorithm>

namespace zarvex::registration {

void Pause(int ms) {
  QElapsedTimer timer;
  timer.start();
  for (qint64 left = ms; left > 0; left = ms - timer.elapsed()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(left));
    // processEvents returns as soon as nothing is pending; a short sleep keeps the wait from
    // spinning a core.
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 5)));
  }
}

}  // namespace zarvex::registration
