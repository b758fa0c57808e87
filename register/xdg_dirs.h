#pragma once

#include <QString>

namespace zarvex::registration {

// The user's own data and configuration folders; everything the utility writes lives below them,
// so no run ever needs root.
struct XdgDirs {
  QString data_home;
  QString config_home;

  // $XDG_DATA_HOME and $XDG_CONFIG_HOME, or ~/.local/share and ~/.config when a variable is unset
  // or relative (the base-directory rules say a relative value is to be ignored).
  static XdgDirs FromEnvironment();

  // Our own folder in the data folder: the two pictures and the key store. It stands where the
  // Windows directory and the registry file stood.
  [[nodiscard]] QString OwnFolder() const { return data_home + QStringLiteral("/zarvex"); }
  [[nodiscard]] QString KeyStorePath() const {
    return OwnFolder() + QStringLiteral("/registry.json");
  }
};

}  // namespace zarvex::registration
