/*
 * Carries out the file commands on the session's scheme: new, open, save, save under a name, and
 * opening from the command line. Each command drives the host window through its mode changes, and
 * the reading and writing is left to the core, whose exceptions end here as error boxes. The
 * scheme's saved mark links the commands: SaveQuestion asks only while it is false, and reads it
 * after Save to learn whether the file was written. The dialogs share the last folder used.
 */
#include "app/main/file_menu.h"

#include <QFileInfo>
#include <QImage>
#include <array>
#include <exception>
#include <filesystem>

#include "app/dialogs/file_dialogs.h"
#include "app/editor/scheme_view.h"
#include "app/lang/ui_text.h"
#include "app/main/snapshot_store.h"
#include "app/port/prompts.h"
#include "core/blocks/payload.h"
#include "core/scheme/file_commands.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::filesystem::path PathOf(const QString& name) {
  return std::filesystem::path(name.toStdString());
}

std::string Std(const QString& s) {
  return s.toStdString();
}

constexpr const char* kSchemeSuffix = "shm";

}  // namespace

FileMenu::FileMenu(Session& session, SchemeView& view, FileMenuHost& host, Prompts& prompts,
                   FileDialogs& dialogs, SnapshotStore& snapshots)
    : session_(session),
      view_(view),
      host_(host),
      prompts_(prompts),
      dialogs_(dialogs),
      snapshots_(snapshots) {}

// Built on the first call and kept for the life of the program, so the reference stays valid.
const QStringList& FileMenu::OpenFilters() {
  static const QStringList filters = {
      QStringLiteral("scheme (*.shm)"), QStringLiteral("test scheme (*.sht)"),
      QStringLiteral("picture (*.bmp *.ico *.png *.wmf)"), QStringLiteral("all files (*)")};
  return filters;
}

const QStringList& FileMenu::SaveFilters() {
  static const QStringList filters = {QStringLiteral("scheme (*.shm)"),
                                      QStringLiteral("all files (*)")};
  return filters;
}

// A cancelled dialog leaves the folder as it was; otherwise "/a/b/x.shm" makes the next dialog
// start in "/a/b".
void FileMenu::RememberFolder(const std::optional<QString>& chosen) {
  if (chosen) schemesFolder_ = QFileInfo(*chosen).absolutePath();
}

// True means the caller may go on: the scheme was saved already, was saved now, or the user
// answered No.
bool FileMenu::SaveQuestion(QMessageBox::StandardButtons buttons) {
  Scheme& scheme = session_.scheme;
  if (scheme.saved) return true;
  const QMessageBox::StandardButton answer = prompts_.Ask(
      QMessageBox::Question, CoreText(kAskSaveCaption), CoreText(kAskSaveText), buttons);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Yes) {
    Save();
    // Save returns nothing, so the mark is the result: it stays false after a refused name, a
    // cancelled dialog or a failed write.
    return scheme.saved;
  }
  return true;
}

