/*
 * Supplies the keys and values of both file types as plain data, in writing order and in removal
 * order. The two lists must name the same keys, or a removal would leave some behind.
 */
#include "register/registry_entries.h"

namespace zarvex::registration {

QString OpenCommand(const QString& program_folder) {
  return program_folder + u'/' + kMainProgramName + QStringLiteral(" %1");
}

std::vector<RegistryEntry> RegistryEntries(const QString& program_folder,
                                           const QString& picture_folder) {
  // Parents come before their subkeys, and each extension's value is the name of its class key.
  // The empty values belong to keys that only hold a place in the path.
  return {
      {kSchemeExtensionKey, QStringLiteral("shmfile")},
      {kSchemeClassKey, QStringLiteral("Схема Zarvex")},
      {kSchemeIconKey, picture_folder + u'/' + kSchemePictureName},
      {kSchemeShellKey, QString()},
      {kSchemeOpenKey, QString()},
      {kSchemeCommandKey, OpenCommand(program_folder)},
      {kPointsExtensionKey, QStringLiteral("pntfile")},
      {kPointsClassKey, QStringLiteral("Graph Zarvex")},
      {kPointsIconKey, picture_folder + u'/' + kGraphPictureName},
      {kPointsShellKey, QString()},
  };
}

QStringList RemovalOrder() {
  return {kSchemeExtensionKey, kSchemeCommandKey, kSchemeOpenKey,      kSchemeShellKey,
          kSchemeIconKey,      kSchemeClassKey,   kPointsExtensionKey, kPointsShellKey,
          kPointsIconKey,      kPointsClassKey};
}

}  // namespace zarvex::registration
