#include "app/printing/scheme_print.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/editor/bank_layout.h"
#include "app/editor/scheme_painter.h"
#include "app/pictograms/pictogram_fonts.h"
#include "core/scheme/scheme.h"

namespace zarvex::app {

class SchemePrintTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theOccupiedCellsBoundThePicture();
  void theLastBlocksLabelIsPrintedWhole();
  void anEmptySchemeHasNoPicture();
  void onlyWhiteDrawingsAreInked();
  void thePictureIsPrintedToPdf();
  void smallBankHits_data();
  void smallBankHits();
  void bigBankHits_data();
  void bigBankHits();
  void bankPositionsFollowTheLayout();
};

void SchemePrintTest::theOccupiedCellsBoundThePicture() {
  Scheme scheme;
  scheme.PutCell(5, 7, 1);
  scheme.PutCell(10, 10, 22);
  const std::optional<QRect> cells = OccupiedCells(scheme);
  QVERIFY(cells.has_value());
  // Columns 5..10 and rows 7..10: only the anchor of the block counts.
  QCOMPARE(*cells, QRect(QPoint(5, 7), QPoint(10, 10)));
  QCOMPARE(PrintPictureSize(*cells), QSize(5 * 21 + 93, 3 * 11 + 45));
  LabelSettings labels;
  labels.showNames = false;
  QCOMPARE(PrintPicture(scheme, labels, 1.0).size(), QSize(198, 78));
}

void SchemePrintTest::theLastBlocksLabelIsPrintedWhole() {
  Scheme scheme;
  scheme.PutCell(5, 5, 22);
  LabelSettings labels;
  const QImage picture = PrintPicture(scheme, labels, 1.0);
  // The picture starts at cell (4, 4), so the block's anchor is at (21, 11) and its name starts
  // 35 pixels lower, at y = 46: below the 45 rows the occupied cells alone would give.
  QVERIFY(picture.height() > 46);
  int inked = 0;
  for (int y = 46; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      inked += QColor(picture.pixel(x, y)) == QColor(Qt::black) ? 1 : 0;
  QVERIFY(inked > 0);
  // The whole line of the name fits.
  const PictogramFonts fonts = PictogramFonts::Make(labels.fontPoints);
  QVERIFY(picture.height() >= 46 + QFontMetrics(fonts.label).height());
}

void SchemePrintTest::anEmptySchemeHasNoPicture() {
  Scheme scheme;
  QVERIFY(!OccupiedCells(scheme).has_value());
  QVERIFY(PrintPicture(scheme, LabelSettings{}).isNull());
}

void SchemePrintTest::onlyWhiteDrawingsAreInked() {
  Scheme scheme;
  scheme.PutCell(5, 7, 5);
  const QImage picture = PrintPicture(scheme, LabelSettings{}, 1.0);
  // The picture starts one cell left of and above the line's cell: the line lies at y = 11 + 5
  // from x = 21 to 41, black; the ground of the surface and the cell is white.
  QCOMPARE(QColor(picture.pixel(30, 16)), QColor(Qt::black));
  QCOMPARE(QColor(picture.pixel(30, 13)), QColor(Qt::white));
  QCOMPARE(QColor(picture.pixel(5, 16)), QColor(Qt::white));
}

void SchemePrintTest::thePictureIsPrintedToPdf() {
  QTemporaryDir dir;
  Scheme scheme;
  scheme.PutCell(10, 10, 22);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("scheme.pdf"));
  QVERIFY(PrintPictureOn(printer, PrintPicture(scheme, LabelSettings{})));
  QFile pdf(dir.filePath("scheme.pdf"));
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  QVERIFY(pdf.read(5) == "%PDF-");
  QVERIFY(pdf.size() > 1000);
}

void SchemePrintTest::smallBankHits_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<int>("code");
  // Nine elements a row at (25 c + 3, 15 r + 11), the last four in a third row; -1: no hit.
  QTest::newRow("eraser") << QPoint(3, 11) << 0;
  QTest::newRow("last of the first row") << QPoint(25 * 8 + 3, 11) << 8;
  QTest::newRow("first of the second row") << QPoint(3, 26) << 9;
  QTest::newRow("last of the second row") << QPoint(25 * 8 + 20, 26 + 10) << 17;
  QTest::newRow("last of the third row") << QPoint(25 * 3 + 3, 41) << 21;
  QTest::newRow("beyond the third row") << QPoint(25 * 4 + 3, 41) << -1;
  QTest::newRow("beyond nine columns") << QPoint(25 * 9 + 3, 11) << -1;
  QTest::newRow("below the rows") << QPoint(3, 56) << -1;
}

void SchemePrintTest::smallBankHits() {
  QFETCH(QPoint, pixel);
  QFETCH(int, code);
  QCOMPARE(SmallBankCodeAt(pixel).value_or(-1), code);
}

void SchemePrintTest::bigBankHits_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<int>("code");
  // Three blocks a row at (70 c + 5, 40 r + 10), forty rows.
  QTest::newRow("first") << QPoint(5, 10) << 22;
  QTest::newRow("third of the first row") << QPoint(70 * 2 + 5, 10) << 24;
  QTest::newRow("second row") << QPoint(5, 50) << 25;
  QTest::newRow("last block") << QPoint(70 * 2 + 60, 40 * 39 + 40) << 141;
  QTest::newRow("below the last row") << QPoint(5, 40 * 40 + 10) << -1;
  QTest::newRow("right of the third column") << QPoint(70 * 3 + 5, 10) << -1;
}

void SchemePrintTest::bankPositionsFollowTheLayout() {
  QCOMPARE(SmallBankPosition(0), QPoint(3, 11));
  QCOMPARE(SmallBankPosition(17), QPoint(25 * 8 + 3, 26));
  QCOMPARE(SmallBankPosition(21), QPoint(25 * 3 + 3, 41));
  QCOMPARE(BigBankPosition(22), QPoint(5, 10));
  QCOMPARE(BigBankPosition(141), QPoint(70 * 2 + 5, 40 * 39 + 10));
}

void SchemePrintTest::bigBankHits() {
  QFETCH(QPoint, pixel);
  QFETCH(int, code);
  QCOMPARE(BigBankCodeAt(pixel).value_or(-1), code);
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::SchemePrintTest)
#include "scheme_print_test.moc"
