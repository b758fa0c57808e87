/*
 * Carries out one registration or removal as a single synchronous sequence: refuse an empty
 * selection, write the pictures, change the keys one by one, pass the finished store to the
 * desktop integration, then report to the view. Both kinds of registration go through Step, and
 * SetKey takes its values from RegistryEntries, so either kind writes the same value for the same
 * key. The changes are appended to operations_, which is never cleared, so a second Run on one
 * object extends the list.
 */
#include "register/register_run.h"

#include <QDir>
#include <QFile>
#include <utility>

#include "register/desktop_integration.h"
#include "register/key_store.h"
#include "register/registry_entries.h"
#include "register/texts.h"

namespace zarvex::registration {
namespace {

// The pause follows each key: ten keys at 100 ms make an automatic run or a removal last about a
// second, while a selective run with all three options takes twelve steps of 50 ms, 600 ms
// together.
constexpr int kAutomaticPauseMs = 100;
constexpr int kSelectivePauseMs = 50;
constexpr int kRemovalPauseMs = 100;

}  // namespace

RegisterRun::RegisterRun(KeyStore& store, RunView& view, RunFolders folders, Pictures pictures,
                         DesktopIntegration* desktop)
    : store_(store),
      view_(view),
      folders_(std::move(folders)),
      pictures_(std::move(pictures)),
      desktop_(desktop) {}

RunOutcome RegisterRun::Run(const RunChoice& choice) {
  // Checked before anything is written, so that a warning leaves the user's folders untouched.
  if (choice.kind == RunKind::kSelective && !choice.scheme_icon && !choice.graph_icon &&
      !choice.open_schemes) {
    view_.Warn(texts::Shown(texts::kWarningCaption), texts::Shown(texts::kNothingChosenText));
    return RunOutcome::kNothingChosen;
  }
  // The icon keys name these files, so they are written before the keys. A removal passes here too
  // and deletes them again in DeletePictures.
  WritePictures();
  if (choice.kind == RunKind::kRemoval) {
    Remove();
    view_.ShowFinished(texts::Shown(texts::kRemovedStatus),
                       texts::Shown(texts::kRemovedStatusSecondLine));
    return RunOutcome::kRemoved;
  }
  Register(choice);
  view_.ShowFinished(texts::Shown(texts::kRegisteredStatus), QString());
  return RunOutcome::kRegistered;
}

void RegisterRun::Register(const RunChoice& choice) {
  if (choice.kind == RunKind::kAutomatic) {
    view_.ShowRunForm(texts::Shown(texts::kAutomaticStatus));
    int progress = 0;
    for (const RegistryEntry& entry : RegistryEntries(folders_.program, folders_.pictures)) {
      progress += 10;
      Step(entry.key, progress, kAutomaticPauseMs);
    }
  } else {
    view_.ShowRunForm(texts::Shown(texts::kSelectiveStatus));
    if (choice.scheme_icon) {
      // Each option has about a third of the bar, whether or not the others are chosen: a run for
      // the graph icon alone shows 40, 48, 56, 64, 66 and then 100.
      Step(kSchemeExtensionKey, 8, kSelectivePauseMs);
      Step(kSchemeClassKey, 16, kSelectivePauseMs);
      Step(kSchemeIconKey, 24, kSelectivePauseMs);
      Step(kSchemeShellKey, 32, kSelectivePauseMs);
      view_.SetProgress(33);
    }
    if (choice.graph_icon) {
      Step(kPointsExtensionKey, 40, kSelectivePauseMs);
      Step(kPointsClassKey, 48, kSelectivePauseMs);
      Step(kPointsIconKey, 56, kSelectivePauseMs);
      Step(kPointsShellKey, 64, kSelectivePauseMs);
      view_.SetProgress(66);
    }
    if (choice.open_schemes) {
      // These first two keys also belong to the scheme icon option. With both options chosen they
      // are set twice to the same value; without that option the command still gets them from
      // here.
      Step(kSchemeExtensionKey, 72, kSelectivePauseMs);
      Step(kSchemeShellKey, 80, kSelectivePauseMs);
      Step(kSchemeOpenKey, 88, kSelectivePauseMs);
      Step(kSchemeCommandKey, 96, kSelectivePauseMs);
    }
  }
  if (desktop_ != nullptr) desktop_->Apply(store_);
  view_.SetProgress(100);
}

void RegisterRun::Remove() {
  view_.ShowRunForm(texts::Shown(texts::kRemovalStatus));
  int progress = 0;
  for (const QString& key : RemovalOrder()) {
    DeleteKey(key);
    // Shown before the increment, so ten keys give 0 to 90, and 100 waits until the pictures and
    // the desktop are done.
    view_.SetProgress(progress);
    view_.Pause(kRemovalPauseMs);
    progress += 10;
  }
  DeletePictures();
  if (desktop_ != nullptr) desktop_->Apply(store_);
  // The key store's file went with its last key; the folder goes too unless someone else uses it.
  QDir().rmdir(folders_.pictures);
  view_.SetProgress(100);
}

void RegisterRun::Step(const QString& key, int progress, int pause_ms) {
  SetKey(key);
  view_.SetProgress(progress);
  view_.Pause(pause_ms);
}

void RegisterRun::SetKey(const QString& key) {
  // A key that is not in the list falls through the loop: nothing is written and nothing is
  // recorded.
  for (const RegistryEntry& entry : RegistryEntries(folders_.program, folders_.pictures)) {
    if (entry.key != key) continue;
    store_.SetValue(entry.key, entry.value);
    operations_.push_back({Operation::Kind::kSetValue, entry.key, entry.value, true});
    return;
  }
}

void RegisterRun::DeleteKey(const QString& key) {
  const bool done = store_.DeleteKey(key);
  operations_.push_back({Operation::Kind::kDeleteKey, key, QString(), done});
}

void RegisterRun::WritePictures() {
  // Failures are ignored as they always were: the keys still name the files.
  QDir().mkpath(folders_.pictures);
  for (const auto& [image, name] :
       {std::pair{&pictures_.scheme, kSchemePictureName}, {&pictures_.graph, kGraphPictureName}}) {
    const QString path = folders_.pictures + u'/' + name;
    image->save(path, "BMP");
    operations_.push_back({Operation::Kind::kWriteFile, path, QString(), true});
  }
}

void RegisterRun::DeletePictures() {
  for (const QString& name : {kSchemePictureName, kGraphPictureName}) {
    const QString path = folders_.pictures + u'/' + name;
    // False for a missing file and also for one that could not be removed.
    const bool done = QFile::exists(path) && QFile::remove(path);
    operations_.push_back({Operation::Kind::kDeleteFile, path, QString(), done});
  }
}

}  // namespace zarvex::registration
