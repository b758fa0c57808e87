#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "app/editor/scheme_view.h"
#include "app/port/qt_ui.h"
#include "app/printing/print_preview_window.h"
#include "core/blocks/observers/observer_block.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

using testing::ProgramFixture;
using testing::PutLagChain;

namespace {

// The observer's 3 x 3 cells at (10, 2) on the surface, in its device pixels.
QImage ObserverCells(const SchemeView& view) {
  const QImage& image = view.Surface().Image();
  const double scale = view.Surface().DeviceScale();
  return image.copy(QRectF(21 * 10 * scale, 11 * 2 * scale, 63 * scale, 33 * scale).toRect());
}

bool InkedNear(const SchemeView& view, int x, int y) {
  const QImage& image = view.Surface().Image();
  const double scale = view.Surface().DeviceScale();
  constexpr int kLight = 150;  // the block's ground is dark, its lines white
  for (int dy = static_cast<int>((y - 1) * scale); dy <= static_cast<int>((y + 2) * scale); ++dy) {
    for (int dx = static_cast<int>((x - 1) * scale); dx <= static_cast<int>((x + 2) * scale);
         ++dx) {
      if (image.valid(dx, dy) && qGray(image.pixel(dx, dy)) > kLight) return true;
    }
  }
  return false;
}

// An A4 page without margins: 210 by 297 mm at 96 screen pixels an inch is 793.7 by 1122.5,
// whole pixels 793 by 1122.
void UseBareA4(QPrinter& printer) {
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

QImage BlackBox(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 0; x < width; ++x) {
    image.setPixelColor(x, 0, Qt::black);
    image.setPixelColor(x, height - 1, Qt::black);
  }
  return image;
}

}  // namespace

class PrintPreviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theMiniatureIsPaintedInTheObserversCellsAfterARun();
  void typedZoomsArePulledIntoTheirRanges();
  void thePictureStartsCentredBelowTheTopAndFollowsThePageZoom();
  void aWidePictureStartsAtTheLeftEdge();
  void thePictureZoomKeepsThePictureOnThePage();
  void shrunkLineArtKeepsItsThinLinesBlack();
  void draggingMovesThePictureAndStopsAtThePageEdge();
  void pageWidthFillsTheVisibleWidth();
  void printsToPdfWithoutAPrinter();
};

void PrintPreviewTest::theMiniatureIsPaintedInTheObserversCellsAfterARun() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chain.shm"));
  {
    Scheme chain;
    PutLagChain(chain);
    WriteScheme(chain, std::filesystem::path(path.toStdString()));
  }
  ProgramFixture f({path});
  f.Main().Ui().MutableWindows().askParameters = [](ParameterRequest& request) {
    request.Row(1).value = 0.01L;
    request.Row(2).value = 1.0L;
    return true;
  };
  Session& session = f.Main().GetSession();
  f.Trigger("Run2");
  QCOMPARE(f.Mode(), QStringLiteral("Run"));
  session.scheme.cursor = {40, 40};  // well away from the observer
  const SchemeView& view = f.Main().View();
  const QImage before = ObserverCells(view);

  f.Trigger("Solve1");
  const auto* observer = dynamic_cast<const ObserverBlock*>(session.scheme.BlockWithAnchor(10, 2));
  QVERIFY(observer != nullptr);
  QVERIFY(!observer->Miniature().empty());
  QVERIFY(ObserverCells(view) != before);
  // The lag's response rises all the run, so its last point, the latest time and the highest
  // value, is the top-right corner of the 58 by 30 box that starts 2 right of and 1 below the
  // block's corner (210, 22): pixel (269, 23), in the block's white line colour on its dark
  // ground. The view may be enlarged and smoothed, so a light pixel within one logical pixel
  // counts.
  QVERIFY(InkedNear(view, 269, 23));
  // Its first point is near zero at the earliest time: the bottom-left corner (212, 52).
  QVERIFY(InkedNear(view, 212, 52));
  // The box's bottom-right corner lies far under the rising curve, on the cleared ground.
  QVERIFY(!InkedNear(view, 267, 50));
}

