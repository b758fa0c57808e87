#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "register/xdg_dirs.h"

namespace zarvex::registration {

class KeyStore;

inline const QString kSchemeMimeType = QStringLiteral("application/x-zarvex-scheme");
inline const QString kPointsMimeType = QStringLiteral("application/x-zarvex-points");
inline const QString kDesktopId = QStringLiteral("zarvexfw.desktop");

struct MimeTypeInfo {
  QString type;
  QString glob;
  QString comment;  // left out of the package when empty
};

// One argument of a desktop entry's Exec key, always in double quotes with the quote, backquote,
// dollar and backslash escaped, so that blanks, quotes or dollars in a folder name stay part of the
// one argument. A literal % is doubled because field codes are expanded before the quoting is
// undone.
QString QuoteExecArgument(const QString& argument);
// The escapes of a desktop entry value of type string; they are undone before the Exec quoting,
// so a backslash of the quoting is written as two.
QString EscapeDesktopString(const QString& value);

QString DesktopEntryText(const QString& program_path);
QString MimePackageText(const std::vector<MimeTypeInfo>& types);

// What the registry keys mean on a Linux desktop, made real in the user's XDG folders:
// the extension and class keys become a shared-mime-info package, a DefaultIcon key an icon of
// the MIME type in the hicolor theme, and the scheme class's open command a desktop entry that is
// the default application for scheme files. Apply() brings all of it in line with the key store,
// so the same call serves registration and removal; removal also takes out the database files and
// folders that were made for us alone.
class DesktopIntegration {
 public:
  explicit DesktopIntegration(XdgDirs dirs, bool run_tools = true);

  void Apply(const KeyStore& store);

  [[nodiscard]] QString MimePackagePath() const;
  [[nodiscard]] QString DesktopEntryPath() const;
  [[nodiscard]] QString MimeAppsPath() const;
  [[nodiscard]] QString IconPath(const QString& mime_type) const;
  // The database tools started by the last Apply(), by name.
  [[nodiscard]] const QStringList& ToolsRun() const { return tools_run_; }

 private:
  bool InstallIcon(const QString& mime_type, const QString& picture_path);
  void UpdateDefaultApplication(bool set);
  void RefreshMimeDatabase();
  void RefreshDesktopDatabase();
  void RemoveEmptyFolders() const;
  void RunTool(const QString& name, const QString& folder);

  XdgDirs dirs_;
  bool run_tools_;
  QStringList tools_run_;
};

}  // namespace zarvex::registration
