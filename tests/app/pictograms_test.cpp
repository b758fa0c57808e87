/*
 * Renders scheme elements into memory images and checks them by reading pixels back. The early
 * tests draw through ElementPainter, either by way of a shared helper that returns an image of one
 * element or directly, and the bank test only asks for a style. The later tests fill a Scheme,
 * hand it to a SchemeView, redraw, and inspect its surface or a grabbed picture. Positions are
 * given in unscaled pixels on a grid of 21 by 11 pixel cells, so cell (x, y) starts at (21 * x, 11
 * * y). Each test builds its own objects, so no state passes between them.
 */
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "app/editor/element_painter.h"
#include "app/editor/palette.h"
#include "app/editor/scheme_view.h"
#include "app/pictograms/pictogram_fonts.h"
#include "app/pictograms/pictograms_blocks.h"
#include "core/blocks/catalogue.h"
#include "core/scheme/scheme.h"
#include "tests/app/every_kind_scheme.h"

namespace zarvex::app {
namespace {

// One element drawn alone at 100 %, in the normal one-cell or large-block style.
QImage DrawAlone(int code, double scale = 1.0) {
  const bool large = code >= Scheme::kFirstLargeCode;
  const QSize size =
      large ? QSize(kBlockPictureWidth, kBlockPictureHeight) : QSize(kCellWidth, kCellHeight);
  QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
  // A QImage made from a size starts with undefined contents. Without the fill, pixels the element
  // leaves alone could differ between runs, and so would the digests taken from these images.
  image.fill(Qt::black);
  QPainter painter(&image);
  // The factor goes both to the painter's transform and to ElementPainter, and the two must agree
  // with the image size computed above. The element itself is still placed at (0, 0) in unscaled
  // coordinates.
  painter.scale(scale, scale);
  const PictogramFonts fonts = PictogramFonts::Make();
  ElementPainter elements(painter, fonts, Ink::kScreen, scale);
  elements.DrawElement(0, 0, large ? style::kLargeBlock : style::kCell, code);
  return image;
}

}  // namespace

// Qt Test runs the private slots as test functions and pairs them by name: a slot ending in _data
// fills the table, then its partner runs once per row. Renaming one of a pair therefore means
// renaming both, and the column names must match the QFETCH names.
class PictogramsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void oneCellElementsFollowTheirTable_data();
  void oneCellElementsFollowTheirTable();
  void elementsAreDrawnOnlyInsideTheirRange_data();
  void elementsAreDrawnOnlyInsideTheirRange();
  void everyLargeBlockHasItsOwnPicture();
  void bankBlocksTakeTheirGroupColour_data();
  void bankBlocksTakeTheirGroupColour();
  void blocksNearTheRightEdgeGetNoNumber();
  void theCursorGhostIsLaidOverAndTakenAway_data();
  void theCursorGhostIsLaidOverAndTakenAway();
  void aDescriptionTakesThePlaceOfTheNameOnItsSide();
  void everyKindSchemeRendersAtEachZoom_data();
  void everyKindSchemeRendersAtEachZoom();
};

