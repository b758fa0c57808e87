/*
 * Takes blocks from the bank and places and selects them in the scheme, using simulated mouse and
 * keyboard input on a whole program. The helpers turn bank rows, columns and scheme cells into
 * unscaled pixels and multiply by the current zoom, so the tests do not depend on the zoom in use.
 * A test takes an element first, which sets the scheme's current element, and only then places it.
 * Menus are caught through the openMenu hooks, so a test can look at them or trigger an item
 * without a popup on screen.
 */
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/editor/advanced_editor_view.h"
#include "app/editor/bank_view.h"
#include "app/editor/editor_wiring.h"
#include "app/editor/palette.h"
#include "app/editor/scheme_view.h"
#include "app/help/help_popup.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// The last block of the big bank: row 39, column 2.
constexpr int kLastBlock = 141;
// Big-bank codes start at 22 with three to a row: code = 22 + 3 * row + column. Row 2, column 2
// gives 30, and row 39, column 2 gives 141.
constexpr int kAmplifier = 30;
// Serves both as the element's code and as its column in the small bank, where columns are 25
// pixels apart.
constexpr int kHorizontalLine = 5;

class BankAndSelectionTest : public QObject {
  Q_OBJECT

 private:
  static Scheme& SchemeOf(const ProgramFixture& fx) { return fx.Main().GetSession().scheme; }
  static EditorWiring& Wiring(const ProgramFixture& fx) {
    return *fx.Main().findChild<EditorWiring*>();
  }
  // Keys are sent to the main window itself, whichever child has the focus.
  static void Key(const ProgramFixture& fx, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i)
      QTest::keyClick(&fx.Main(), key);
  }
  // Rounds to the nearest pixel: 35 at zoom 1.5 is 52.5 and becomes 53.
  static QPoint Scaled(int x, int y, double zoom) {
    return {static_cast<int>(std::lround(x * zoom)), static_cast<int>(std::lround(y * zoom))};
  }
  static QWidget& Surface(const ProgramFixture& fx) { return *fx.Main().View().widget(); }
  static QWidget& BigBank(const ProgramFixture& fx) {
    return *fx.Main().Bank().findChild<QWidget*>(QStringLiteral("BankBigImage"));
  }
  // A point inside the picture of big-bank row and column.
  static QPoint BigBankPoint(const ProgramFixture& fx, int row, int column) {
    // Row 39, column 2 gives (175, 1585) before zoom. The point is relative to the whole bank
    // picture, not to its visible part, so no scrolling is needed before a click.
    return Scaled(70 * column + 5 + 30, 40 * row + 10 + 15, fx.Main().Bank().Zoom());
  }
  // Clicks the button only when the bank is hidden, so it can be called in any state. A failed
  // QVERIFY in a helper ends the helper alone, though the test is still marked as failed.
  static void ShowBank(const ProgramFixture& fx) {
    if (fx.Main().Bank().isHidden())
      QTest::mouseClick(fx.Main().Button(QStringLiteral("BankBtn")), Qt::LeftButton);
    QVERIFY(fx.Main().Bank().isVisible());
  }
  // Cells are 21 by 11 pixels and the added 10 and 5 aim at the middle: cell (10, 10) is clicked
  // at (220, 115) before zoom.
  static void PutAt(const ProgramFixture& fx, int x, int y) {
    QTest::mouseDClick(&Surface(fx), Qt::LeftButton, {},
                       Scaled(21 * x + 10, 11 * y + 5, fx.Main().View().Zoom()));
  }
  // Tab twice: the keyboard highlight is in the big bank.
  static void EnterBigBank(const ProgramFixture& fx) {
    Key(fx, Qt::Key_Tab, 2);
    QCOMPARE(fx.Mode(), QStringLiteral("Bank"));
    QVERIFY(fx.Main().Bank().Highlight().has_value());
    QVERIFY(*fx.Main().Bank().Highlight() >= 22);
  }
  // The highlighted bank row lies wholly inside the big bank's view.
  static void CheckRowVisible(const ProgramFixture& fx, int row) {
    // The scroll position and the viewport height are in zoomed pixels, so both are divided by the
    // zoom before being compared with the row. Row 39 spans 1570 to 1602.
    const QScrollArea& scroll = fx.Main().Bank().BigScroll();
    const double zoom = fx.Main().Bank().Zoom();
    const double top = scroll.verticalScrollBar()->value() / zoom;
    const double height = scroll.viewport()->height() / zoom;
    QVERIFY2(40 * row + 10 >= top, qPrintable(QStringLiteral("row %1 above the view").arg(row)));
    QVERIFY2(40 * row + 10 + 32 <= top + height,
             qPrintable(QStringLiteral("row %1 below the view").arg(row)));
  }
  // QRect's right() and bottom() are the last pixels inside, so the loops include them. The mask
  // drops the alpha byte, leaving only red, green and blue to compare.
  static int PixelsOfColour(const ProgramFixture& fx, const QRect& area, int colour) {
    const QRgb wanted = PaletteColour(colour).rgb();
    int count = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        if ((fx.Main().View().Surface().PixelAt(x, y) & 0xFFFFFFU) == (wanted & 0xFFFFFFU)) ++count;
      }
    }
    return count;
  }

 private Q_SLOTS:
  void theLastBankBlockIsTakenByMouse() {
    ProgramFixture fx;
    ShowBank(fx);
    QTest::mouseClick(&BigBank(fx), Qt::LeftButton, {}, BigBankPoint(fx, 39, 2));
    QCOMPARE(int(SchemeOf(fx).currentElement), kLastBlock);
    QCOMPARE(fx.Mode(), QStringLiteral("Edit"));
    PutAt(fx, 10, 10);
    QCOMPARE(int(SchemeOf(fx).CellCode(10, 10)), kLastBlock);
    QVERIFY(SchemeOf(fx).IsBlockAnchor(10, 10));
  }

  void aClickBelowTheLastBankRowTakesNothing() {
    ProgramFixture fx;
    ShowBank(fx);
    // The click lands at y = 1615 before zoom, 13 below the end of the last row's picture. The
    // element is remembered because the test does not choose the starting one.
    const int before = SchemeOf(fx).currentElement;
    // Row 40 would be code 144, which the bank does not hold.
    QTest::mouseClick(&BigBank(fx), Qt::LeftButton, {},
                      Scaled(70 * 2 + 5 + 30, 40 * 40 + 10 + 5, fx.Main().Bank().Zoom()));
    QCOMPARE(int(SchemeOf(fx).currentElement), before);
  }

  void theLastBankBlockIsTakenByKeyboard() {
    ProgramFixture fx;
    EnterBigBank(fx);
    // More steps than the bank has rows and columns: the highlight stops at the last block.
    Key(fx, Qt::Key_Down, 45);
    // 45 steps down exceed the 39 that separate the first and last rows, and 5 steps right exceed
    // the 2 between columns, so the result is the same wherever the highlight began.
    Key(fx, Qt::Key_Right, 5);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(kLastBlock));
    CheckRowVisible(fx, 39);
    Key(fx, Qt::Key_Return);
    QCOMPARE(fx.Mode(), QStringLiteral("Edit"));
    QCOMPARE(int(SchemeOf(fx).currentElement), kLastBlock);
    // The first Return takes the block and switches to Edit; this second one puts it at the
    // cursor.
    Key(fx, Qt::Key_Return);
    const CellPos at = SchemeOf(fx).cursor;
    QCOMPARE(int(SchemeOf(fx).CellCode(at.x, at.y)), kLastBlock);
  }

  void pageKeysStopAtTheEdgesOfTheBank() {
    ProgramFixture fx;
    EnterBigBank(fx);
    Key(fx, Qt::Key_Up, 40);
    Key(fx, Qt::Key_Left, 3);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(22));
    // Page Up on the first row stays there.
    Key(fx, Qt::Key_PageUp);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(22));
    CheckRowVisible(fx, 0);
    // One page is as many whole rows as the view holds below its top margin.
    const QScrollArea& scroll = fx.Main().Bank().BigScroll();
    // With an unscaled view height of 450, for example, a page is (450 - 10) / 40 = 11 rows.
    const int height = static_cast<int>(scroll.viewport()->height() / fx.Main().Bank().Zoom());
    const int page = (height - 10) / 40;
    QVERIFY(page >= 1);
    // A page must be shorter than the bank, or the single Page Down below would already stop at
    // the last row and prove nothing about the page size.
    QVERIFY(page < 39);
    // Moving to column 1 first makes a lost column visible. With 11 rows to a page, Page Down then
    // gives 22 + 33 + 1 = 56.
    Key(fx, Qt::Key_Right);
    Key(fx, Qt::Key_PageDown);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(22 + 3 * page + 1));
    CheckRowVisible(fx, page);
    // Paging on past the end stops on the last row, column kept.
    Key(fx, Qt::Key_PageDown, 40 / page + 2);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(22 + 3 * 39 + 1));
    CheckRowVisible(fx, 39);
    Key(fx, Qt::Key_PageDown);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(22 + 3 * 39 + 1));
    Key(fx, Qt::Key_PageUp);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(22 + 3 * (39 - page) + 1));
    CheckRowVisible(fx, 39 - page);
    Key(fx, Qt::Key_PageUp, 40 / page + 2);
    QCOMPARE(fx.Main().Bank().Highlight(), std::optional<int>(23));
    CheckRowVisible(fx, 0);
  }

  void aRightClickOnTheBankNamesTheBlock() {
    ProgramFixture fx;
    ShowBank(fx);
    HelpPopup& popup = fx.Main().findChild<ParameterFeatures*>()->HelpMenu();
    QList<QString> opened;
    // Records the menu's name in place of showing it, so the test need not wait for a popup to be
    // closed.
    popup.openMenu = [&opened](QMenu& menu, QPoint) { opened.append(menu.objectName()); };
    const int before = SchemeOf(fx).currentElement;
    QTest::mouseClick(&BigBank(fx), Qt::RightButton, {}, BigBankPoint(fx, 39, 2));
    QCOMPARE(opened, QList<QString>{QStringLiteral("PopupMenuHelp")});
    QCOMPARE(popup.BlockType(), kLastBlock);
    QCOMPARE(popup.actions().first()->text(), QStringLiteral("Фильтр высоких частот II-порядка"));
    // Showing help does not take the block.
    QCOMPARE(int(SchemeOf(fx).currentElement), before);
    QTest::mouseClick(&BigBank(fx), Qt::RightButton, {}, BigBankPoint(fx, 2, 2));
    QCOMPARE(popup.BlockType(), kAmplifier);
    QCOMPARE(popup.actions().first()->text(), QStringLiteral("Усилитель"));
  }

  void aDraggedSelectionIsDrawnInTheSelectionColour() {
    ProgramFixture fx;
    ShowBank(fx);
    QTest::mouseClick(&BigBank(fx), Qt::LeftButton, {}, BigBankPoint(fx, 2, 2));
    QCOMPARE(int(SchemeOf(fx).currentElement), kAmplifier);
    PutAt(fx, 5, 5);
    QTest::mouseClick(fx.Main().Bank().findChild<QWidget*>(QStringLiteral("BankSmollImage")),
                      Qt::LeftButton, {},
                      Scaled(25 * kHorizontalLine + 3 + 8, 11 + 5, fx.Main().Bank().Zoom()));
    QCOMPARE(int(SchemeOf(fx).currentElement), kHorizontalLine);
    PutAt(fx, 4, 6);
    QCOMPARE(int(SchemeOf(fx).CellCode(4, 6)), kHorizontalLine);

    AdvancedEditorView& view = Wiring(fx).Advanced();
    QList<QString> menus;
    view.openMenu = [&menus](QMenu& menu, QPoint) { menus.append(menu.objectName()); };
    QTest::mouseClick(fx.Main().Button(QStringLiteral("editor")), Qt::LeftButton);
    QCOMPARE(fx.Mode(), QStringLiteral("AdvRed"));
    // The rectangles are the cell multiplied by 21 and 11: (5, 5) starts at (105, 55) and (4, 6)
    // at (84, 66). The zero counts below show that the selection colour is absent before the drag.
    const QRect block(105, 55, 62, 32);  // anchored at cell (5, 5)
    const QRect line(84, 66, 21, 11);    // cell (4, 6)
    QCOMPARE(PixelsOfColour(fx, block, style::kSelection), 0);
    QCOMPARE(PixelsOfColour(fx, line, style::kSelection), 0);

    const double zoom = fx.Main().View().Zoom();
    // Pixels (80, 50)..(180, 90): cells (3, 4)..(8, 8), holding both.
    QTest::mousePress(&Surface(fx), Qt::LeftButton, {}, Scaled(80, 50, zoom));
    QTest::mouseMove(&Surface(fx), Scaled(180, 90, zoom));
    QTest::mouseRelease(&Surface(fx), Qt::LeftButton, {}, Scaled(180, 90, zoom));
    QCOMPARE(SchemeOf(fx).marked, (CellArea{3, 4, 8, 8}));
    QVERIFY(PixelsOfColour(fx, block, style::kSelection) > 0);
    QVERIFY(PixelsOfColour(fx, line, style::kSelection) > 0);
    QCOMPARE(fx.Main().View().Outlines().size(), std::size_t{2});

    // Dragged 40 pixels right and 22 down: the outlines follow, the items stay selected.
    QTest::mousePress(&Surface(fx), Qt::LeftButton, {}, Scaled(120, 70, zoom));
    QTest::mouseMove(&Surface(fx), Scaled(160, 92, zoom));
    QVERIFY(view.Dragging());
    const std::vector<QRect>& outlines = fx.Main().View().Outlines();
    QCOMPARE(outlines.size(), std::size_t{2});
    // Both outlines move by exactly (40, 22). Two cells would be 42 pixels wide, so the outlines
    // follow the mouse and do not snap to cells. The search leaves their order open.
    QVERIFY(std::find(outlines.begin(), outlines.end(), QRect(145, 77, 62, 32)) != outlines.end());
    QVERIFY(std::find(outlines.begin(), outlines.end(), QRect(124, 88, 21, 11)) != outlines.end());
    QVERIFY(PixelsOfColour(fx, block, style::kSelection) > 0);
    QVERIFY(PixelsOfColour(fx, line, style::kSelection) > 0);

    QTest::mouseRelease(&Surface(fx), Qt::LeftButton, {}, Scaled(160, 92, zoom));
    QCOMPARE(menus, QList<QString>{QStringLiteral("PopupMenu3")});
    // Cancelled: nothing moves, and neither outlines nor the selection colour remain.
    view.Item(QStringLiteral("N14"))->trigger();
    QVERIFY(SchemeOf(fx).IsBlockAnchor(5, 5));
    QCOMPARE(int(SchemeOf(fx).CellCode(4, 6)), kHorizontalLine);
    QVERIFY(fx.Main().View().Outlines().empty());
    QCOMPARE(PixelsOfColour(fx, block, style::kSelection), 0);
    QCOMPARE(PixelsOfColour(fx, line, style::kSelection), 0);
  }
};

}  // namespace
}  // namespace zarvex::app::testing

// Supplies main with the application object the widgets need. The moc include has to follow the
// class it describes.
QTEST_MAIN(zarvex::app::testing::BankAndSelectionTest)
#include "bank_and_selection_test.moc"
