/*
 * Turns key store values into files under the user's data and config folders, and deletes those
 * files once the values are gone. Apply() drives it all: it brings the MIME package, icons,
 * desktop entry and default-application line up to date, refreshes a database only if its source
 * file changed, and clears empty folders last. The file helpers report whether something changed,
 * and that answer decides on a refresh.
 */
#include "register/desktop_integration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>
#include <optional>
#include <utility>

#include "register/key_store.h"
#include "register/mimeapps_list.h"
#include "register/registry_entries.h"

namespace zarvex::registration {
namespace {

struct DocumentKind {
  // The keys and the type are references and must outlive the list; glob is held by value because
  // it is built from a temporary.
  const QString& extension_key;
  const QString& class_key;
  const QString& icon_key;
  const QString& mime_type;
  QString glob;
};

const std::vector<DocumentKind>& DocumentKinds() {
  static const std::vector<DocumentKind> kKinds{
      {kSchemeExtensionKey, kSchemeClassKey, kSchemeIconKey, kSchemeMimeType,
       QStringLiteral("*.shm")},
      {kPointsExtensionKey, kPointsClassKey, kPointsIconKey, kPointsMimeType,
       QStringLiteral("*.pnt")},
  };
  return kKinds;
}

// An open command must end with this placeholder to count; Apply() cuts it off to get the program
// path.
constexpr QStringView kCommandSuffix = u" %1";
constexpr int kToolTimeoutMs = 30000;

// What update-mime-database writes beside packages/; with no package left it describes nothing.
const QStringList& GeneratedMimeFiles() {
  static const QStringList kFiles{QStringLiteral("XMLnamespaces"), QStringLiteral("aliases"),
                                  QStringLiteral("generic-icons"), QStringLiteral("globs"),
                                  QStringLiteral("globs2"),        QStringLiteral("icons"),
                                  QStringLiteral("magic"),         QStringLiteral("mime.cache"),
                                  QStringLiteral("subclasses"),    QStringLiteral("treemagic"),
                                  QStringLiteral("types"),         QStringLiteral("version")};
  return kFiles;
}

// nullopt means the file could not be opened; an empty file gives an empty array instead.
std::optional<QByteArray> ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// True when the file changed.
bool WriteFile(const QString& path, const QByteArray& content) {
  // Identical content is left alone, so a repeated Apply() does not rebuild a database for
  // nothing. A missing file compares unequal even to empty content.
  if (ReadFile(path) == content) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QSaveFile replaces the target only in commit(), so a failed write leaves the old file whole
  // and reports no change.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(content);
  return file.commit();
}

// True only when a file was there and has been removed; an absent file counts as no change.
bool RemoveFile(const QString& path) {
  return QFile::exists(path) && QFile::remove(path);
}

bool HasFiles(const QString& folder, const QString& pattern) {
  return !QDir(folder).entryList({pattern}, QDir::Files).isEmpty();
}

}  // namespace

// A path /opt/50% $x becomes "/opt/50%% \$x", with the outer quotes part of the result.
QString QuoteExecArgument(const QString& argument) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
      quoted += u'\\';
    } else if (c == u'%') {
      quoted += u'%';
    }
    quoted += c;
  }
  quoted += u'"';
  return quoted;
}

// A backslash that QuoteExecArgument() has already doubled comes out as four.
QString EscapeDesktopString(const QString& value) {
  QString escaped;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u'\\') {
      escaped += QStringLiteral("\\\\");
    } else if (c == u'\n') {
      escaped += QStringLiteral("\\n");
    } else if (c == u'\t') {
      escaped += QStringLiteral("\\t");
    } else if (c == u'\r') {
      escaped += QStringLiteral("\\r");
    } else if (c == u' ' && i == 0) {
      escaped += QStringLiteral("\\s");
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Quoting comes first and the string escapes second, the reverse of the order in which a reader
// undoes them. The %f is added after the quoting, which would double its percent sign and turn the
// field code into plain text.
QString DesktopEntryText(const QString& program_path) {
  // NoDisplay: the entry exists to open scheme files, not as a menu item of its own.
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Version=1.0\n"
             "Name=ZarvexFW\n"
             "Exec=") +
         EscapeDesktopString(QuoteExecArgument(program_path) + QStringLiteral(" %f")) +
         QStringLiteral(
             "\n"
             "MimeType=") +
         kSchemeMimeType +
         QStringLiteral(
             ";\n"
             "NoDisplay=true\n"
             "Terminal=false\n");
}

