#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include "register/xdg_dirs.h"

namespace zarvex::registration::testing {

// A home of its own in a temporary folder, with its XDG data, configuration and cache folders.
// Export() points this process (and what it starts) there, so no test writes to the real home.
class TempHome {
 public:
  TempHome() {
    for (const QString& folder : {Home(), DataHome(), ConfigHome(), CacheHome()}) {
      QDir().mkpath(folder);
    }
  }

  [[nodiscard]] bool IsValid() const { return dir_.isValid(); }
  [[nodiscard]] QString Root() const { return dir_.path(); }
  [[nodiscard]] QString Home() const { return Root() + QStringLiteral("/home"); }
  [[nodiscard]] QString DataHome() const { return Home() + QStringLiteral("/data"); }
  [[nodiscard]] QString ConfigHome() const { return Home() + QStringLiteral("/config"); }
  [[nodiscard]] QString CacheHome() const { return Home() + QStringLiteral("/cache"); }
  [[nodiscard]] XdgDirs Dirs() const { return {DataHome(), ConfigHome()}; }

  void Export() const {
    qputenv("HOME", Home().toUtf8());
    qputenv("XDG_DATA_HOME", DataHome().toUtf8());
    qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
    qputenv("XDG_CACHE_HOME", CacheHome().toUtf8());
  }

  // For desktop tools started by a test: this home, the generic desktop (so xdg-mime reads the
  // files rather than asking a running desktop), and no session bus of the real user.
  [[nodiscard]] QProcessEnvironment ToolEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
          "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS", "XDG_MENU_PREFIX", "BROWSER"}) {
      env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("HOME"), Home());
    env.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), CacheHome());
    return env;
  }

 private:
  QTemporaryDir dir_;
};

// Every file and folder below root, files with their content: two snapshots compare equal only
// when nothing was added, removed or changed.
inline QMap<QString, QByteArray> Snapshot(const QString& root) {
  QMap<QString, QByteArray> tree;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  const QDir base(root);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = base.relativeFilePath(path);
    if (it.fileInfo().isDir()) {
      tree.insert(name + u'/', QByteArray());
    } else {
      QFile file(path);
      tree.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
  }
  return tree;
}

struct ToolResult {
  bool ran = false;
  int exit_code = -1;
  QString output;
};

// Runs a desktop tool with an argument list; ran is false when it is not installed.
inline ToolResult RunTool(const QString& name, const QStringList& arguments,
                          const QProcessEnvironment& env) {
  ToolResult result;
  const QString program = QStandardPaths::findExecutable(name);
  if (program.isEmpty()) return result;
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(env.value(QStringLiteral("HOME")));
  process.start(program, arguments);
  if (!process.waitForStarted() || !process.waitForFinished(30000)) return result;
  result.ran = true;
  result.exit_code = process.exitCode();
  result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  return result;
}

}  // namespace zarvex::registration::testing
