#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zarvex::app {

// For the start-up benchmark: once `window` has painted for the first time, prints the monotonic
// clock ("first paint <nanoseconds>") on standard output and ends the program. The benchmark
// compares that moment with the one at which it started the program.
class FirstPaintProbe : public QObject {
  Q_OBJECT

 public:
  // The environment variable that asks for the probe.
  static constexpr const char* kVariable = "ZARVEX_FIRST_PAINT_PROBE";

  explicit FirstPaintProbe(QWidget& window);

  // The report is out: the program has nothing more to do.
  [[nodiscard]] bool Reported() const { return reported_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Report();

  QPointer<QWidget> window_;
  bool seen_ = false;
  bool reported_ = false;
};

}  // namespace zarvex::app
