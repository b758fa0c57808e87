#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zarvex::registration {

// The keys of the two document types, as the main program's file types were always registered.
inline const QString kSchemeExtensionKey = QStringLiteral(".shm");
inline const QString kSchemeClassKey = QStringLiteral("shmfile");
inline const QString kSchemeIconKey = QStringLiteral("shmfile\\DefaultIcon");
inline const QString kSchemeShellKey = QStringLiteral("shmfile\\Shell");
inline const QString kSchemeOpenKey = QStringLiteral("shmfile\\Shell\\open");
inline const QString kSchemeCommandKey = QStringLiteral("shmfile\\Shell\\open\\command");
inline const QString kPointsExtensionKey = QStringLiteral(".pnt");
inline const QString kPointsClassKey = QStringLiteral("pntfile");
inline const QString kPointsIconKey = QStringLiteral("pntfile\\DefaultIcon");
inline const QString kPointsShellKey = QStringLiteral("pntfile\\Shell");

// The main program's file name, looked for in the folder the utility starts in.
inline const QString kMainProgramName = QStringLiteral("zarvexfw");
inline const QString kSchemePictureName = QStringLiteral("Scheme.bmp");
inline const QString kGraphPictureName = QStringLiteral("Graph.bmp");

struct RegistryEntry {
  QString key;
  QString value;
};

// The ten keys with their values, in the order of writing. picture_folder is where the two
// pictures are written (our folder in the user's data folder, in place of the Windows directory).
std::vector<RegistryEntry> RegistryEntries(const QString& program_folder,
                                           const QString& picture_folder);

// The "open" command of scheme files. Kept in the registry's text form, program path then "%1",
// with the Linux file name of the main program: "/opt/Prog" gives "/opt/Prog/zarvexfw %1". The
// desktop entry is derived from it by dropping the " %1".
QString OpenCommand(const QString& program_folder);

// The ten keys in the order of removal, deepest keys first.
QStringList RemovalOrder();

}  // namespace zarvex::registration
