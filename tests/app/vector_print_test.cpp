#include <zlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/editor/scheme_painter.h"
#include "app/printing/print_preview_window.h"
#include "app/printing/scheme_print.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/scheme/scheme.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

using testing::ProgramFixture;
using testing::Viewer;
using testing::ViewerScript;

namespace {

// A folder of this run of the test alone.
QString TempTemplate() {
  return QDir::temp().filePath(
      QStringLiteral("zarvex-vector-print-%1-XXXXXX").arg(QCoreApplication::applicationPid()));
}

// One zlib stream inflated; empty when the bytes are none.
QByteArray Inflate(const QByteArray& packed) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return {};
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
  zs.avail_in = static_cast<uInt>(packed.size());
  QByteArray out;
  char chunk[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    status = inflate(&zs, Z_NO_FLUSH);
    out.append(chunk, static_cast<qsizetype>(sizeof chunk - zs.avail_out));
  }
  inflateEnd(&zs);
  return status == Z_STREAM_END ? out : QByteArray();
}

// What a PDF file holds: its own bytes, where the dictionaries stand, and every compressed
// stream inflated (the pages' drawing operators among them).
struct PdfContents {
  QByteArray raw;
  QByteArray inflated;
};

PdfContents ReadPdf(const QString& path) {
  PdfContents pdf;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return pdf;
  pdf.raw = file.readAll();
  qsizetype at = 0;
  while ((at = pdf.raw.indexOf("stream\n", at)) >= 0) {
    const qsizetype start = at + 7;
    const qsizetype end = pdf.raw.indexOf("endstream", start);
    if (end < 0) break;
    pdf.inflated += Inflate(pdf.raw.mid(start, end - start)) + '\n';
    at = end + 9;
  }
  return pdf;
}

// An image XObject's dictionary (every page lists the image procedure sets all the same).
bool HoldsImage(const PdfContents& pdf) {
  return pdf.raw.contains("/Subtype /Image");
}

// Lines and text reach the file as drawn: paths stroked, text shown in an embedded font that
// maps its glyphs back to characters (so it can be selected and searched), and no image.
void VerifyVector(const PdfContents& pdf) {
  QVERIFY(pdf.raw.startsWith("%PDF-"));
  QVERIFY2(!HoldsImage(pdf), "the page holds an image");
  QVERIFY(pdf.raw.contains("/Font"));
  QVERIFY(pdf.raw.contains("/ToUnicode"));
  QVERIFY(pdf.inflated.contains("BT\n"));
  QVERIFY(pdf.inflated.contains(" Tj\n") || pdf.inflated.contains(" TJ\n"));
  QVERIFY(pdf.inflated.contains(" m\n"));
  QVERIFY(pdf.inflated.contains(" l\n"));
}

Curve Line(std::string name, std::vector<double> x, std::vector<double> y) {
  return Curve{std::move(name), std::move(x), std::move(y)};
}

}  // namespace

class VectorPrintTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theGraphIsPrintedToPdfAsLinesAndText();
  void thePreviewPrintsTheGraphAsLinesAndText();
  void theSchemeIsPrintedToPdfAsLinesAndText();
};

void VectorPrintTest::theGraphIsPrintedToPdfAsLinesAndText() {
  QTemporaryDir dir(TempTemplate());
  QVERIFY(dir.isValid());
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Line("signal", {0, 1, 2, 3}, {0, 0.4, 0.8, 0.2})};
  const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
  bool printed = false;
  ViewerScript script(viewer);
  script.Then([&] {
    printed = viewer.PrintToPdf(pdf);
    viewer.PostKey(viewer_key::kEscape);
  });
  QCOMPARE(viewer.ShowGraphs(request), key::kEscape);
  QVERIFY(script.Done());
  QVERIFY(printed);
  VerifyVector(ReadPdf(pdf));
}

void VectorPrintTest::thePreviewPrintsTheGraphAsLinesAndText() {
  QTemporaryDir dir(TempTemplate());
  QVERIFY(dir.isValid());
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Line("signal", {0, 1, 2}, {1, -1, 1})};
  Printout printout;
  ViewerScript script(viewer);
  script.Then([&] {
    printout = viewer.PagePrintout();
    viewer.PostKey(viewer_key::kEscape);
  });
  QCOMPARE(viewer.ShowGraphs(request), key::kEscape);
  QVERIFY(!printout.IsNull());
  // The preview shows the page as pixels of the same size as the drawing.
  QCOMPARE(printout.image.size(), printout.size);
  PrintPreviewWindow preview;
  preview.SetPicture(printout);
  QCOMPARE(preview.PictureOnPage().size(), printout.size);
  const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
  QVERIFY(preview.PrintToPdf(pdf));
  VerifyVector(ReadPdf(pdf));
}

void VectorPrintTest::theSchemeIsPrintedToPdfAsLinesAndText() {
  QTemporaryDir dir(TempTemplate());
  QVERIFY(dir.isValid());
  Scheme scheme;
  scheme.PutCell(10, 10, 22);
  scheme.PutCell(13, 11, 1);
  const LabelSettings labels;
  const Printout printout = SchemePrintout(scheme, labels);
  QVERIFY(!printout.IsNull());
  QCOMPARE(printout.image.deviceIndependentSize().toSize(), printout.size);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = dir.filePath(QStringLiteral("scheme.pdf"));
  printer.setOutputFileName(pdf);
  QVERIFY(PrintPictureOn(printer, printout));
  VerifyVector(ReadPdf(pdf));
  // The same picture as pixels is an image in the file: the check above would see one.
  const QString raster = dir.filePath(QStringLiteral("raster.pdf"));
  printer.setOutputFileName(raster);
  QVERIFY(PrintPictureOn(printer, PrintPicture(scheme, labels)));
  QVERIFY(HoldsImage(ReadPdf(raster)));
  const Scheme empty;
  QVERIFY(SchemePrintout(empty, labels).IsNull());
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::VectorPrintTest)
#include "vector_print_test.moc"
