/*
 * Creates a uniquely named temporary folder and knows the names of the snapshot files kept in it.
 */
#include "app/port/temp_folder.h"

#include <QDir>
#include <QFile>

namespace zarvex::app {

// QTemporaryDir replaces the six X characters with random ones, so programs running side by side
// get separate folders.
TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/zarvexfw-XXXXXX")) {}

QStringList TempFolder::SnapshotFileNames() {
  QStringList names;
  for (int digit = 0; digit <= 9; ++digit)
    names << QStringLiteral("~QozTmp%1.tmp").arg(digit);
  names << QStringLiteral("~QozTmpC.tmp") << QStringLiteral("~QozTmpU.tmp")
        << QStringLiteral("~QozTmpR.tmp");
  return names;
}

void TempFolder::RemoveSnapshotFiles() const {
  if (!IsValid()) return;
  for (const QString& name : SnapshotFileNames()) {
    const QString path = FilePath(name);
    if (QFile::exists(path)) QFile::remove(path);
  }
}

}  // namespace zarvex::app