void PrintPreviewTest::typedZoomsArePulledIntoTheirRanges() {
  QCOMPARE(TypedZoom(QStringLiteral("75%"), 150).value_or(-1), 75);
  QCOMPARE(TypedZoom(QStringLiteral("33"), 150).value_or(-1), 33);
  QCOMPARE(TypedZoom(QStringLiteral("151"), 150).value_or(-1), 150);
  QCOMPARE(TypedZoom(QStringLiteral("0"), 150).value_or(-1), 10);
  QCOMPARE(TypedZoom(QStringLiteral("200"), 200).value_or(-1), 200);
  QCOMPARE(TypedZoom(QStringLiteral("999"), 200).value_or(-1), 200);
  QVERIFY(!TypedZoom(QStringLiteral("abc"), 150).has_value());
  QVERIFY(!TypedZoom(QString(), 150).has_value());

  PrintPreviewWindow preview;
  QVERIFY(!preview.SetPageZoomText(QStringLiteral("wide")));
  QCOMPARE(preview.PageZoom(), 100);
  QVERIFY(preview.SetPageZoomText(QStringLiteral("500")));
  QCOMPARE(preview.PageZoom(), 150);
  QVERIFY(preview.SetPictureZoomText(QStringLiteral("25%")));
  QCOMPARE(preview.PictureZoom(), 25);
}

void PrintPreviewTest::thePictureStartsCentredBelowTheTopAndFollowsThePageZoom() {
  PrintPreviewWindow preview;
  UseBareA4(preview.Printer());
  preview.SetPicture(BlackBox(400, 100));
  QCOMPARE(preview.PageSize(), QSize(793, 1122));
  // (793 - 400) / 2 = 196 from the left, 2 from the top.
  QCOMPARE(preview.PictureOnPage(), QRect(196, 2, 400, 100));
  QVERIFY(preview.SetPageZoomText(QStringLiteral("50%")));
  QCOMPARE(preview.PageZoom(), 50);
  QCOMPARE(preview.CurrentRect(), QRect(98, 1, 200, 50));
  // The page zoom only changes the view: the place on the page stays.
  QCOMPARE(preview.PictureOnPage(), QRect(196, 2, 400, 100));
}

void PrintPreviewTest::aWidePictureStartsAtTheLeftEdge() {
  PrintPreviewWindow preview;
  UseBareA4(preview.Printer());
  preview.SetPicture(BlackBox(1000, 50));
  QCOMPARE(preview.PictureOnPage().topLeft(), QPoint(0, 2));
}

void PrintPreviewTest::thePictureZoomKeepsThePictureOnThePage() {
  PrintPreviewWindow preview;
  UseBareA4(preview.Printer());
  preview.SetPicture(BlackBox(400, 100));
  QVERIFY(preview.SetPictureZoomText(QStringLiteral("200%")));
  // 800 wide no longer fits right of 196: the picture moves to 1 pixel from the left edge.
  QCOMPARE(preview.PictureOnPage(), QRect(1, 2, 800, 200));
  QVERIFY(preview.SetPictureZoomText(QStringLiteral("50%")));
  QCOMPARE(preview.PictureOnPage(), QRect(1, 2, 200, 50));
}

