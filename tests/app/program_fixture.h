#pragma once

#include <QMessageBox>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/dialogs/file_dialogs.h"
#include "app/main/main_window.h"
#include "app/main/program.h"
#include "app/port/calculator.h"
#include "app/port/prompts.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/config/folders.h"
#include "core/scheme/scheme.h"

namespace zarvex::app {
class HelpPopup;
class ParameterFeatures;
class PathSettings;
class TestDescriptionWindow;
class TestSchemeCommands;
}  // namespace zarvex::app

namespace zarvex::app::testing {

// Message boxes recorded, questions answered from a queue (No, or Cancel where offered, when it
// runs dry).
class ScriptedPrompts : public Prompts {
 public:
  struct Shown {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;  // NoButton for a plain message
  };

  void Message(QMessageBox::Icon icon, const QString& caption, const QString& text) override {
    shown.append({icon, caption, text, QMessageBox::NoButton});
  }
  QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& caption,
                                  const QString& text,
                                  QMessageBox::StandardButtons buttons) override {
    shown.append({icon, caption, text, buttons});
    if (!answers.isEmpty()) return answers.dequeue();
    return (buttons & QMessageBox::Cancel) != 0 ? QMessageBox::Cancel : QMessageBox::No;
  }

  QQueue<QMessageBox::StandardButton> answers;
  QList<Shown> shown;
};

// File dialogs that answer from a queue (cancel when it runs dry) and record what they offered.
class ScriptedFileDialogs : public FileDialogs {
 public:
  std::optional<QString> Open(const FileRequest& request) override {
    opened.append(request);
    return answers.isEmpty() ? std::nullopt : answers.dequeue();
  }
  std::optional<QString> Save(const FileRequest& request) override {
    saved.append(request);
    return answers.isEmpty() ? std::nullopt : answers.dequeue();
  }

  QQueue<std::optional<QString>> answers;
  QList<FileRequest> opened;
  QList<FileRequest> saved;
};

class ScriptedCalculator : public CalculatorLauncher {
 public:
  Result Start() override {
    ++starts;
    return result;
  }
  Result result = Result::kStarted;
  int starts = 0;
};

// The program with scripted boxes, dialogs and calculator, started without its splash.
struct ProgramFixture {
  explicit ProgramFixture(QStringList arguments = {}, bool start = true);

  [[nodiscard]] MainWindow& Main() const { return program->Main(); }
  // Triggers a menu item by its name.
  void Trigger(const char* name) const;
  [[nodiscard]] QString Mode() const;
  // Ends a status message still shown, so that the next one is shown rather than clearing it.
  void SettleStatus() const;
  [[nodiscard]] QString StatusText() const;

  ScriptedPrompts* prompts;
  ScriptedFileDialogs* dialogs;
  ScriptedCalculator* calculator;
  std::unique_ptr<Program> program;

 protected:
  // Started with its settings in the folders given; the window is activated only when asked.
  ProgramFixture(ProgramFolders folders, QStringList arguments, bool activate);

 private:
  void Make(std::optional<ProgramFolders> folders, QStringList arguments);
  void Activate() const;
};

// The folders of the program laid out in a folder of the test's own, the help among them.
ProgramFolders FoldersIn(const std::filesystem::path& base);

// The program with its settings file in a folder of the test's own, and the parts of it that the
// settings and the help reach.
struct FolderFixture : ProgramFixture {
  explicit FolderFixture(ProgramFolders folders, bool activate = false)
      : ProgramFixture(std::move(folders), QStringList{}, activate) {}

  [[nodiscard]] PathSettings& Paths() const;
  [[nodiscard]] ParameterFeatures& Features() const;
  [[nodiscard]] HelpPopup& Popup() const;
  [[nodiscard]] TestDescriptionWindow& Description() const;
  [[nodiscard]] TestSchemeCommands& Commands() const;
  // The text of a menu item, found by its name.
  [[nodiscard]] QString Caption(const char* action) const;
};

// The viewer's nested loop runs inside the command that opened it; the script acts each time the
// loop waits for a key, one step per wait.
class ViewerScript {
 public:
  explicit ViewerScript(GraphViewerWindow& viewer);
  ViewerScript& Then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  [[nodiscard]] bool Done() const { return steps_.empty(); }

 private:
  GraphViewerWindow& viewer_;
  std::deque<std::function<void()>> steps_;
};

GraphViewerWindow& Viewer(const ProgramFixture& f);

// step (2, 2) -> aperiodic link (6, 2) -> time characteristic (10, 2), joined by two arrows: the
// smallest scheme that runs and draws a curve whose values are known. Broken, it stops after the
// first arrow, which then points into nothing. A scheme can be neither copied nor moved, so the
// cells are put into one the caller owns.
void PutLagChain(Scheme& scheme, bool broken = false);

}  // namespace zarvex::app::testing
