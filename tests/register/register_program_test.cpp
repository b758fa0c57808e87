/*
 * Starts the built register program as a separate process against a temporary home and checks its
 * exit codes, its texts and the files it leaves behind. RunHeadless takes the display variables
 * away and hands code and output back for comparison, while RunProgram uses Qt's offscreen
 * platform and does its own checks of success and duration. Both choose the working folder,
 * because the program looks for zarvexfw there. The two tests share one temporary home and run in
 * declaration order, so the second starts from what the first has left.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "tests/register/temp_home.h"

namespace zarvex::registration {
namespace {

// A file that cannot be opened reads as an empty string, so the polling comparison below may call
// this before the script has created its output.
QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The real program, unattended, as an installer would start it; it ends by itself.
class RegisterProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(home_.IsValid());
    home_.Export();
  }

  // Without any display: the usage, the message naming the missing program, and both unattended
  // modes run to their end.
  void TheSilentModesNeedNoDisplay() {
    const QString program_folder = home_.Root() + QStringLiteral("/headless");
    const QString empty_folder = home_.Root() + QStringLiteral("/empty");
    QVERIFY(QDir().mkpath(program_folder));
    QVERIFY(QDir().mkpath(empty_folder));
    // Empty and without an execute bit, yet registering from this folder has to succeed: at this
    // point the file's presence is what counts.
    QFile fake(program_folder + QStringLiteral("/zarvexfw"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.close();

    // Asked for in the folder without zarvexfw, so the usage must not depend on finding that
    // program.
    const Finished help = RunHeadless(empty_folder, QStringLiteral("--help"));
    QCOMPARE(help.code, 0);
    QVERIFY(help.out.contains(QStringLiteral("register [1 | 2]")));

    // With no display for a message box, the error has to arrive on stderr with the full path that
    // was looked for.
    const Finished missing = RunHeadless(empty_folder, QStringLiteral("1"));
    QCOMPARE(missing.code, 1);
    QVERIFY2(missing.err.contains(empty_folder + QStringLiteral("/zarvexfw")),
             qPrintable(missing.err));

    QCOMPARE(RunHeadless(program_folder, QStringLiteral("1")).code, 0);
    QFile store(home_.DataHome() + QStringLiteral("/zarvex/registry.json"));
    QVERIFY(store.open(QIODevice::ReadOnly));
    QVERIFY(store.readAll().contains(program_folder.toUtf8() + "/zarvexfw %1"));
    store.close();
    // Removal runs in the folder where mode 1 has just failed, and must still end with 0 and leave
    // no desktop entry.
    QCOMPARE(RunHeadless(empty_folder, QStringLiteral("2")).code, 0);
    QVERIFY(!QFile::exists(home_.DataHome() + QStringLiteral("/applications/zarvexfw.desktop")));
  }

  void RegisterThenRemoveFromElsewhere() {
    // Blanks, quotes and a dollar in the folder must reach zarvexfw as one unchanged path.
    const QString program_folder = home_.Root() + QStringLiteral("/My \"Zarvex\" $HOME");
    const QString arguments_file = home_.Root() + QStringLiteral("/arguments.txt");
    QVERIFY(QDir().mkpath(program_folder));
    QFile fake(program_folder + QStringLiteral("/zarvexfw"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    // The script prints its arguments one per line, so a path broken at a blank would show up as
    // several lines. The output path stands in single quotes, which works as long as the temporary
    // home has no single quote in its name.
    fake.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments_file.toUtf8() + "'\n");
    fake.close();
    // gio is to launch this file, and a newly written file has no execute bit.
    QVERIFY(fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner));
    const QString elsewhere = home_.Root() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));

    // One association of the user's own, which has to survive both runs.
    QFile mimeapps(home_.ConfigHome() + QStringLiteral("/mimeapps.list"));
    QVERIFY(mimeapps.open(QIODevice::WriteOnly));
    mimeapps.write("[Default Applications]\ntext/plain=org.gnome.TextEditor.desktop\n");
    mimeapps.close();
    // Taken after mimeapps.list is written, so the user's own association belongs to the state
    // that removal must give back.
    const auto data_before = testing::Snapshot(home_.DataHome());
    const auto config_before = testing::Snapshot(home_.ConfigHome());

    RunProgram(program_folder, QStringLiteral("1"));
    QFile store(home_.DataHome() + QStringLiteral("/zarvex/registry.json"));
    QVERIFY(store.open(QIODevice::ReadOnly));
    // The bytes are compared as JSON holds them: a backslash in the key is doubled, and a quote in
    // the folder gets a backslash, so My "Zarvex" is stored as My \"Zarvex\".
    QVERIFY(store.readAll().contains("\"shmfile\\\\Shell\\\\open\\\\command\": \"" +
                                     program_folder.toUtf8().replace("\"", "\\\"") +
                                     "/zarvexfw %1\""));
    QVERIFY(QFile::exists(home_.DataHome() + QStringLiteral("/applications/zarvexfw.desktop")));

    const auto env = home_.ToolEnvironment();
    const auto query =
        testing::RunTool("xdg-mime", {"query", "default", "application/x-zarvex-scheme"}, env);
    if (query.ran) QCOMPARE(query.output, "zarvexfw.desktop");

    // Opening a scheme the way the desktop does: by its type's default application.
    const QString scheme = home_.Root() + QStringLiteral("/test scheme.shm");
    QFile scheme_file(scheme);
    QVERIFY(scheme_file.open(QIODevice::WriteOnly));
    // Not empty: an empty file is typed as empty whatever its name.
    scheme_file.write("scheme");
    scheme_file.close();
    const auto open = testing::RunTool("gio", {"open", scheme}, env);
    if (open.ran) {
      QCOMPARE(open.exit_code, 0);
      // gio returns once the program is started, so its output is waited for.
      QTRY_COMPARE_WITH_TIMEOUT(ReadText(arguments_file), scheme + u'\n', 10000);
    }

    // Removal gets no help from its working folder here: neither zarvexfw nor the registered path
    // is in it.
    RunProgram(elsewhere, QStringLiteral("2"));
    QCOMPARE(testing::Snapshot(home_.DataHome()), data_before);
    QCOMPARE(testing::Snapshot(home_.ConfigHome()), config_before);
    const auto after =
        testing::RunTool("xdg-mime", {"query", "default", "application/x-zarvex-scheme"}, env);
    if (after.ran) QCOMPARE(after.output, "");

    // The skip comes last, so that the checks that need no desktop tool have already had their
    // chance to fail.
    if (!query.ran || !open.ran)
      QSKIP("xdg-mime or gio is not installed; their checks were left out");
  }

 private:
  // The code stays -1 after a timeout or a crash, so neither can pass for the expected 0 or 1.
  struct Finished {
    int code = -1;
    QString out;
    QString err;
  };
  Finished RunHeadless(const QString& folder, const QString& argument) {
    QProcessEnvironment env = home_.ToolEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as offscreen inherited from the test run would hide
    // that the program needs a display.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(REGISTER_PROGRAM), {argument});
    Finished finished;
    // On a timeout the process is killed and waited for, so that it has ended before its QProcess
    // is destroyed.
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      return finished;
    }
    if (process.exitStatus() == QProcess::NormalExit) finished.code = process.exitCode();
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
  }

  // A failed check in here returns from this helper alone: the test is marked as failed, but the
  // calling slot carries on with its next line.
  void RunProgram(const QString& folder, const QString& mode) {
    QProcessEnvironment env = home_.ToolEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // Started before the process, so start-up time can only add to it. The waits come to 500 +
    // 1000 + 2000 = 3500 ms, and the limit of 3400 leaves 100 ms for imprecise timers.
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(REGISTER_PROGRAM), {mode});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // Half a second before the run, a second of steps, then two seconds before it closes.
    QVERIFY2(clock.elapsed() >= 3400, qPrintable(QString::number(clock.elapsed())));
  }

  testing::TempHome home_;
};

}  // namespace
}  // namespace zarvex::registration

// The windows belong to the child processes, so this process needs no GUI application.
QTEST_GUILESS_MAIN(zarvex::registration::RegisterProgramTest)
#include "register_program_test.moc"