void PrintPreviewTest::shrunkLineArtKeepsItsThinLinesBlack() {
  // A white 300 x 90 picture with a one-pixel black line in row 31 and a grey dot.
  QImage art(300, 90, QImage::Format_RGB32);
  art.fill(Qt::white);
  for (int x = 0; x < 300; ++x)
    art.setPixel(x, 31, qRgb(0, 0, 0));
  PrintPreviewWindow preview;
  UseBareA4(preview.Printer());
  preview.SetPicture(art);
  QVERIFY(preview.SetPictureZoomText(QStringLiteral("50%")));
  QVERIFY(preview.SetPageZoomText(QStringLiteral("50%")));
  // A quarter in each direction: row 31 falls in destination row 7 (source rows 28..31), which
  // stays fully black where averaging would have left a light grey.
  const QImage& shown = preview.ShownPicture();
  QCOMPARE(shown.size(), QSize(75, 23));
  for (int x = 0; x < 75; ++x)
    QCOMPARE(shown.pixel(x, 7), qRgb(0, 0, 0));
  QCOMPARE(shown.pixel(10, 6), qRgb(255, 255, 255));
  QCOMPARE(shown.pixel(10, 8), qRgb(255, 255, 255));

  // A picture with greys is no line art: the preview stretches the picture itself.
  art.setPixel(5, 5, qRgb(128, 128, 128));
  preview.SetPicture(art);
  QVERIFY(preview.SetPictureZoomText(QStringLiteral("50%")));
  QCOMPARE(preview.ShownPicture().size(), QSize(300, 90));
}

void PrintPreviewTest::draggingMovesThePictureAndStopsAtThePageEdge() {
  PrintPreviewWindow preview;
  UseBareA4(preview.Printer());
  preview.SetPicture(BlackBox(400, 100));
  preview.show();
  QVERIFY(QTest::qWaitForWindowExposed(&preview));
  auto* page = preview.findChild<QWidget*>(QStringLiteral("PrePrnImage"));
  QVERIFY(page != nullptr);
  QCOMPARE(preview.PictureOnPage(), QRect(196, 2, 400, 100));
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(250, 50));
  QTest::mouseMove(page, QPoint(260, 70));
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(260, 70));
  QCOMPARE(preview.PictureOnPage(), QRect(206, 22, 400, 100));

  // Past the bottom-right corner the picture stops at the page's edges: 793 - 400, 1122 - 100.
  preview.DropPictureAt(QPoint(5000, 5000));
  QCOMPARE(preview.PictureOnPage(), QRect(393, 1022, 400, 100));
  preview.DropPictureAt(QPoint(-50, -50));
  QCOMPARE(preview.PictureOnPage(), QRect(0, 0, 400, 100));
  // At 50 % a preview pixel is two page pixels.
  QVERIFY(preview.SetPageZoomText(QStringLiteral("50")));
  preview.DropPictureAt(QPoint(30, 40));
  QCOMPARE(preview.PictureOnPage(), QRect(60, 80, 400, 100));
  preview.close();
}

void PrintPreviewTest::pageWidthFillsTheVisibleWidth() {
  PrintPreviewWindow preview;
  UseBareA4(preview.Printer());
  preview.show();
  QVERIFY(QTest::qWaitForWindowExposed(&preview));
  auto* scroll = preview.findChild<QScrollArea*>(QStringLiteral("PrePrnPanel"));
  QVERIFY(scroll != nullptr);
  QVERIFY(preview.SetPageZoomText(QStringLiteral("Page Width")));
  QCOMPARE(preview.PageZoom(), scroll->viewport()->width() * 100 / 793);
  QVERIFY(preview.SetPageZoomText(QStringLiteral("Whole Page")));
  QCOMPARE(preview.PageZoom(), scroll->viewport()->height() * 100 / 1122);
  preview.close();
}

void PrintPreviewTest::printsToPdfWithoutAPrinter() {
  QTemporaryDir dir;
  PrintPreviewWindow preview;
  const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
  QVERIFY(preview.PrintToPdf(empty));
  preview.SetPicture(BlackBox(400, 100));
  const QString drawn = dir.filePath(QStringLiteral("drawn.pdf"));
  QVERIFY(preview.PrintToPdf(drawn));
  QFile file(drawn);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.read(5), QByteArray("%PDF-"));
  // The picture went into the document: it is larger than one with an empty page.
  QVERIFY(QFileInfo(drawn).size() > QFileInfo(empty).size());
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::PrintPreviewTest)
#include "print_preview_test.moc"
