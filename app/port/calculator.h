#pragma once

#include <QStringList>

namespace zarvex::app {

// Starts the desktop's calculator.
class CalculatorLauncher {
 public:
  enum class Result { kStarted, kNotFound, kFailed };

  CalculatorLauncher() = default;
  CalculatorLauncher(const CalculatorLauncher&) = delete;
  CalculatorLauncher& operator=(const CalculatorLauncher&) = delete;
  virtual ~CalculatorLauncher() = default;

  virtual Result Start() = 0;
};

// The first calculator program found on the path, started on its own.
class DesktopCalculator : public CalculatorLauncher {
 public:
  // The calculators of the common desktops, most likely first.
  static QStringList DefaultPrograms();

  explicit DesktopCalculator(QStringList programs = DefaultPrograms(), QStringList searchPath = {});
  Result Start() override;

 private:
  QStringList programs_;
  QStringList searchPath_;
};

}  // namespace zarvex::app
