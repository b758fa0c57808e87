/*
 * Launches the first calculator from an ordered list of program names that is installed, as a
 * process independent of this one.
 */
#include "app/port/calculator.h"

#include <QProcess>
#include <QStandardPaths>

namespace zarvex::app {

QStringList DesktopCalculator::DefaultPrograms() {
  return {QStringLiteral("gnome-calculator"),
          QStringLiteral("kcalc"),
          QStringLiteral("qalculate-gtk"),
          QStringLiteral("qalculate-qt"),
          QStringLiteral("qalculate"),
          QStringLiteral("galculator"),
          QStringLiteral("mate-calc"),
          QStringLiteral("xfce4-calculator"),
          QStringLiteral("xcalc")};
}

DesktopCalculator::DesktopCalculator(QStringList programs, QStringList searchPath)
    : programs_(std::move(programs)), searchPath_(std::move(searchPath)) {}

CalculatorLauncher::Result DesktopCalculator::Start() {
  for (const QString& program : programs_) {
    // With an empty search path Qt looks in the directories of PATH.
    const QString found = QStandardPaths::findExecutable(program, searchPath_);
    if (found.isEmpty()) continue;
    // The first program found decides the result: if it fails to start, later names are not tried.
    return QProcess::startDetached(found, {}) ? Result::kStarted : Result::kFailed;
  }
  return Result::kNotFound;
}

}  // namespace zarvex::app
