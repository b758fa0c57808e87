#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace zarvex::app {

// What an open or save dialog shows: its folder, the proposed name, the filters (the first one
// selected) and the extension added to a name typed without one.
struct FileRequest {
  QString directory;
  QString fileName;
  QStringList filters;
  QString defaultSuffix;
};

// The file dialogs of the program; the tests choose the names themselves.
class FileDialogs {
 public:
  FileDialogs() = default;
  FileDialogs(const FileDialogs&) = delete;
  FileDialogs& operator=(const FileDialogs&) = delete;
  virtual ~FileDialogs() = default;

  // The chosen file, nullopt when cancelled.
  virtual std::optional<QString> Open(const FileRequest& request) = 0;
  // The save dialog asks before an existing file is overwritten.
  virtual std::optional<QString> Save(const FileRequest& request) = 0;
};

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<QString> Open(const FileRequest& request) override;
  std::optional<QString> Save(const FileRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace zarvex::app
