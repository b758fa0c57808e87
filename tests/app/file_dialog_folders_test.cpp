#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "app/main/main_window.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

QString Clean(const QString& path) {
  return QDir::cleanPath(path);
}

class FileDialogFoldersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A first start: the settings name the schemes and points folders beside the program; they do
  // not exist yet. The dialogs start in them, then in the folder last chosen.
  void dialogsStartInTheSettingsFoldersThenInTheLastOneUsed() {
    QTemporaryDir dir;
    const QString base = dir.path();
    FolderFixture f(FoldersIn(base.toStdString()), true);
    const QString schemes = Clean(base + QStringLiteral("/Schemes"));
    const QString points = Clean(base + QStringLiteral("/Points"));

    f.Trigger("Open1");
    QCOMPARE(f.dialogs->opened.size(), 1);
    QCOMPARE(Clean(f.dialogs->opened.last().directory), schemes);
    QVERIFY(QDir(schemes).exists());
    QVERIFY(f.dialogs->opened.last().filters.contains(QStringLiteral("test scheme (*.sht)")));

    GraphViewerWindow& viewer = Viewer(f);
    viewer.MenuAction(QStringLiteral("ExportPng1"))->trigger();
    QCOMPARE(f.dialogs->saved.size(), 1);
    QCOMPARE(Clean(f.dialogs->saved.last().directory), points);
    QVERIFY(QDir(points).exists());

    // A scheme opened from another folder: Open and Save As start there next time.
    QVERIFY(QDir(base).mkpath(QStringLiteral("elsewhere")));
    const QString other = Clean(base + QStringLiteral("/elsewhere"));
    {
      Scheme scheme;
      PutLagChain(scheme);
      WriteScheme(scheme, (other + QStringLiteral("/chain.shm")).toStdString());
    }
    f.dialogs->answers.enqueue(other + QStringLiteral("/chain.shm"));
    f.Trigger("Open1");
    QCOMPARE(f.Main().GetSession().scheme.BlockCount(), 3);
    f.Trigger("Open1");
    QCOMPARE(Clean(f.dialogs->opened.last().directory), other);
    f.Trigger("SaveAs1");
    QCOMPARE(Clean(f.dialogs->saved.last().directory), other);

    // The viewer's dialogs follow their own last choice.
    f.dialogs->answers.enqueue(other + QStringLiteral("/graph.png"));
    viewer.MenuAction(QStringLiteral("ExportPng1"))->trigger();
    viewer.MenuAction(QStringLiteral("ExportSvg1"))->trigger();
    QCOMPARE(Clean(f.dialogs->saved.last().directory), other);
  }
};

}  // namespace
}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::FileDialogFoldersTest)
#include "file_dialog_folders_test.moc"