void PictogramsTest::oneCellElementsFollowTheirTable_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<bool>("inked");
  // Points on and beside the lines, heads, dots and sectors the table of one-cell pictograms
  // gives (line at y = 5, x = 10; heads to (21, 5), (0, 5), (10, 0), (10, 10); the dot fills
  // 8..12 by 4..6).
  const auto row = [](int code, QPoint p, bool inked) {
    // The tag carries code and point, such as "7 at 10,8", so a failing row can be found from the
    // test output alone.
    QTest::addRow("%d at %d,%d", code, p.x(), p.y()) << code << p << inked;
  };
  row(1, {0, 5}, true);
  row(1, {20, 5}, true);
  row(1, {14, 3}, true);
  row(1, {14, 7}, true);
  // A mirror check: code 1 has its head on the right, so the place where code 2's left head would
  // be must stay background.
  row(1, {6, 3}, false);
  row(2, {0, 5}, true);
  row(2, {7, 3}, true);
  row(2, {7, 7}, true);
  row(2, {15, 7}, false);
  row(3, {10, 0}, true);
  row(3, {10, 10}, true);
  row(3, {8, 5}, true);
  row(3, {12, 5}, true);
  row(3, {10, 9}, true);
  row(3, {4, 5}, false);
  row(4, {10, 10}, true);
  row(4, {8, 5}, true);
  row(4, {12, 5}, true);
  row(4, {10, 0}, true);
  row(5, {0, 5}, true);
  row(5, {20, 5}, true);
  // One pixel above the line at y = 5, so this also fails if the line grows thicker.
  row(5, {10, 4}, false);
  row(6, {10, 0}, true);
  row(6, {10, 10}, true);
  row(6, {9, 5}, false);
  row(7, {0, 5}, true);
  row(7, {10, 0}, true);
  row(7, {15, 5}, false);
  row(7, {10, 8}, false);
  row(8, {10, 0}, true);
  row(8, {20, 5}, true);
  row(8, {3, 5}, false);
  row(8, {10, 8}, false);
  row(9, {20, 5}, true);
  row(9, {10, 10}, true);
  row(9, {3, 5}, false);
  row(9, {10, 1}, false);
  row(10, {0, 5}, true);
  row(10, {10, 10}, true);
  row(10, {15, 5}, false);
  row(10, {10, 1}, false);
  row(11, {0, 5}, true);
  row(11, {20, 5}, true);
  row(11, {10, 0}, true);
  row(11, {10, 10}, true);
  // (9, 6) lies within the dot's 8..12 by 4..6 but off both lines, so it tells a plain crossing
  // from a joined one. Codes 12 to 16 expect ink at the same point.
  row(11, {9, 6}, false);
  row(12, {9, 6}, true);
  row(12, {10, 10}, true);
  row(13, {9, 6}, true);
  row(13, {0, 5}, true);
  row(13, {20, 5}, true);
  row(13, {10, 10}, true);
  row(13, {10, 1}, false);
  row(14, {9, 6}, true);
  row(14, {10, 0}, true);
  row(14, {20, 5}, true);
  row(14, {3, 5}, false);
  row(15, {9, 6}, true);
  row(15, {0, 5}, true);
  row(15, {17, 5}, false);
  row(16, {9, 6}, true);
  row(16, {10, 0}, true);
  row(16, {10, 9}, false);
  // Codes 17 to 20 run through the four combinations of two points, (10, 8) below the centre and
  // (10, 2) above it: neither, lower, upper, both.
  row(17, {10, 8}, false);
  row(17, {10, 2}, false);
  row(18, {10, 8}, true);
  row(18, {10, 2}, false);
  row(19, {10, 2}, true);
  row(19, {10, 8}, false);
  row(20, {10, 2}, true);
  row(20, {10, 8}, true);
  row(21, {0, 0}, true);
  row(21, {20, 10}, true);
  row(21, {20, 0}, true);
  row(21, {10, 2}, false);
}

void PictogramsTest::oneCellElementsFollowTheirTable() {
  QFETCH(int, code);
  QFETCH(QPoint, pixel);
  QFETCH(bool, inked);
  const QImage image = DrawAlone(code);
  const QColor expected = PaletteColour(inked ? style::kCell.foreground : style::kCell.background);
  // The comparison is exact, so the probed points must carry the pure foreground or background
  // colour; a smoothed blend of the two would fail.
  QCOMPARE(QColor(image.pixel(pixel)), expected);
}

void PictogramsTest::elementsAreDrawnOnlyInsideTheirRange_data() {
  QTest::addColumn<int>("px");
  QTest::addColumn<int>("py");
  QTest::addColumn<bool>("drawn");
  // Both upper limits are inclusive: x = 1890 is accepted and 1891 refused, y = 5090 accepted and
  // 5091 refused. The vertical limit lies far below the 990 pixels that a view shows at 100 %.
  QTest::newRow("right edge of the surface") << 1890 << 0 << true;
  QTest::newRow("one pixel beyond it") << 1891 << 0 << false;
  QTest::newRow("lowest allowed row") << 0 << 5090 << true;
  QTest::newRow("below it") << 0 << 5091 << false;
  QTest::newRow("left of the surface") << -1 << 0 << false;
  QTest::newRow("above the surface") << 0 << -1 << false;
}

void PictogramsTest::elementsAreDrawnOnlyInsideTheirRange() {
  QFETCH(int, px);
  QFETCH(int, py);
  QFETCH(bool, drawn);
  // Only the return value of DrawElement matters here. The small image just gives the painter a
  // target, and its pixels are never read, so it needs no fill.
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  const PictogramFonts fonts = PictogramFonts::Make();
  ElementPainter elements(painter, fonts, Ink::kScreen, 1.0);
  QCOMPARE(elements.DrawElement(px, py, style::kCell, 5), drawn);
}