void FileMenu::New() {
  Scheme& scheme = session_.scheme;
  // An unsaved scheme is not thrown away unasked; a save that did not happen keeps it too.
  if (!SaveQuestion(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) return;
  host_.ClearDescriptionsTable();
  host_.LeaveAdvancedEditor();
  host_.LeaveCurrentMode();
  // The modes above are left while the old scheme is still in place; the caption and the drawing
  // below need the new one.
  NewScheme(scheme);
  host_.SetCaption(Q(MainCaption(scheme.fileName)));
  view_.RedrawScheme();
  session_.ui().ShowStatus(std::string(kStatusCreated));
  host_.EnterEditor();
}

void FileMenu::Open() {
  Scheme& scheme = session_.scheme;
  SaveQuestion(QMessageBox::Yes | QMessageBox::No);
  host_.LeaveAdvancedEditor();
  // Taken before anything is cleared, since OpenChosen goes back to this snapshot when reading
  // fails.
  snapshots_.Take(scheme);
  // Kept until a scheme has been read: an open that is cancelled, refused or fails loses
  // neither the texts nor the mark that the scheme still needs saving.
  const std::array<std::string, Scheme::kDescriptionCount> descriptions = scheme.descriptions;
  const std::string trailer = scheme.trailerText;
  // Read after SaveQuestion, so a save made there counts.
  const bool saved = scheme.saved;
  for (std::string& d : scheme.descriptions)
    d.clear();
  scheme.trailerText.clear();
  scheme.saved = false;
  host_.LeaveCurrentMode();
  scheme.mode = SchemeMode::kFile;
  host_.SetEditCommands(false);
  host_.ShowMode(QString());

  const std::optional<QString> chosen =
      dialogs_.Open({schemesFolder_, openName_, OpenFilters(), QString::fromLatin1(kSchemeSuffix)});
  RememberFolder(chosen);
  const bool loaded = chosen && OpenChosen(*chosen);
  // Only the cancelled dialog needs this. OpenChosen enters the editor itself after a scheme, an
  // unsuitable file or an error, and stays out of it after a picture.
  if (!chosen) host_.EnterEditor();
  // A picture counts as not loaded too: the scheme behind it is unchanged, so its texts come back.
  if (!loaded) {
    scheme.descriptions = descriptions;
    scheme.trailerText = trailer;
  }
  host_.RefillDescriptionsTable();
  // An unsaved scheme stays unsaved after a cancelled open (false || false), while a scheme just
  // read matches its file and counts as saved.
  scheme.saved = loaded || saved;
}

// Returns true only when a scheme was read; a picture, an unsuitable file and an error all give
// false.
bool FileMenu::OpenChosen(const QString& fileName) {
  Scheme& scheme = session_.scheme;
  try {
    switch (ClassifyOpen(Std(fileName))) {
      case OpenTarget::kPicture: {
        const QImage picture(fileName);
        // Thrown so that an unreadable picture takes the same path as an unreadable scheme: error
        // box, snapshot, editor.
        if (picture.isNull()) throw SchemeFileError("Cannot read the picture", Std(fileName));
        view_.ShowPicture(picture);
        host_.SetCaption(Q(kCaptionPrefix) + fileName);
        session_.ui().ShowStatus(std::string(kStatusOpened));
        break;
      }
      case OpenTarget::kScheme:
        ReadScheme(scheme, PathOf(fileName));
        // The names and the caption change only once ReadScheme has returned, so a failed read
        // does not reach them.
        scheme.fileName = Std(fileName);
        openName_ = QFileInfo(fileName).fileName();
        host_.SetCaption(Q(MainCaption(PathOf(fileName))));
        view_.RedrawScheme();
        session_.ui().ShowStatus(std::string(kStatusOpened));
        host_.EnterEditor();
        return true;
      case OpenTarget::kNothing:
        session_.ui().ErrorBox(NotASchemeMessage(Std(fileName)));
        host_.EnterEditor();
        break;
    }
  } catch (const std::exception&) {
    session_.ui().ErrorBox(OpenErrorMessage(Std(fileName)));
    // ReadScheme may have changed part of the scheme before it threw, so the whole of it is put
    // back.
    snapshots_.RestoreLast(scheme);
    view_.RedrawScheme();
    // The scheme as it was before Open is edited on.
    host_.EnterEditor();
  }
  return false;
}

// Writes to the scheme's current file name where DecideSave allows it. The refusals return with
// the saved mark untouched, and a scheme that needs a name goes to SaveAs, which sets the mark
// itself.
void FileMenu::Save() {
  Scheme& scheme = session_.scheme;
  host_.LeaveAdvancedEditor();
  switch (DecideSave(scheme.fileName)) {
    case SaveAction::kRefuseTestScheme:
      prompts_.Message(QMessageBox::Warning, CoreText(kTestSchemeCaption),
                       CoreText(kTestSchemeText));
      return;
    case SaveAction::kRefuse:
      return;
    case SaveAction::kAskName:
      SaveAs();
      return;
    case SaveAction::kWrite:
      break;
  }
  try {
    WriteScheme(scheme, PathOf(Q(scheme.fileName)));
    session_.ui().ShowStatus(std::string(kStatusSaved));
    // Reached only when the write did not throw, so after a failure the scheme still counts as
    // unsaved.
    scheme.saved = true;
  } catch (const std::exception& e) {
    session_.ui().ErrorBox(SaveErrorMessage(e.what()));
  }
}

void FileMenu::SaveAs() {
  Scheme& scheme = session_.scheme;
  host_.LeaveAdvancedEditor();
  const std::optional<QString> chosen =
      dialogs_.Save({schemesFolder_, QString::fromLatin1(Scheme::kNoName), SaveFilters(),
                     QString::fromLatin1(kSchemeSuffix)});
  RememberFolder(chosen);
  // A cancelled dialog or a name that is not accepted ends here without a message, and the scheme
  // keeps its name and its mark.
  if (!chosen || !AcceptsSaveAsName(Std(*chosen))) return;
  try {
    WriteScheme(scheme, PathOf(*chosen));
    // Taken over after the write, so that a failed one leaves the next Save on the old file.
    scheme.fileName = Std(*chosen);
    host_.SetCaption(Q(MainCaption(PathOf(*chosen))));
    session_.ui().ShowStatus(std::string(kStatusSaved));
    scheme.saved = true;
  } catch (const std::exception& e) {
    session_.ui().ErrorBox(SaveErrorMessage(e.what()));
  }
}

void FileMenu::OpenFromCommandLine(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  // An unquoted path with blanks arrives in pieces: "my" and "plan.shm" are joined to "my
  // plan.shm".
  const QString fileName = arguments.join(QLatin1Char(' '));
  // Set before the extension is checked, so the next Open dialog proposes this name even when the
  // file is not read here.
  openName_ = fileName;
  const std::string ext = ExtensionUpper(Std(fileName));
  if (ext != "SHM" && ext != "SHT") return;
  Scheme& scheme = session_.scheme;
  try {
    ReadScheme(scheme, PathOf(fileName));
    scheme.fileName = Std(fileName);
    openName_ = QFileInfo(fileName).fileName();
    host_.SetCaption(Q(MainCaption(PathOf(fileName))));
    view_.RedrawScheme();
    session_.ui().ShowStatus("Opened.");
    host_.EnterEditor();
  } catch (const std::exception& e) {
    session_.ui().ErrorBox(SaveErrorMessage(e.what()));
  }
}

}  // namespace zarvex::app