QString MimePackageText(const std::vector<MimeTypeInfo>& types) {
  QString text;
  QXmlStreamWriter xml(&text);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  // Called before any element is open, so the declaration lands on the mime-info element that
  // follows.
  xml.writeDefaultNamespace(
      QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
  xml.writeStartElement(QStringLiteral("mime-info"));
  for (const MimeTypeInfo& type : types) {
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), type.type);
    if (!type.comment.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), type.comment);
    // An empty element takes attributes but needs no closing call; the writeEndElement() below
    // closes mime-type.
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), type.glob);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  // QXmlStreamWriter on a QString declares no encoding; the file is UTF-8.
  text.replace(QStringLiteral("<?xml version=\"1.0\"?>"),
               QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  return text;
}

DesktopIntegration::DesktopIntegration(XdgDirs dirs, bool run_tools)
    : dirs_(std::move(dirs)), run_tools_(run_tools) {}

QString DesktopIntegration::MimePackagePath() const {
  return dirs_.data_home + QStringLiteral("/mime/packages/zarvex.xml");
}

QString DesktopIntegration::DesktopEntryPath() const {
  return dirs_.data_home + QStringLiteral("/applications/") + kDesktopId;
}

QString DesktopIntegration::MimeAppsPath() const {
  return dirs_.config_home + QStringLiteral("/mimeapps.list");
}

// The slash becomes a dash, as icon themes name MIME icons: application/x-zarvex-scheme gives
// application-x-zarvex-scheme.png.
QString DesktopIntegration::IconPath(const QString& mime_type) const {
  QString name = mime_type;
  name.replace(u'/', u'-');
  return dirs_.data_home + QStringLiteral("/icons/hicolor/32x32/mimetypes/") + name +
         QStringLiteral(".png");
}

// Each file is derived afresh from the store, so the call may be repeated. The files must be
// settled before the refreshes, which look at what is left in the folders, and the refreshes must
// precede the folder clean-up, since they may delete the last files in a folder.
void DesktopIntegration::Apply(const KeyStore& store) {
  tools_run_.clear();

  std::vector<MimeTypeInfo> types;
  for (const DocumentKind& kind : DocumentKinds()) {
    // An extension that is missing or points to another class is not declared, so taking it over
    // elsewhere withdraws our type. The icon below depends on its own key alone.
    if (store.Value(kind.extension_key) == kind.class_key) {
      types.push_back({kind.mime_type, kind.glob, store.Value(kind.class_key).value_or(QString())});
    }
    InstallIcon(kind.mime_type, store.Value(kind.icon_key).value_or(QString()));
  }
  const bool mime_changed = types.empty()
                                ? RemoveFile(MimePackagePath())
                                : WriteFile(MimePackagePath(), MimePackageText(types).toUtf8());

  const QString command = store.Value(kSchemeCommandKey).value_or(QString());
  // With "/opt/fw/zarvexfw %1" the last three characters are chopped and /opt/fw/zarvexfw goes
  // into the entry. A missing command, or one without the placeholder, removes the entry instead.
  const bool has_command = command.endsWith(kCommandSuffix);
  const bool entry_changed =
      has_command ? WriteFile(DesktopEntryPath(),
                              DesktopEntryText(command.chopped(kCommandSuffix.size())).toUtf8())
                  : RemoveFile(DesktopEntryPath());
  UpdateDefaultApplication(has_command);

  if (mime_changed) RefreshMimeDatabase();
  if (entry_changed) RefreshDesktopDatabase();
  RemoveEmptyFolders();
}

