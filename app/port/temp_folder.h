#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zarvex::app {

// The running program's private folder for snapshot and clipboard files, removed at exit.
class TempFolder {
 public:
  TempFolder();

  [[nodiscard]] bool IsValid() const { return dir_.isValid(); }
  [[nodiscard]] QString Path() const { return dir_.path(); }
  [[nodiscard]] QString FilePath(const QString& name) const { return dir_.filePath(name); }

  // "~QozTmp0.tmp" .. "~QozTmp9.tmp", then the clipboard and the two undo files.
  static QStringList SnapshotFileNames();
  // Deletes those of them that exist.
  void RemoveSnapshotFiles() const;

 private:
  QTemporaryDir dir_;
};

}  // namespace zarvex::app
