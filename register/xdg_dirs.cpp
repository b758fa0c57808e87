/*
 * Resolves both base folders through one helper, so data and configuration follow the same rule.
 */
#include "register/xdg_dirs.h"

#include <QDir>
#include <QtGlobal>

namespace zarvex::registration {
namespace {

QString BaseDir(const char* variable, const QString& fallback_below_home) {
  const QString value = qEnvironmentVariable(variable);
  // An unset variable reads as empty; cleanPath drops trailing slashes, so "/data/" gives "/data".
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  return QDir::cleanPath(QDir::homePath() + u'/' + fallback_below_home);
}

}  // namespace

XdgDirs XdgDirs::FromEnvironment() {
  return {BaseDir("XDG_DATA_HOME", QStringLiteral(".local/share")),
          BaseDir("XDG_CONFIG_HOME", QStringLiteral(".config"))};
}

}  // namespace zarvex::registration
