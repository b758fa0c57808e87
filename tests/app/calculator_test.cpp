/*
 * Checks that a calculator program is found and started, and that a failed start is reported long
 * enough to be read. The launcher tests point a DesktopCalculator at a temporary folder of small
 * shell scripts; the one that runs leaves its name in a file, which the test reads back. The
 * message test sets the result of the fixture's launcher instead, presses F8 and sends status tip
 * events to the main window.
 */
#include "app/port/calculator.h"

#include <QCoreApplication>
#include <QFile>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

#include "app/main/status_line.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// A stand-in for a desktop calculator: a script that notes its name in a file when started.
void MakeFakeCalculator(const QTemporaryDir& dir, const QString& name) {
  QFile script(dir.filePath(name));
  if (!script.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
  script.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n")
                   .arg(name, dir.filePath(QStringLiteral("started")))
                   .toUtf8());
  script.close();
  // The launcher can only run the script with the execute permission, which a newly created file
  // lacks.
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Gives an empty array until the script has made its file, so callers can poll it. trimmed() drops
// the newline that echo adds.
QByteArray Started(const QTemporaryDir& dir) {
  QFile file(dir.filePath(QStringLiteral("started")));
  return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

}  // namespace

class CalculatorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theCommonCalculatorsAreFound_data();
  void theCommonCalculatorsAreFound();
  void noCalculatorIsReported();
  void theMessageOutlivesTheMenuThatClosed_data();
  void theMessageOutlivesTheMenuThatClosed();
};

void CalculatorTest::theCommonCalculatorsAreFound_data() {
  QTest::addColumn<QStringList>("present");
  QTest::addColumn<QString>("started");
  for (const char* name :
       {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "qalculate", "xcalc"})
    QTest::newRow(name) << QStringList{QString::fromLatin1(name)} << QString::fromLatin1(name);
  // The preferred program is listed second, so the row passes only if the launcher's own order
  // decides.
  QTest::newRow("GNOME's before xcalc")
      << QStringList{"xcalc", "gnome-calculator"} << "gnome-calculator";
}

void CalculatorTest::theCommonCalculatorsAreFound() {
  QFETCH(QStringList, present);
  QFETCH(QString, started);
  QTemporaryDir dir;
  for (const QString& name : present)
    MakeFakeCalculator(dir, name);
  // Only the temporary folder is given, so calculators installed on the machine can't change the
  // result.
  DesktopCalculator calculator(DesktopCalculator::DefaultPrograms(), {dir.path()});
  QCOMPARE(calculator.Start(), CalculatorLauncher::Result::kStarted);
  // The script runs in its own process and may write its file after Start() has returned, hence
  // the polling.
  QTRY_COMPARE(Started(dir), started.toUtf8());
}

void CalculatorTest::noCalculatorIsReported() {
  QTemporaryDir dir;
  DesktopCalculator calculator(DesktopCalculator::DefaultPrograms(), {dir.path()});
  QCOMPARE(calculator.Start(), CalculatorLauncher::Result::kNotFound);
}

void CalculatorTest::theMessageOutlivesTheMenuThatClosed_data() {
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("message");
  QTest::newRow("not found") << int(CalculatorLauncher::Result::kNotFound)
                             << QStringLiteral(" Calculator not found!");
  QTest::newRow("failed") << int(CalculatorLauncher::Result::kFailed)
                          << QStringLiteral(" Unknown error! No calculator!");
}

void CalculatorTest::theMessageOutlivesTheMenuThatClosed() {
  QFETCH(int, result);
  QFETCH(QString, message);
  ProgramFixture f;
  f.SettleStatus();
  f.calculator->result = CalculatorLauncher::Result(result);
  QTest::keyClick(&f.Main(), Qt::Key_F8);
  QCOMPARE(f.calculator->starts, 1);
  QCOMPARE(f.StatusText(), message);
  // Tools > Calculator: the menu closes after its item ran, and says so with an empty hint.
  QStatusTipEvent closed{QString()};
  QCoreApplication::sendEvent(&f.Main(), &closed);
  QCOMPARE(f.StatusText(), message);
  // The menu item lies over the speed bar: the hint of the button now under the mouse waits
  // until the message has been shown its time.
  QStatusTipEvent hint{QStringLiteral("Вырезать (Ctrl+X)")};
  QCoreApplication::sendEvent(&f.Main(), &hint);
  QCOMPARE(f.StatusText(), message);
  // The limit follows the message's display time, with one second of slack.
  QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("  Вырезать (Ctrl+X)"),
                            StatusLine::kMessageMilliseconds + 1000);
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::CalculatorTest)
#include "calculator_test.moc"
