#include "app/main/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace zarvex::app {

FirstPaintProbe::FirstPaintProbe(QWidget& window) : QObject(&window), window_(&window) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  if (!seen_ && event->type() == QEvent::Paint && window_ != nullptr) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->window() == window_) {
      seen_ = true;
      // Reported once the whole window has painted: this paint and its siblings' come first.
      QTimer::singleShot(0, this, &FirstPaintProbe::Report);
    }
  }
  return false;
}

void FirstPaintProbe::Report() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first paint %lld\n",
              static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fflush(stdout);
  reported_ = true;
  // The splash screen waits for the window while the program starts, so the first paint may
  // come before the main loop does; main() then ends at once instead of entering it.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace zarvex::app
