/*
 * Checks that the keys in a KeyStore are turned into desktop files under a temporary home: a MIME
 * package, an application entry, icons and a line in mimeapps.list. The store is the input and
 * DesktopIntegration::Apply the one step that acts on it; applied to an emptied store, the same
 * call takes the registration away again. The tests share one home, which init empties before each
 * of them. Expected results are read back from the files, and where the desktop's own tools are
 * installed, they are asked as well.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

#include "register/desktop_integration.h"
#include "register/key_store.h"
#include "register/mimeapps_list.h"
#include "register/pictures.h"
#include "register/registry_entries.h"
#include "tests/register/exec_cases.h"
#include "tests/register/temp_home.h"

namespace zarvex::registration {
namespace {

// A file that can't be opened reads as empty, so a missing file shows up as a failed comparison in
// the caller.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, because opening a file for writing does not. The function
// returns void since QVERIFY leaves it with a plain return on failure.
void WriteAll(const QString& path, const QByteArray& content) {
  QDir().mkpath(path.left(path.lastIndexOf(u'/')));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// The line of the entry that starts with key + "=", without the key.
QString EntryValue(const QByteArray& entry, const QString& key) {
  for (const QString& line : QString::fromUtf8(entry).split(u'\n')) {
    // The "=" is part of the match, so a longer key with the same beginning is not taken. For
    // "Exec" the value starts at index 5, and further "=" signs in it are kept.
    if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
  }
  return {};
}

// The package's types as "TYPE GLOB COMMENT" lines.
QStringList PackageTypes(const QByteArray& package) {
  QStringList types;
  QXmlStreamReader xml(package);
  QString type;
  QString glob;
  QString comment;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"mime-type") {
      type = xml.attributes().value(QStringLiteral("type")).toString();
      // Cleared at each new type, or one without a glob or comment would inherit those of the type
      // before.
      glob.clear();
      comment.clear();
    } else if (xml.isStartElement() && xml.name() == u"glob") {
      glob = xml.attributes().value(QStringLiteral("pattern")).toString();
    } else if (xml.isStartElement() && xml.name() == u"comment") {
      comment = xml.readElementText();
    } else if (xml.isEndElement() && xml.name() == u"mime-type") {
      // Added at the end tag, when glob and comment are known. trimmed() drops the blank left by
      // an absent comment: "application/x-zarvex-scheme *.shm " loses its last character.
      types.append((type + u' ' + glob + u' ' + comment).trimmed());
    }
  }
  // A parse error replaces the list by its message, so the comparison fails and shows the reason.
  return xml.hasError() ? QStringList{xml.errorString()} : types;
}

class DesktopIntegrationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // When this check fails, Qt Test runs none of the test functions.
    QVERIFY(home_.IsValid());
    home_.Export();
  }

  void init() {
    // Qt Test calls init before each test function and each data row. removeRecursively also
    // succeeds on a folder that does not exist yet.
    for (const QString& folder : {home_.DataHome(), home_.ConfigHome()}) {
      QVERIFY(QDir(folder).removeRecursively());
      QVERIFY(QDir().mkpath(folder));
    }
  }

  // Qt Test pairs this with the test of the same name without _data and runs that test once per
  // row.
  void ExecQuotesTheProgramPath_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    for (const testing::ExecCase& c : testing::ExecCases()) {
      QTest::newRow(c.name) << QString::fromUtf8(c.program) << QString::fromUtf8(c.exec);
    }
  }

  void ExecQuotesTheProgramPath() {
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(EntryValue(DesktopEntryText(program).toUtf8(), QStringLiteral("Exec")), exec);
  }

  void DefaultApplicationEditsOnlyOurLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("with_ours");
    // Our line goes directly under the group's header. A missing group is appended after a blank
    // line, and an existing default for the type stays in the list behind ours.
    QTest::newRow("no file") << ""
                             << "[Default Applications]\n"
                                "application/x-zarvex-scheme=zarvexfw.desktop;\n";
    QTest::newRow("group present") << "[Default Applications]\ntext/plain=gedit.desktop\n"
                                   << "[Default Applications]\n"
                                      "application/x-zarvex-scheme=zarvexfw.desktop;\n"
                                      "text/plain=gedit.desktop\n";
    QTest::newRow("other group only") << "[Added Associations]\ntext/plain=a.desktop;\n"
                                      << "[Added Associations]\ntext/plain=a.desktop;\n\n"
                                         "[Default Applications]\n"
                                         "application/x-zarvex-scheme=zarvexfw.desktop;\n";
    QTest::newRow("another default")
        << "[Default Applications]\n"
           "application/x-zarvex-scheme=other.desktop;\n"
        << "[Default Applications]\n"
           "application/x-zarvex-scheme=zarvexfw.desktop;other.desktop;\n";
  }

  void DefaultApplicationEditsOnlyOurLine() {
    QFETCH(QString, before);
    QFETCH(QString, with_ours);
    const QString type = QStringLiteral("application/x-zarvex-scheme");
    const QString id = QStringLiteral("zarvexfw.desktop");
    QCOMPARE(WithDefaultApplication(before, type, id), with_ours);
    // Adding twice must change nothing, and removing must give back the exact text from before. In
    // the "no file" row that includes the group header, which has to go once it holds nothing
    // else.
    QCOMPARE(WithDefaultApplication(with_ours, type, id), with_ours);
    QCOMPARE(WithoutDefaultApplication(with_ours, type, id), before);
  }

  void RegistrationInstallsTypesIconsAndTheEntry() {
    // The blank in the folder shows that the whole path is quoted: the stored command ends in
    // "zarvexfw %1" without quotes, and the entry must carry the quoted program followed by %f.
    KeyStore store = FullStore(QStringLiteral("/opt/My Prog"));
    DesktopIntegration desktop(home_.Dirs());
    desktop.Apply(store);

    const QString data = home_.DataHome();
    QCOMPARE(PackageTypes(ReadAll(data + "/mime/packages/zarvex.xml")),
             (QStringList{"application/x-zarvex-scheme *.shm Схема Zarvex",
                          "application/x-zarvex-points *.pnt Graph Zarvex"}));

    const QByteArray entry = ReadAll(data + "/applications/zarvexfw.desktop");
    QCOMPARE(EntryValue(entry, "Exec"), "\"/opt/My Prog/zarvexfw\" %f");
    // The points type is absent here: FullStore gives pntfile no open command.
    QCOMPARE(EntryValue(entry, "MimeType"), "application/x-zarvex-scheme;");
    QCOMPARE(EntryValue(entry, "Type"), "Application");

    const Pictures drawn = Pictures::Draw();
    const QString icons = data + "/icons/hicolor/32x32/mimetypes/";
    // QImage compares the format as well as the pixels, so the loaded PNG is brought to RGB32
    // first. The pictures went through BMP files on the way and must come out unchanged.
    QCOMPARE(QImage(icons + "application-x-zarvex-scheme.png", "PNG")
                 .convertToFormat(QImage::Format_RGB32),
             drawn.scheme);
    QCOMPARE(QImage(icons + "application-x-zarvex-points.png", "PNG")
                 .convertToFormat(QImage::Format_RGB32),
             drawn.graph);

    QCOMPARE(ReadAll(home_.ConfigHome() + "/mimeapps.list"),
             QByteArray("[Default Applications]\n"
                        "application/x-zarvex-scheme=zarvexfw.desktop;\n"));
  }

  void OpenCommandAloneGivesATypeWithoutDescriptionOrIcon() {
    KeyStore store(home_.Dirs().KeyStorePath());
    // No value is set for "shmfile" itself, and there is no DefaultIcon key, so neither a comment
    // nor an icon may appear.
    store.SetValue(".shm", "shmfile");
    store.SetValue("shmfile\\Shell", "");
    store.SetValue("shmfile\\Shell\\open", "");
    store.SetValue("shmfile\\Shell\\open\\command", "/opt/Prog/zarvexfw %1");
    DesktopIntegration desktop(home_.Dirs());
    desktop.Apply(store);

    const QString data = home_.DataHome();
    QCOMPARE(PackageTypes(ReadAll(data + "/mime/packages/zarvex.xml")),
             QStringList{"application/x-zarvex-scheme *.shm"});
    QVERIFY(
        !QFile::exists(data + "/icons/hicolor/32x32/mimetypes/application-x-zarvex-scheme.png"));
    QCOMPARE(EntryValue(ReadAll(data + "/applications/zarvexfw.desktop"), "Exec"),
             "\"/opt/Prog/zarvexfw\" %f");
  }

  void RemovalLeavesTheFoldersAsTheyWere() {
    // Things of the user's own, which must survive unchanged.
    WriteAll(home_.ConfigHome() + "/mimeapps.list",
             "[Default Applications]\ntext/plain=org.gnome.TextEditor.desktop\n");
    WriteAll(home_.DataHome() + "/icons/hicolor/32x32/mimetypes/text-x-mine.png", "png");
    // Taken before FullStore, which already writes pictures and keys.
    const auto before = testing::Snapshot(home_.Home());

    KeyStore store = FullStore(QStringLiteral("/opt/Prog"));
    DesktopIntegration desktop(home_.Dirs());
    desktop.Apply(store);
    // Makes sure that something was written, otherwise the final comparison would prove nothing.
    QVERIFY(testing::Snapshot(home_.Home()) != before);

    // DeleteKey refuses a key that still has subkeys, so this order must name children before
    // their parents.
    for (const QString& key : RemovalOrder())
      QVERIFY(store.DeleteKey(key));
    RemovePictures();
    // The store is empty now, and Apply has to bring the files in line with that.
    desktop.Apply(store);
    QCOMPARE(testing::Snapshot(home_.Home()), before);
  }

  void TheDesktopToolsSeeTheRegistration() {
    const auto env = home_.ToolEnvironment();
    KeyStore store = FullStore(QStringLiteral("/opt/Prog"));
    DesktopIntegration desktop(home_.Dirs());
    desktop.Apply(store);

    const auto valid = testing::RunTool("desktop-file-validate",
                                        {home_.DataHome() + "/applications/zarvexfw.desktop"}, env);
    // A tool that could not be run is passed over instead of failing the test.
    if (valid.ran) QCOMPARE(valid.exit_code, 0);
    // globs2 is written by update-mime-database, so it and the content type are checked only after
    // that tool has run.
    if (desktop.ToolsRun().contains("update-mime-database")) {
      QVERIFY(ReadAll(home_.DataHome() + "/mime/globs2")
                  .contains(":application/x-zarvex-scheme:*.shm"));
      const QString scheme = home_.Root() + "/a scheme.shm";
      WriteAll(scheme, "scheme");
      const auto type =
          testing::RunTool("gio", {"info", "-a", "standard::content-type", scheme}, env);
      if (type.ran)
        QVERIFY(type.output.endsWith("standard::content-type: application/x-zarvex-scheme"));
    }
    const auto query =
        testing::RunTool("xdg-mime", {"query", "default", "application/x-zarvex-scheme"}, env);
    if (query.ran) QCOMPARE(query.output, "zarvexfw.desktop");

    for (const QString& key : RemovalOrder())
      store.DeleteKey(key);
    RemovePictures();
    desktop.Apply(store);
    const auto after =
        testing::RunTool("xdg-mime", {"query", "default", "application/x-zarvex-scheme"}, env);
    if (after.ran) QCOMPARE(after.output, "");
    // Placed last, so that the checks above have been made before the test is reported as skipped.
    if (!query.ran) QSKIP("xdg-mime is not installed");
  }

 private:
  // Sets up both file types under the given program folder. Shell\open\command is set for the
  // scheme type alone; pntfile stops at an empty Shell key.
  KeyStore FullStore(const QString& program_folder) {
    // The pictures the DefaultIcon keys name, as the run writes them before the keys.
    const Pictures drawn = Pictures::Draw();
    QDir().mkpath(home_.Dirs().OwnFolder());
    drawn.scheme.save(home_.Dirs().OwnFolder() + "/Scheme.bmp", "BMP");
    drawn.graph.save(home_.Dirs().OwnFolder() + "/Graph.bmp", "BMP");

    KeyStore store(home_.Dirs().KeyStorePath());
    const QString pictures = home_.Dirs().OwnFolder();
    store.SetValue(".shm", "shmfile");
    store.SetValue("shmfile", "Схема Zarvex");
    store.SetValue("shmfile\\DefaultIcon", pictures + "/Scheme.bmp");
    store.SetValue("shmfile\\Shell", "");
    store.SetValue("shmfile\\Shell\\open", "");
    store.SetValue("shmfile\\Shell\\open\\command", program_folder + "/zarvexfw %1");
    store.SetValue(".pnt", "pntfile");
    store.SetValue("pntfile", "Graph Zarvex");
    store.SetValue("pntfile\\DefaultIcon", pictures + "/Graph.bmp");
    store.SetValue("pntfile\\Shell", "");
    return store;
  }

  void RemovePictures() {
    for (const char* name : {"/Scheme.bmp", "/Graph.bmp"}) {
      QFile::remove(home_.Dirs().OwnFolder() + QString::fromLatin1(name));
    }
    // rmdir removes an empty folder only, so the pictures have to go first.
    QDir().rmdir(home_.Dirs().OwnFolder());
  }

  testing::TempHome home_;
};

}  // namespace
}  // namespace zarvex::registration

// No GUI application is needed, because QImage draws, loads and saves without a window system.
QTEST_GUILESS_MAIN(zarvex::registration::DesktopIntegrationTest)
#include "register_desktop_test.moc"
