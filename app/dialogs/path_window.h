#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/config/folders.h"

class QLineEdit;

namespace zarvex {
class Ui;
}

namespace zarvex::app {

class GraphViewerWindow;
class MainWindow;
class ParameterFeatures;

// The folder chooser behind "Обзор...": the chosen folder, nullopt when cancelled. The tests
// answer it without a dialog.
using ChooseFolder = std::function<std::optional<QString>(QWidget* parent, const QString& start)>;

// TDirForm: a folder dialog started on `start`.
std::optional<QString> ChooseFolderWithDialog(QWidget* parent, const QString& start);

// TPathForm: the three working folders. OK hands the folders over only when each names an
// existing folder, so a mistyped one never reaches the settings file.
class PathWindow : public QDialog {
  Q_OBJECT

 public:
  struct Setup {
    WorkFolders current;
    WorkFolders defaults;
    // Folder texts that are not absolute are meant against it, like the defaults.
    std::filesystem::path programFolder;
    Ui* ui = nullptr;
    ChooseFolder choose;
    // What OK does with the accepted folders; false keeps the window open.
    std::function<bool(const WorkFolders&)> apply;
  };

  explicit PathWindow(Setup setup, QWidget* parent = nullptr);

  [[nodiscard]] WorkFolders Fields() const;
  // The folder "Обзор..." starts on for a field's text: the home folder when the text names no
  // folder.
  [[nodiscard]] QString StartFolder(const QString& text) const;

 private:
  QLineEdit* AddGroup(const QString& caption, const char* editName, const char* buttonName);
  void Browse(QLineEdit& edit);
  void Defaults();
  void Ok();
  // The message for a field that cannot be taken, empty when it can.
  [[nodiscard]] QString Problem(const QString& group, const QString& text) const;

  Setup setup_;
  QLineEdit* schemes_ = nullptr;
  QLineEdit* points_ = nullptr;
  QLineEdit* tests_ = nullptr;
};

// The path window as the main window's "Path1" shows it: filled from the folders the program
// read at start, and on OK giving the new folders to the scheme dialogs, the graph viewer and the
// settings file.
class PathSettings : public QObject {
  Q_OBJECT

 public:
  PathSettings(MainWindow& main, ParameterFeatures& parameters, GraphViewerWindow& viewer);

  // A window set up over the current folders; the menu item shows it modally.
  [[nodiscard]] std::unique_ptr<PathWindow> MakeWindow();
  void Show();
  bool Apply(const WorkFolders& folders);
  // The scheme and point-file dialogs start in these folders, made when missing.
  void UseFolders(const WorkFolders& folders);

  // Replaced by the tests.
  ChooseFolder choose = ChooseFolderWithDialog;

 private:
  [[nodiscard]] std::filesystem::path ProgramFolder() const;

  MainWindow& main_;
  ParameterFeatures& parameters_;
  GraphViewerWindow& viewer_;
};

// Makes the path window's settings for the main window's "Path1".
PathSettings& InstallPathWindow(MainWindow& main, ParameterFeatures& parameters,
                                GraphViewerWindow& viewer);

}  // namespace zarvex::app
