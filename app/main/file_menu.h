#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <optional>

namespace zarvex {
class Session;
}

namespace zarvex::app {

class FileDialogs;
class Prompts;
class SchemeView;
class SnapshotStore;

// What the File commands need of the main window around them.
class FileMenuHost {
 public:
  FileMenuHost() = default;
  FileMenuHost(const FileMenuHost&) = delete;
  FileMenuHost& operator=(const FileMenuHost&) = delete;
  virtual ~FileMenuHost() = default;

  virtual void LeaveAdvancedEditor() = 0;
  // Leaves Run (releasing the run) or the bank navigation, and erases the cursor.
  virtual void LeaveCurrentMode() = 0;
  virtual void SetEditCommands(bool enabled) = 0;
  virtual void ShowMode(const QString& text) = 0;
  // The Edit command: the editor starts.
  virtual void EnterEditor() = 0;
  virtual void SetCaption(const QString& caption) = 0;
  // The descriptions table: emptied by New, refilled from the scheme after Open.
  virtual void ClearDescriptionsTable() = 0;
  virtual void RefillDescriptionsTable() = 0;
};

// New, Open, Save and Save As, and the opening of a scheme named on the command line.
class FileMenu {
 public:
  FileMenu(Session& session, SchemeView& view, FileMenuHost& host, Prompts& prompts,
           FileDialogs& dialogs, SnapshotStore& snapshots);

  void New();
  void Open();
  void Save();
  void SaveAs();
  // The program's arguments joined by blanks name one scheme file.
  void OpenFromCommandLine(const QStringList& arguments);

  // The folder both dialogs start in: the schemes folder, then the folder last chosen in either.
  void SetSchemesFolder(const QString& folder) { schemesFolder_ = folder; }
  [[nodiscard]] const QString& SchemesFolder() const { return schemesFolder_; }
  // The name the open dialog proposes (without its folder once a scheme was opened).
  [[nodiscard]] const QString& OpenDialogName() const { return openName_; }

  static const QStringList& OpenFilters();
  static const QStringList& SaveFilters();

 private:
  void RememberFolder(const std::optional<QString>& chosen);
  // True when a scheme was read; a picture only covers the drawing.
  bool OpenChosen(const QString& fileName);
  // The save question of an unsaved scheme, with the buttons given; Yes saves. False when the
  // user cancelled or the save did not happen.
  bool SaveQuestion(QMessageBox::StandardButtons buttons);

  Session& session_;
  SchemeView& view_;
  FileMenuHost& host_;
  Prompts& prompts_;
  FileDialogs& dialogs_;
  SnapshotStore& snapshots_;
  QString schemesFolder_;
  QString openName_;
};

}  // namespace zarvex::app
