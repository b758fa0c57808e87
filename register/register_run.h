#pragma once

#include <QString>
#include <vector>

#include "register/pictures.h"

namespace zarvex::registration {

class DesktopIntegration;
class KeyStore;

enum class RunKind { kAutomatic, kSelective, kRemoval };

struct RunChoice {
  RunKind kind = RunKind::kAutomatic;
  bool scheme_icon = true;   // the scheme type with its description and icon
  bool graph_icon = true;    // the points type with its description and icon
  bool open_schemes = true;  // the command that opens schemes in the main program
};

enum class RunOutcome { kRegistered, kRemoved, kNothingChosen };

// One change the run made, in order, for whoever needs to check what happened.
struct Operation {
  enum class Kind { kWriteFile, kSetValue, kDeleteKey, kDeleteFile };
  Kind kind;
  QString target;  // a file path or a key
  QString value;   // the value written, for kSetValue
  bool done;       // false for a key or file that was not there to delete
};

// What the run needs from its window.
class RunView {
 public:
  virtual ~RunView() = default;
  // The progress bar shown, the choices and buttons hidden, status in the status line.
  virtual void ShowRunForm(const QString& status) = 0;
  virtual void SetProgress(int percent) = 0;
  virtual void Pause(int ms) = 0;
  virtual void Warn(const QString& caption, const QString& text) = 0;
  // second_line is empty when there is none.
  virtual void ShowFinished(const QString& first_line, const QString& second_line) = 0;
};

struct RunFolders {
  QString program;   // where the main program was found at start-up
  QString pictures;  // where the two pictures go, our folder in the user's data folder
};

// The registration run behind the "Регистрация" button: the pictures, then the keys in their
// order with the progress steps, then the desktop made to match the keys.
class RegisterRun {
 public:
  // desktop may be null: then only the key store and the pictures change.
  RegisterRun(KeyStore& store, RunView& view, RunFolders folders, Pictures pictures,
              DesktopIntegration* desktop);

  RunOutcome Run(const RunChoice& choice);

  [[nodiscard]] const std::vector<Operation>& Operations() const { return operations_; }

 private:
  void Register(const RunChoice& choice);
  void Remove();
  void WritePictures();
  void DeletePictures();
  void SetKey(const QString& key);
  void DeleteKey(const QString& key);
  void Step(const QString& key, int progress, int pause_ms);

  KeyStore& store_;
  RunView& view_;
  RunFolders folders_;
  Pictures pictures_;
  DesktopIntegration* desktop_;
  std::vector<Operation> operations_;
};

}  // namespace zarvex::registration
