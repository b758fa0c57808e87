#pragma once

#include <QObject>
#include <QTime>
#include <QTimer>
#include <functional>
#include <optional>

namespace zarvex::app {

class StatusLine;

// The clock of the status bar: the time of day, or the time the program has been working.
class StatusClock : public QObject {
  Q_OBJECT

 public:
  using Now = std::function<QTime()>;

  StatusClock(StatusLine& status, QTime startTime, Now now = &QTime::currentTime);

  void Start();
  void Stop();
  [[nodiscard]] bool Running() const { return timer_.isActive(); }

  void ShowCurrentTime();
  void ShowTimeOfWork();
  // Ctrl+T: from one to the other.
  void Switch();
  [[nodiscard]] bool ShowsTimeOfWork() const { return base_.has_value(); }

  // The time of day minus the base.
  [[nodiscard]] QString Text() const;
  void Tick();

 private:
  StatusLine& status_;
  QTime start_;
  Now now_;
  std::optional<QTime> base_;
  QTimer timer_;
};

}  // namespace zarvex::app
