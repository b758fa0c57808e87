// Every picture and curve export of the program, failed at each step of its write: the file that
// was there before keeps its bytes and the export reports the failure.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "app/printing/print_preview_window.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/scheme/file_io.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

using testing::ProgramFixture;
using testing::Viewer;
using testing::ViewerScript;

namespace {

const QByteArray kOld("the previous export");

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

struct Export {
  const char* name;
  std::function<bool(const QString&)> write;
};

constexpr FileWriteStep kSteps[] = {FileWriteStep::kOpen, FileWriteStep::kWrite,
                                    FileWriteStep::kFlush, FileWriteStep::kClose,
                                    FileWriteStep::kRename};

// Each export with each step failed over an old file, then once more without a fault: the old
// bytes survive every failure and the good write replaces them.
void CheckEveryStep(const QString& folder, const std::vector<Export>& exports) {
  for (const Export& e : exports) {
    const QString target = folder + QStringLiteral("/") + QString::fromLatin1(e.name);
    Put(target, kOld);
    for (const FileWriteStep step : kSteps) {
      InjectedWriteFault fault(step);
      QVERIFY2(!e.write(target), e.name);
      QVERIFY2(fault.Fired(), e.name);
      QVERIFY2(Bytes(target) == kOld, e.name);
    }
    QVERIFY2(e.write(target), e.name);
    QVERIFY2(!Bytes(target).isEmpty() && Bytes(target) != kOld, e.name);
  }
  // Nothing but the targets is left in the folder: no scratch or staged files.
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
           static_cast<qsizetype>(exports.size()));
}

}  // namespace

class ExportFaultsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void viewerExportsKeepTheOldFile();
  void previewPdfKeepsTheOldFile();
};

void ExportFaultsTest::viewerExportsKeepTheOldFile() {
  QTemporaryDir dir;
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Curve{"line", {0.0, 1.0, 2.0}, {0.0, 0.5, 1.0}}};
  ViewerScript script(viewer);
  script.Then([&] {
    CheckEveryStep(dir.path(),
                   {{"graph.png", [&](const QString& p) { return viewer.ExportPng(p); }},
                    {"graph.svg", [&](const QString& p) { return viewer.ExportSvg(p); }},
                    {"curve.csv", [&](const QString& p) { return viewer.ExportCsv(p); }},
                    {"graph.pdf", [&](const QString& p) { return viewer.PrintToPdf(p); }}});
    viewer.PostKey(viewer_key::kEscape);
  });
  viewer.ShowGraphs(request);
  QVERIFY(script.Done());
  QCOMPARE(Bytes(dir.filePath(QStringLiteral("curve.csv"))), QByteArray("X,Y\n0,0\n1,0.5\n2,1\n"));
}

void ExportFaultsTest::previewPdfKeepsTheOldFile() {
  QTemporaryDir dir;
  PrintPreviewWindow preview;
  CheckEveryStep(dir.path(),
                 {{"page.pdf", [&](const QString& p) { return preview.PrintToPdf(p); }}});
  QCOMPARE(Bytes(dir.filePath(QStringLiteral("page.pdf"))).left(5), QByteArray("%PDF-"));
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::ExportFaultsTest)
#include "export_faults_test.moc"
