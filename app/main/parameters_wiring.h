#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "core/config/folders.h"
#include "core/config/ini_file.h"

namespace zarvex::app {

class HelpBrowser;
class HelpPopup;
class LanguageWiring;
class MainWindow;
class ParameterDialogWindow;
class ParameterTableWindow;
class SweepWiring;
class WindowSet;

// The parameter dialog and the parameter table plugged into the port, the languages and the
// help, as the main window uses them. A child of the main window, so it lives exactly as long.
class ParameterFeatures : public QObject {
  Q_OBJECT

 public:
  // Without folders the program has no settings file and no help pages (the tests of other
  // windows run so, leaving nothing behind).
  ParameterFeatures(MainWindow& main, WindowSet& windows, std::optional<ProgramFolders> folders);
  ~ParameterFeatures() override;

  [[nodiscard]] ParameterDialogWindow& Dialog() const { return *dialog_; }
  [[nodiscard]] ParameterTableWindow& Table() const { return *table_; }
  // "Sweep…" of the parameter dialog.
  [[nodiscard]] SweepWiring& Sweep() const { return *sweep_; }
  [[nodiscard]] LanguageWiring& Languages() const { return *languages_; }
  [[nodiscard]] HelpBrowser& Help() const { return *help_; }
  // Opened by a right click on a block of the big bank.
  [[nodiscard]] HelpPopup& HelpMenu() const { return *helpPopup_; }
  [[nodiscard]] ProfileFile* Ini() const { return ini_.get(); }
  [[nodiscard]] const WorkFolders& Paths() const { return paths_; }
  // The folders the path window accepted.
  void SetPaths(WorkFolders paths) { paths_ = std::move(paths); }
  [[nodiscard]] const std::optional<ProgramFolders>& Folders() const { return folders_; }

  // The help topic of the cell under the editor's cursor (or of the element the bank holds).
  [[nodiscard]] int HelpContextHere();
  void ShowHelpHere();

  // The language by its number in the settings file, chosen in the menu.
  void ChooseLanguage(int number);
  // The language of the settings file: read at activation, written at exit.
  void ReadLanguage();
  void WriteLanguage();
  // Help: 0 contents, 1 search, 2 help on help.
  void ShowHelp(int command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& main_;
  std::optional<ProgramFolders> folders_;
  std::unique_ptr<ProfileFile> ini_;
  WorkFolders paths_;
  std::unique_ptr<LanguageWiring> languages_;
  ParameterDialogWindow* dialog_ = nullptr;
  ParameterTableWindow* table_ = nullptr;
  SweepWiring* sweep_ = nullptr;
  HelpBrowser* help_ = nullptr;
  HelpPopup* helpPopup_ = nullptr;
  int helpContext_ = 0;
};

// Builds the features over the main window and its windows.
ParameterFeatures& InstallParameterFeatures(MainWindow& main, WindowSet& windows,
                                            std::optional<ProgramFolders> folders);

}  // namespace zarvex::app