void PictogramsTest::everyLargeBlockHasItsOwnPicture() {
  // Maps each picture's digest to the code that produced it, so a clash can name the earlier code.
  // Both scales share the map; their images differ in byte count, so a code does not clash with
  // itself.
  QHash<QByteArray, int> seen;
  for (int code = Scheme::kFirstLargeCode; code <= kLastKindCode; ++code) {
    for (double scale : {1.0, 2.0}) {
      const QImage image = DrawAlone(code, scale);
      // Rows of 32-bit pixels have no padding bytes, so the digest depends on the pixels alone.
      const QByteArray digest = QCryptographicHash::hash(
          QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
          QCryptographicHash::Sha1);
      const QString where = QStringLiteral("code %1 at %2x").arg(code).arg(scale);
      QVERIFY2(!seen.contains(digest),
               qPrintable(where + QStringLiteral(" looks like code %1").arg(seen.value(digest))));
      seen.insert(digest, code);
      // Something besides the background is drawn.
      const QRgb background = PaletteColour(style::kLargeBlock.background).rgb();
      // Whole 32-bit values can be compared because pixel() on an RGB32 image and QColor::rgb()
      // both report full alpha.
      int inked = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
          inked += image.pixel(x, y) != background ? 1 : 0;
      }
      // The threshold grows with the area: more than 10 pixels at 1x, more than 40 at 2x.
      QVERIFY2(inked > 10 * scale * scale, qPrintable(where));
    }
  }
}

void PictogramsTest::bankBlocksTakeTheirGroupColour_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("group");
  QTest::addColumn<int>("foreground");
  // The group table of the bank: a sample of each range. Drawings are white but on the silver
  // of group 8, where they are black to stay visible.
  QTest::newRow("aperiodic link") << 22 << 2 << 15;
  QTest::newRow("step input") << 33 << 12 << 15;
  QTest::newRow("modulus") << 38 << 9 << 15;
  QTest::newRow("correction link") << 46 << 5 << 15;
  QTest::newRow("selector 1") << 54 << 7 << 15;
  QTest::newRow("frequency block") << 60 << 8 << 0;
  // A group's codes need not be adjacent: 73 and 102 are both in group 1, while 78 and 84 between
  // them belong to groups 4 and 3.
  QTest::newRow("power function") << 73 << 1 << 15;
  QTest::newRow("regime parameters") << 78 << 4 << 15;
  QTest::newRow("comparator") << 84 << 3 << 15;
  QTest::newRow("digital regulator") << 102 << 1 << 15;
  QTest::newRow("last generator") << 122 << 12 << 15;
  QTest::newRow("counter") << 137 << 5 << 15;
  QTest::newRow("band-stop filter") << 143 << 9 << 15;
}

void PictogramsTest::bankBlocksTakeTheirGroupColour() {
  QFETCH(int, code);
  QFETCH(int, group);
  QFETCH(int, foreground);
  // DrawStyle is filled by position, so the order of its fields matters. The outer parentheses
  // keep the macro from splitting its arguments at the comma inside the braces.
  QCOMPARE(BankBlockStyle(code), (DrawStyle{group, foreground}));
}

void PictogramsTest::blocksNearTheRightEdgeGetNoNumber() {
  Scheme scheme;
  scheme.PutCell(80, 10, 22);
  // A block spans three cells, so this one would reach x = 21 * 88 + 63 = 1911, past the surface's
  // 1890. The block at column 80 ends at 1743 and serves as the control.
  scheme.PutCell(88, 10, 22);
  LabelSettings labels;
  labels.showNames = false;
  SchemeView view(scheme, labels);
  view.RedrawScheme();
  // The number is white text on the block's purple; its smoothed edges are lighter than purple.
  const auto numberInked = [&view](int column) {
    // Scans rows 112..118 and six columns: 1683..1688 for the block at 80, 1851..1856 for the one
    // at 88. Both areas lie on the surface, so a missing number is not just a read beyond the
    // edge.
    for (int y = 11 * 10 + 2; y < 11 * 10 + 9; ++y) {
      for (int x = 21 * column + 3; x < 21 * column + 9; ++x) {
        if (qGreen(view.Surface().PixelAt(x, y)) > 160) return true;
      }
    }
    return false;
  };
  QVERIFY(numberInked(80));
  QVERIFY(!numberInked(88));
}

void PictogramsTest::theCursorGhostIsLaidOverAndTakenAway_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("100 %") << 1.0;
  // A fractional zoom puts some cell edges between device pixels: x = 231 becomes 577.5. Restoring
  // must still bring back every pixel.
  QTest::newRow("250 %") << 2.5;
}