// Converts whatever image format Qt can load into the theme's PNG. An empty path or an unloadable
// picture removes the installed icon, so no outdated one stays behind.
bool DesktopIntegration::InstallIcon(const QString& mime_type, const QString& picture_path) {
  const QString icon_path = IconPath(mime_type);
  QImage picture;
  if (picture_path.isEmpty() || !picture.load(picture_path)) return RemoveFile(icon_path);
  QDir().mkpath(QFileInfo(icon_path).absolutePath());
  return picture.save(icon_path, "PNG");
}

void DesktopIntegration::UpdateDefaultApplication(bool set) {
  const QString path = MimeAppsPath();
  const std::optional<QByteArray> old_content = ReadFile(path);
  const QString old_text = old_content ? QString::fromUtf8(*old_content) : QString();
  const QString new_text = set ? WithDefaultApplication(old_text, kSchemeMimeType, kDesktopId)
                               : WithoutDefaultApplication(old_text, kSchemeMimeType, kDesktopId);
  // Without a change the user's file is not touched, nor created when there was none.
  if (new_text == old_text) return;
  // Nothing but blanks left means no other association remains, so the file goes too.
  if (new_text.trimmed().isEmpty()) {
    RemoveFile(path);
  } else {
    WriteFile(path, new_text.toUtf8());
  }
}

// The tool runs as long as any package remains, including those of other programs. With none left,
// the generated files are deleted by hand, which also happens when running tools is switched off.
void DesktopIntegration::RefreshMimeDatabase() {
  const QString mime_dir = dirs_.data_home + QStringLiteral("/mime");
  if (HasFiles(mime_dir + QStringLiteral("/packages"), QStringLiteral("*.xml"))) {
    RunTool(QStringLiteral("update-mime-database"), mime_dir);
    return;
  }
  for (const QString& name : GeneratedMimeFiles())
    QFile::remove(mime_dir + u'/' + name);
  // The database keeps one file per type in a folder named after the media type, here
  // application/x-zarvex-scheme.xml under mime.
  for (const QString& type : {kSchemeMimeType, kPointsMimeType}) {
    QFile::remove(mime_dir + u'/' + type + QStringLiteral(".xml"));
  }
}

// Works like RefreshMimeDatabase(): rebuild the cache while some desktop entry remains, otherwise
// delete it.
void DesktopIntegration::RefreshDesktopDatabase() {
  const QString applications = dirs_.data_home + QStringLiteral("/applications");
  if (HasFiles(applications, QStringLiteral("*.desktop"))) {
    RunTool(QStringLiteral("update-desktop-database"), applications);
  } else {
    QFile::remove(applications + QStringLiteral("/mimeinfo.cache"));
  }
}

void DesktopIntegration::RemoveEmptyFolders() const {
  // rmdir refuses a folder with anything in it, so only folders left empty go.
  const QString data = dirs_.data_home;
  QDir dir;
  // Covers the folders one level below mime, such as packages and application, which have to go
  // before mime itself can.
  for (const QString& type_folder :
       QDir(data + QStringLiteral("/mime")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    dir.rmdir(data + QStringLiteral("/mime/") + type_folder);
  }
  // Children come before their parents: icons can only be removed once hicolor and everything
  // below it is gone.
  for (const char* folder : {"/mime", "/applications", "/icons/hicolor/32x32/mimetypes",
                             "/icons/hicolor/32x32", "/icons/hicolor", "/icons"}) {
    dir.rmdir(data + QString::fromLatin1(folder));
  }
}

// Refreshing is optional: a tool that is switched off, not installed or fails to start is skipped
// silently and not recorded.
void DesktopIntegration::RunTool(const QString& name, const QString& folder) {
  if (!run_tools_) return;
  const QString program = QStandardPaths::findExecutable(name);
  if (program.isEmpty()) return;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, {folder});
  if (!process.waitForStarted()) return;
  // Blocks the caller for at most 30 seconds. A tool still running then is killed when process is
  // destroyed, yet its name is recorded, as the list tells what was started.
  process.waitForFinished(kToolTimeoutMs);
  tools_run_.append(name);
}

}  // namespace zarvex::registration
