/*
 * Performs the unattended modes without a window, and holds the helpers that decide on help, a
 * display and the error text. RunSilently checks for the main program, then gives RegisterRun a
 * view that prints lines instead of drawing, so the keys, pictures and desktop are handled by the
 * same code as in the window.
 */
#include "register/silent_run.h"

#include <QTextStream>

#include "register/desktop_integration.h"
#include "register/key_store.h"
#include "register/pause.h"
#include "register/register_run.h"
#include "register/registry_entries.h"
#include "register/texts.h"

namespace zarvex::registration {
namespace {

constexpr int kActivationPauseMs = 500;
constexpr int kClosingPauseMs = 2000;

// The run's window, told in lines of text.
class TextRunView : public RunView {
 public:
  TextRunView(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}

  // The blanks that centre a text in the window are trimmed here. Qt::endl also flushes, so the
  // line is out before the pauses begin.
  void ShowRunForm(const QString& status) override { out_ << status.trimmed() << Qt::endl; }
  void SetProgress(int /*percent*/) override {}
  // Without the qualifier this would call itself without end.
  void Pause(int ms) override { registration::Pause(ms); }
  // Only a selective run warns, and RunSilently does not start one.
  void Warn(const QString& caption, const QString& text) override {
    err_ << caption << ": " << text << Qt::endl;
  }
  void ShowFinished(const QString& first_line, const QString& second_line) override {
    out_ << first_line.trimmed();
    // The window's two status lines become one, joined by a single blank.
    if (!second_line.isEmpty()) out_ << ' ' << second_line.trimmed();
    out_ << Qt::endl;
  }

 private:
  QTextStream& out_;
  QTextStream& err_;
};

}  // namespace

QString UsageText() {
  return QStringLiteral(
      "Usage: register [1 | 2]\n"
      "Associates ZARVEX scheme files (.shm) and points files (.pnt) with the desktop.\n"
      "Run it from the folder that holds zarvexfw.\n"
      "\n"
      "  (none)  a window to choose: automatic, selective or removal\n"
      "  1       register without asking (no display needed)\n"
      "  2       remove every association again (no display needed)\n"
      "  --help  this text\n");
}

bool AsksForHelp(const QStringList& arguments) {
  // Found at any position, unlike the mode, which is read from the last argument only.
  return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

bool DisplayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    // A variable that is set but empty counts as absent.
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  }
  return false;
}

QString MissingMainProgramText(const QString& folder) {
  return texts::Shown(texts::kInitErrorText) + QStringLiteral("\n\n") + folder + u'/' +
         kMainProgramName;
}

int RunSilently(Mode mode, const QString& current_folder, const XdgDirs& xdg, QTextStream& out,
                QTextStream& err) {
  // Stops before anything is written. Any mode other than removal needs the program and is run as
  // an automatic registration.
  if (mode != Mode::kAutomaticRemoval && !MainProgramFound(current_folder)) {
    err << texts::Shown(texts::kInitErrorCaption) << ": " << MissingMainProgramText(current_folder)
        << Qt::endl;
    return 1;
  }
  TextRunView view(out, err);
  // The waits of the window remain, so an installer sees the same run either way.
  view.Pause(kActivationPauseMs);
  KeyStore store(xdg.KeyStorePath());
  DesktopIntegration desktop(xdg, true);
  RegisterRun run(store, view, {current_folder, xdg.OwnFolder()}, Pictures::Draw(), &desktop);
  RunChoice choice;
  choice.kind = mode == Mode::kAutomaticRemoval ? RunKind::kRemoval : RunKind::kAutomatic;
  run.Run(choice);
  view.Pause(kClosingPauseMs);
  // Zero means that the run was carried out; its outcome and the single operations are not
  // examined.
  return 0;
}

}  // namespace zarvex::registration
