#include "app/dialogs/file_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "app/port/asking_window.h"

namespace zarvex::app {
namespace {

std::optional<QString> Run(QWidget* parent, const FileRequest& request, bool save) {
  QFileDialog dialog(AskingWindow(parent));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(request.filters);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.directory.isEmpty()) dialog.setDirectory(request.directory);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<QString> QtFileDialogs::Open(const FileRequest& request) {
  return Run(parent_, request, false);
}

std::optional<QString> QtFileDialogs::Save(const FileRequest& request) {
  return Run(parent_, request, true);
}

}  // namespace zarvex::app
