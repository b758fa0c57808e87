#pragma once

#include <QStringList>
#include <memory>
#include <optional>

#include "app/dialogs/file_dialogs.h"
#include "app/port/calculator.h"
#include "app/port/prompts.h"
#include "core/config/folders.h"

namespace zarvex::app {

class MainWindow;
class SnapshotStore;
class TempFolder;
class WindowSet;

// The running program: the splash, the windows created once at start, the main window and what
// they share. The tests build it with their own boxes and dialogs.
class Program {
 public:
  struct Services {
    std::unique_ptr<Prompts> prompts;
    std::unique_ptr<FileDialogs> fileDialogs;
    std::unique_ptr<CalculatorLauncher> calculator;
    // Where the settings file and the help live; none keeps the program free of both.
    std::optional<ProgramFolders> folders;
  };
  // The boxes, dialogs and calculator of the desktop.
  static Services DesktopServices();

  Program(Services services, QStringList arguments);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // Shows the splash, then the main window, whose first show creates the empty scheme, draws
  // the bank and opens the scheme named by the arguments.
  void Start(bool splash = true);

  [[nodiscard]] MainWindow& Main() const { return *main_; }
  [[nodiscard]] WindowSet& Windows() const { return *windows_; }
  [[nodiscard]] TempFolder& Temp() const { return *temp_; }
  [[nodiscard]] Prompts& GetPrompts() const { return *services_.prompts; }
  [[nodiscard]] FileDialogs& GetFileDialogs() const { return *services_.fileDialogs; }

 private:
  Services services_;
  std::unique_ptr<SnapshotStore> snapshots_;
  std::unique_ptr<TempFolder> temp_;
  std::unique_ptr<WindowSet> windows_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace zarvex::app
