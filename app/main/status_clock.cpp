/*
 * Builds the clock text and sends it to the status line, at once on Start or a change of display
 * and then once a second. An empty base_ selects the time of day; otherwise base_ holds the start
 * time and the text is the time since then.
 */
#include "app/main/status_clock.h"

#include "app/main/status_line.h"

namespace zarvex::app {
namespace {
constexpr int kTickMilliseconds = 1000;
constexpr int kDayMilliseconds = 24 * 60 * 60 * 1000;
}  // namespace

StatusClock::StatusClock(StatusLine& status, QTime startTime, Now now)
    : status_(status), start_(startTime), now_(std::move(now)) {
  timer_.setInterval(kTickMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &StatusClock::Tick);
}

void StatusClock::Start() {
  Tick();
  timer_.start();
}

void StatusClock::Stop() {
  timer_.stop();
}

void StatusClock::ShowCurrentTime() {
  base_.reset();
  Tick();
}

void StatusClock::ShowTimeOfWork() {
  base_ = start_;
  Tick();
}

void StatusClock::Switch() {
  if (base_) {
    ShowCurrentTime();
  } else {
    ShowTimeOfWork();
  }
}

QString StatusClock::Text() const {
  const QTime now = now_();
  if (!base_) return now.toString(QStringLiteral("HH:mm:ss"));
  // Past midnight the difference wraps, as a time of day does.
  const int ms = (base_->msecsTo(now) % kDayMilliseconds + kDayMilliseconds) % kDayMilliseconds;
  // Started at 23:50:00 and read at 00:10:00, the difference is -85200000 ms, which becomes
  // 1200000 and reads 00:20:00.
  return QTime::fromMSecsSinceStartOfDay(ms).toString(QStringLiteral("HH:mm:ss"));
}

void StatusClock::Tick() {
  status_.SetTime(Text());
}

}  // namespace zarvex::app