void PictogramsTest::theCursorGhostIsLaidOverAndTakenAway() {
  QFETCH(double, zoom);
  Scheme scheme;
  scheme.PutCell(10, 10, 22);
  // The ghost at (11, 10) covers columns 11..13 and rows 10..12, so it overlaps both this element
  // and part of the block, and both have to reappear.
  scheme.PutCell(13, 11, 5);
  LabelSettings labels;
  SchemeView view(scheme, labels);
  view.SetZoom(zoom);
  view.RedrawScheme();
  // copy() gives the snapshot its own pixels, so later drawing on the view cannot change it.
  const QImage before = view.Grab().copy();
  // Saving has to come before the ghost is drawn, or the ghost itself would be saved and put back.
  view.SaveUnderCursor(11, 10);
  view.DrawGhost(11, 10, 22);
  // The ghost: grey ground, magenta drawing, over the cursor's 62 by 32 pixels.
  QCOMPARE(QColor(view.Surface().PixelAt(21 * 11 + 60, 11 * 10 + 30)), PaletteColour(7));
  QVERIFY(view.Grab() != before);
  view.RestoreUnderCursor(11, 10);
  QVERIFY(view.Grab() == before);
}

void PictogramsTest::aDescriptionTakesThePlaceOfTheNameOnItsSide() {
  Scheme scheme;
  scheme.PutCell(10, 10, 22);
  scheme.descriptions[1] = "Вход";
  const auto render = [&scheme](bool names, bool descriptions, bool namesAbove) {
    LabelSettings labels;
    labels.showNames = names;
    labels.showDescriptions = descriptions;
    labels.namesAbove = namesAbove;
    SchemeView view(scheme, labels);
    view.RedrawScheme();
    // Cuts out rows 7..14 and columns 0..19. The block fills rows 10..12, so the space above and
    // below it, where labels can stand, is included.
    return view.Grab().copy(0, 11 * 7, 21 * 20, 11 * 8);
  };
  const QImage descriptionOnly = render(false, true, false);
  // With both labels on the same side the description wins and the name leaves no trace. The three
  // checks after it show that the equality means something: a name alone looks different, a name
  // moved to the other side appears too, and the description really is drawn.
  QCOMPARE(render(true, true, false), descriptionOnly);
  QVERIFY(render(true, false, false) != descriptionOnly);
  QVERIFY(render(true, true, true) != descriptionOnly);
  QVERIFY(render(false, false, false) != descriptionOnly);
}

void PictogramsTest::everyKindSchemeRendersAtEachZoom_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("100 %") << 1.0;
  QTest::newRow("200 %") << 2.0;
}

void PictogramsTest::everyKindSchemeRendersAtEachZoom() {
  QFETCH(double, zoom);
  Scheme scheme;
  testing::FillWithEveryKind(scheme);
  scheme.descriptions[1] = "Вход";
  LabelSettings labels;
  SchemeView view(scheme, labels);
  view.SetZoom(zoom);
  view.RedrawScheme();
  QCOMPARE(view.Grab().size(), QSize(1890 * zoom, 990 * zoom));
  // The picture of each block lies at its anchor, one pixel inside its 63 by 33 square.
  for (int code : {22, 60, 81, 143}) {
    const CellPos at = testing::EveryKindAnchor(code);
    // Offsets (61, 31) and (62, 32) test the picture's corner from both sides. All four codes
    // share one ground here, though codes 22 and 60 have different group colours in the bank.
    QCOMPARE(QColor(view.Surface().PixelAt(21 * at.x + 61, 11 * at.y + 31)),
             PaletteColour(style::kLargeBlock.background));
    QCOMPARE(QColor(view.Surface().PixelAt(21 * at.x + 62, 11 * at.y + 32)),
             PaletteColour(style::kSurface));
  }
  // Screenshots are optional: with the variable unset or empty nothing is written. Otherwise the
  // folder must already exist, and the zooms give every_kind_100.png and every_kind_200.png.
  const QByteArray folder = qgetenv("ZARVEX_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    view.Grab().save(QStringLiteral("%1/every_kind_%2.png")
                         .arg(QString::fromLocal8Bit(folder))
                         .arg(static_cast<int>(zoom * 100)));
  }
}

}  // namespace zarvex::app

// The macro supplies main() and the application object, which fonts need before they can be used.
// The .moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(zarvex::app::PictogramsTest)
#include "pictograms_test.moc"
