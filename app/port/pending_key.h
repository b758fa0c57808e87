#pragma once

#include <QObject>
#include <optional>

class QKeyEvent;

namespace zarvex::app {

// The key pressed while long work runs: set by the window's key handling, taken by the work's
// key polls and waits.
class PendingKey : public QObject {
  Q_OBJECT

 public:
  void Set(int key);
  // The key, cleared; nullopt when none is pending.
  std::optional<int> Take();
  [[nodiscard]] bool IsSet() const { return key_.has_value(); }

 Q_SIGNALS:
  void keySet();

 private:
  std::optional<int> key_;
};

// The virtual-key number the logic uses for a Qt key (letters and digits as their upper-case
// character codes, function keys from 112); 0 for keys it has no number for.
int VirtualKey(const QKeyEvent& event);

}  // namespace zarvex::app
