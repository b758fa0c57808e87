/*
 * Drives the analysis windows with simulated clicks, keys and mouse moves, then checks what
 * appears in labels, grids, picture pixels and graph curves. The D-decomposition tests and most
 * roots calculator tests build the window directly, on a small fixed map or a ScriptedUi that
 * keeps the messages; the others go through a ProgramFixture. In the graph viewer tests a step is
 * queued first, ShowGraphs is called next, and the values the step copied out are compared
 * afterwards. Those steps capture locals by reference, so the locals must live until ShowGraphs
 * returns. Each test builds its own objects and can run alone.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "app/analysis/d_decomposition_window.h"
#include "app/analysis/roots_calculator_window.h"
#include "app/editor/palette.h"
#include "app/editor/scheme_view.h"
#include "app/main/window_set.h"
#include "core/analysis/frequency_characteristic.h"
#include "core/analysis/roots_calculator.h"
#include "core/analysis/unwrapped_phase.h"
#include "core/session/session.h"
#include "core/ui/scripted_ui.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

using testing::ProgramFixture;
using testing::Viewer;
using testing::ViewerScript;

namespace {

// The rectangle 0..1 by 0..1 in 2 by 2 cells: cell centres at 0, 0.5 and 1 on both axes. Right
// roots by row from y = 0: 0 1 2 / 3 4 5 / 7 0 -1.
DDecompositionMap SmallMap() {
  // The counts lie row after row with x running fastest, so the count at column i and row j is
  // counts[3 * j + i]: counts[4] = 4 belongs to (0.5, 0.5) and counts[6] = 7 to (0, 1). Two cells
  // per axis need three centres, so xs and ys each hold one entry more than numX and numY.
  DDecompositionMap map;
  map.area.xBegin = 0.0L;
  map.area.xEnd = 1.0L;
  map.area.yBegin = 0.0L;
  map.area.yEnd = 1.0L;
  map.area.numX = 2;
  map.area.numY = 2;
  map.xs = {0.0L, 0.5L, 1.0L};
  map.ys = {0.0L, 0.5L, 1.0L};
  map.counts = {0, 1, 2, 3, 4, 5, 7, 0, -1};
  return map;
}

QString LabelText(const QWidget& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
  return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// Presses without releasing, so that a DragTo after it continues the same held gesture.
void Press(QWidget* widget, QPoint at) {
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Builds the move event by hand so that the caller decides which buttons count as held. The
// event's own button is NoButton, as Qt expects for a move, and sendEvent delivers it before
// returning, so the labels can be read on the next line.
void DragTo(QWidget* widget, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                   buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// A cell without an item reads as an empty string, so comparing it with an expected text fails
// instead of dereferencing null.
QString Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item != nullptr ? item->text() : QString();
}

// A column without a header item still adds an empty string, which keeps list positions equal to
// column numbers. The callers rely on this for column 0, which holds the row captions and has no
// header text.
QStringList Headers(const QTableWidget* grid) {
  QStringList headers;
  for (int c = 0; c < grid->columnCount(); ++c) {
    const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
    headers << (item != nullptr ? item->text() : QString());
  }
  return headers;
}

// The phase of 1/(s + 1)^3 is -3 atan w. At w = 5 that is -4.12, below -pi, so the wrapped curve
// ends at -4.12 + 2pi = 2.16. The positive end is what tells the wrapped curve from the continuous
// one.
Curve PhaseOfThreeLags() {
  const FrequencySweep sweep = *SweepOf(FrequencyBand{0.0L, 5.0L, 0.01L});
  return FrequencyCurve(MakePolynom({1.0L}), MakePolynom({1.0L, 3.0L, 3.0L, 1.0L}),
                        FrequencyKind::kPhi, sweep);
}

}  // namespace

// Qt Test runs each private slot as a separate test. Q_OBJECT in a source file needs the generated
// moc code included at the end of that same file, after the class is complete.
class AnalysisWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void dDecompositionPaintsEachCellInTheColourOfItsCount();
  void dDecompositionTextsFollowTheLanguage();
  void dDecompositionReadsTheValuesUnderTheHeldMouse();
  void rootsCalculatorOpensWithThreeCoefficients();
  void rootsCalculatorSolvesTheTypedPolynomial();
  void rootsCalculatorRejectsBadInputAndKeepsIt();
  void theProgramsRootsToolIsTheCalculator();
  void unwrappedPhaseIsShownBesideThePhase();
  void godographsAndRootFieldsNameTheirAxes();
  void analysisTextsStayThroughRedrawsUntilTheSchemeChanges();
};

// The four corners hold 0, 2, 7 and -1 right roots, all different, so a picture that is mirrored
// or has its axes swapped fails. Samples are taken five pixels inside the corners, still well
// within the corner cells.
void AnalysisWindowsTest::dDecompositionPaintsEachCellInTheColourOfItsCount() {
  const DDecompositionWindow window(SmallMap(), {"K", "T"}, Language::kEnglish);
  const QImage& picture = window.Picture();
  QCOMPARE(picture.size(), QSize(480, 360));
  // kx = 480, ky = 360; the centre cell (0.5, 0.5) sits at pixel (240, 180) and has 4 right roots
  // (lime); (1, 1) at the top right corner cannot be determined (red); (0, 1) at the top left has
  // 7, shown as "5 and more" (white); (0, 0) at the bottom left is stable (green).
  QCOMPARE(picture.pixelColor(240, 180), PaletteColour(DDecompositionColour(4)));
  // The comparison above goes through DDecompositionColour and the palette itself, so it would
  // still hold if either changed. The literal colour pins what is really seen.
  QCOMPARE(picture.pixelColor(240, 180), QColor(0, 255, 0));
  QCOMPARE(picture.pixelColor(475, 5), QColor(255, 0, 0));
  QCOMPARE(picture.pixelColor(5, 5), QColor(255, 255, 255));
  QCOMPARE(picture.pixelColor(5, 355), QColor(0, 128, 0));
  QCOMPARE(picture.pixelColor(475, 355), QColor(255, 255, 0));  // (1, 0): 2 roots
}

void AnalysisWindowsTest::dDecompositionTextsFollowTheLanguage() {
  const DDecompositionWindow english(SmallMap(), {"K", "T"}, Language::kEnglish);
  QCOMPARE(english.objectName(), QStringLiteral("TDComForm"));
  QCOMPARE(english.windowTitle(), QStringLiteral("D Composition"));
  const auto* legend = english.findChild<QGroupBox*>(QStringLiteral("GroupBoxLegend"));
  QVERIFY(legend != nullptr);
  QCOMPARE(legend->title(), QStringLiteral("Legend"));
  QCOMPARE(LabelText(english, "LabelRightRoots"), QStringLiteral("Number of Right roots:"));
  // The legend's labels are gathered into a list and searched, so the test does not depend on the
  // order in which findChildren returns them.
  QStringList samples;
  for (const QLabel* label : legend->findChildren<QLabel*>())
    samples << label->text();
  QVERIFY(samples.contains(QStringLiteral("5 and more")));
  QVERIFY(samples.contains(QStringLiteral("Can't determine")));
  QCOMPARE(LabelText(english, "LabelNameX"), QStringLiteral("K"));
  QCOMPARE(LabelText(english, "LabelNameY"), QStringLiteral("T"));
  QCOMPARE(LabelText(english, "LabelXbeg"), QStringLiteral("0"));
  QCOMPARE(LabelText(english, "LabelYend"), QStringLiteral("1"));

  const DDecompositionWindow russian(SmallMap(), {"K", "T"}, Language::kRussian);
  QCOMPARE(russian.windowTitle(), QStringLiteral("D - разбиение"));
  QCOMPARE(russian.findChild<QGroupBox*>(QStringLiteral("GroupBoxLegend"))->title(),
           QStringLiteral("Цвета"));
  QCOMPARE(LabelText(russian, "LabelRightRoots"), QStringLiteral("Число правых корней"));
  // Romanian keeps the English texts.
  const DDecompositionWindow romanian(SmallMap(), {"K", "T"}, Language::kRomanian);
  QCOMPARE(romanian.windowTitle(), QStringLiteral("D Composition"));
}

// The read-out adds half a cell to the mouse position: 120.5 is cw / 2 and 90.5 is ch / 2. The y
// axis points up while pixels count down, hence the subtraction from yEnd.
void AnalysisWindowsTest::dDecompositionReadsTheValuesUnderTheHeldMouse() {
  DDecompositionWindow window(SmallMap(), {"K", "T"}, Language::kEnglish);
  window.show();
  QWidget* picture = window.PictureWidget();
  // cw = round(480 * 0.5) + 1 = 241, ch = round(360 * 0.5) + 1 = 181. At (200, 100):
  // x = 0 + (200 + 120.5)/480 = 0.667708..., y = 1 - (100 - 90.5)/360 = 0.973611...
  Press(picture, QPoint(200, 100));
  // The labels carry five significant digits, not five decimals: 0.667708 is shown as 0.66771, and
  // 1.251388 further down as 1.2514.
  QCOMPARE(LabelText(window, "LabelPX"), QStringLiteral("0.66771"));
  QCOMPARE(LabelText(window, "LabelPY"), QStringLiteral("0.97361"));
  // Dragging with the button held follows the mouse: at (0, 0) x = 120.5/480 = 0.251041...,
  // y = 1 + 90.5/360 = 1.251388...
  DragTo(picture, QPoint(0, 0), Qt::LeftButton);
  // The value is not limited to the map's area. At the top edge the added half cell takes y to
  // 1.2514, although yEnd is 1.
  QCOMPARE(LabelText(window, "LabelPX"), QStringLiteral("0.25104"));
  QCOMPARE(LabelText(window, "LabelPY"), QStringLiteral("1.2514"));
  // Without the button, or outside the picture, the read-out stays.
  DragTo(picture, QPoint(400, 300), Qt::NoButton);
  // The picture is 480 pixels wide, so its columns are 0 to 479 and x = 480 is the first one
  // outside. The button is held here, which leaves the position as the only reason to ignore the
  // move.
  DragTo(picture, QPoint(480, 10), Qt::LeftButton);
  QCOMPARE(LabelText(window, "LabelPX"), QStringLiteral("0.25104"));
  QCOMPARE(LabelText(window, "LabelPY"), QStringLiteral("1.2514"));
  // Esc closes it.
  QTest::keyClick(&window, Qt::Key_Escape);
  QVERIFY(!window.isVisible());
}

// The window works in two stages. First the order is open and OK is enabled while Solve is not;
// accepting the order swaps them. A fresh window is in the first stage, with grids already laid
// out for order 2.
void AnalysisWindowsTest::rootsCalculatorOpensWithThreeCoefficients() {
  ScriptedUi ui;
  RootsCalculatorWindow window(ui);
  window.show();
  QCOMPARE(window.windowTitle(), QStringLiteral("Polinom roots calculation"));
  QCOMPARE(window.OrderBox()->text(), QStringLiteral("2"));
  QVERIFY(window.OkButton()->isEnabled());
  QVERIFY(window.OrderBox()->isEnabled());
  QVERIFY(!window.SolveButton()->isEnabled());
  // Column 0 holds the row captions in both grids. Coefficient Ck is therefore in column k + 1,
  // while root Xk, numbered from 1, is in column k.
  QCOMPARE(
      Headers(window.Coefficients()),
      (QStringList{QString(), QStringLiteral("C0"), QStringLiteral("C1"), QStringLiteral("C2")}));
  QCOMPARE(Cell(window.Coefficients(), 0, 0), QStringLiteral("Coeficents"));
  QCOMPARE(Headers(window.Roots()),
           (QStringList{QString(), QStringLiteral("X1"), QStringLiteral("X2")}));
  QCOMPARE(Cell(window.Roots(), 0, 0), QStringLiteral("Re"));
  QCOMPARE(Cell(window.Roots(), 1, 0), QStringLiteral("Im"));
}

void AnalysisWindowsTest::rootsCalculatorSolvesTheTypedPolynomial() {
  ScriptedUi ui;
  RootsCalculatorWindow window(ui);
  window.show();
  window.OrderBox()->setText(QStringLiteral("3"));
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  QVERIFY(!window.OkButton()->isEnabled());
  QVERIFY(!window.OrderBox()->isEnabled());
  QVERIFY(window.SolveButton()->isEnabled());
  // Order 3 needs four coefficients, C0 to C3, and the caption column makes five. Each new
  // coefficient starts as "1".
  QCOMPARE(window.Coefficients()->columnCount(), 5);
  QCOMPARE(Headers(window.Coefficients()).last(), QStringLiteral("C3"));
  for (int c = 1; c <= 4; ++c)
    QCOMPARE(Cell(window.Coefficients(), 0, c), QStringLiteral("1"));
  QCOMPARE(Headers(window.Roots()).last(), QStringLiteral("X3"));

  // (s - 1)(s - 2)(s - 3) = s^3 - 6 s^2 + 11 s - 6, typed from the constant term.
  const QStringList typed = {QStringLiteral("-6"), QStringLiteral("11"), QStringLiteral("-6"),
                             QStringLiteral("1")};
  // The constant term goes to column 1, so typed[c] belongs in column c + 1. Filling the grid from
  // the highest power would describe another polynomial.
  for (int c = 0; c < typed.size(); ++c)
    window.Coefficients()->item(0, c + 1)->setText(typed[c]);
  QTest::mouseClick(window.SolveButton(), Qt::LeftButton);
  QVERIFY(ui.Texts(ScriptedUi::Message::Kind::kError).empty());
  std::vector<double> roots;
  for (int c = 1; c <= 3; ++c) {
    roots.push_back(Cell(window.Roots(), 0, c).toDouble());
    QCOMPARE(Cell(window.Roots(), 1, c).toDouble(), 0.0);
  }
  // Sorting frees the check from the order in which the solver lists the roots. The vectors are
  // then compared exactly, so the cells must hold text that parses to precisely 1, 2 and 3.
  std::sort(roots.begin(), roots.end());
  QCOMPARE(roots, (std::vector<double>{1.0, 2.0, 3.0}));
  // Solved: the order can be changed again.
  QVERIFY(window.OkButton()->isEnabled());
  QVERIFY(window.OrderBox()->isEnabled());
  QVERIFY(!window.SolveButton()->isEnabled());
  // Solving returns the window to the first stage and locks the coefficients. OK has to be pressed
  // again before another Solve.
  QVERIFY(!window.Coefficients()->isEnabled());
}

void AnalysisWindowsTest::rootsCalculatorRejectsBadInputAndKeepsIt() {
  ScriptedUi ui;
  RootsCalculatorWindow window(ui);
  window.show();
  window.OrderBox()->setText(QStringLiteral("two"));
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  // Messages pile up in the ScriptedUi during the test, so back() picks the one caused by the
  // latest click.
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kError).back(),
           std::string(roots_calculator::kOrderMessage));
  QVERIFY(window.OkButton()->isEnabled());
  QCOMPARE(window.OrderBox()->text(), QStringLiteral("two"));

  window.OrderBox()->setText(QStringLiteral("1"));
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  // With order 1 the grid has C0 in column 1 and C1 in column 2, so this puts the bad text in the
  // constant term.
  window.Coefficients()->item(0, 1)->setText(QStringLiteral("4x"));
  QTest::mouseClick(window.SolveButton(), Qt::LeftButton);
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kError).back(),
           std::string("'4x' is not a valid floating point value"));
  // The typed coefficients stay to be mended.
  QVERIFY(window.SolveButton()->isEnabled());
  QCOMPARE(Cell(window.Coefficients(), 0, 1), QStringLiteral("4x"));
  window.Coefficients()->item(0, 1)->setText(QStringLiteral("4"));
  window.Coefficients()->item(0, 2)->setText(QStringLiteral("2"));
  QTest::mouseClick(window.SolveButton(), Qt::LeftButton);
  // The coefficients now stand for 4 + 2s = 0, whose only root is s = -2.
  QCOMPARE(Cell(window.Roots(), 0, 1).toDouble(), -2.0);

  // A constant has no root.
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  // The order box still reads 1, so OK opens the coefficients again. Setting C1 to 0 removes the s
  // term and leaves nothing to solve for.
  window.Coefficients()->item(0, 2)->setText(QStringLiteral("0"));
  QTest::mouseClick(window.SolveButton(), Qt::LeftButton);
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kError).back(), std::string("Not found roots"));
}

// Uses the window the program itself owns, to show that its messages reach the program's prompts
// and not just a ScriptedUi. Order 0 is refused with the same text as an order that is not a
// number.
void AnalysisWindowsTest::theProgramsRootsToolIsTheCalculator() {
  ProgramFixture f;
  RootsCalculatorWindow& tool = f.program->Windows().RootsTool();
  QCOMPARE(tool.objectName(), QStringLiteral("TFormRooter"));
  tool.show();
  tool.OrderBox()->setText(QStringLiteral("0"));
  QTest::mouseClick(tool.OkButton(), Qt::LeftButton);
  // Its messages are the program's error boxes.
  QVERIFY(!f.prompts->shown.isEmpty());
  QCOMPARE(f.prompts->shown.last().caption, QStringLiteral("Ошибка"));
  QCOMPARE(f.prompts->shown.last().text, QString::fromUtf8(roots_calculator::kOrderMessage));
  tool.hide();
}

void AnalysisWindowsTest::unwrappedPhaseIsShownBesideThePhase() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  QAction* item = viewer.MenuAction(QStringLiteral("UnwrappedPhase1"));
  QVERIFY(item != nullptr);
  QVERIFY(item->isCheckable());
  GraphRequest phase;
  phase.graphKind = kPhaseGraphKind;
  phase.slots = {PhaseOfThreeLags()};
  phase.slots[0].name = "Indicator";

  // Results are copied out and checked only after ShowGraphs. A failing QVERIFY inside the lambda
  // would leave just the lambda, before the Escape at its end is posted.
  bool enabled = false;
  CurveSlots checked;
  CurveSlots unchecked;
  ViewerScript script(viewer);
  script.Then([&] {
    enabled = item->isEnabled();
    item->setChecked(true);
    checked = viewer.Slots();
    item->setChecked(false);
    unchecked = viewer.Slots();
    item->setChecked(true);
    viewer.PostKey(viewer_key::kEscape);
  });
  viewer.ShowGraphs(phase);
  QVERIFY(enabled);
  // CurveSlots counts from 1 while the request's slots count from 0: At(1) is the phase that was
  // passed in as slots[0], and At(2) is the curve the menu item adds.
  QVERIFY(checked.Filled(2));
  QCOMPARE(checked.At(2).name, std::string("Unwrapped"));
  const Curve& continuous = checked.At(2);
  QCOMPARE(continuous.x.size(), phase.slots[0].x.size());
  // The continuous phase of 1/(s + 1)^3 is -3 atan w; the wrapped one beside it ends above 0.
  for (std::size_t k = 0; k < continuous.x.size(); ++k)
    QVERIFY(std::fabs(continuous.y[k] + 3.0 * std::atan(continuous.x[k])) < 1e-9);
  QVERIFY(checked.At(1).y.back() > 0.0);
  QVERIFY(!unchecked.Filled(2));

  // Another kind of graph has no phase to unwrap.
  GraphRequest nyquist;
  // The curve is the same phase as before and only the kind differs, so it must be the kind that
  // disables the item. Slot 2 stays empty even though the item is still checked.
  nyquist.graphKind = 3;
  nyquist.slots = {phase.slots[0]};
  CurveSlots other;
  script.Then([&] {
    enabled = item->isEnabled();
    other = viewer.Slots();
    viewer.PostKey(viewer_key::kEscape);
  });
  viewer.ShowGraphs(nyquist);
  QVERIFY(!enabled);
  QVERIFY(!other.Filled(2));

  // The item stays checked: the next phase graph comes with its continuous phase.
  CurveSlots next;
  script.Then([&] {
    next = viewer.Slots();
    viewer.PostKey(viewer_key::kEscape);
  });
  viewer.ShowGraphs(phase);
  QVERIFY(next.Filled(2));
  QCOMPARE(next.At(2).name, std::string("Unwrapped"));
  item->setChecked(false);
}

void AnalysisWindowsTest::godographsAndRootFieldsNameTheirAxes() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  const auto* axes = viewer.findChild<QLabel*>(QStringLiteral("AxisNamesLabel"));
  QVERIFY(axes != nullptr);
  Curve curve;
  // The same three points serve all the cases, since the title and the axis names depend on the
  // graph kind and not on the curve.
  curve.name = "Indicator";
  curve.x = {1.0, 0.0, -1.0};
  curve.y = {0.0, 1.0, 0.0};
  const struct {
    int kind;
    QString title;
    QString axes;
  } cases[] = {
      {13, QStringLiteral("Mikhailov's Godograph"),
       QStringLiteral("X: U(w) = Re Q(jw)    Y: V(w) = Im Q(jw)")},
      {14, QStringLiteral("Modified Popov godograph"),
       QStringLiteral("X: Re W(jw)    Y: w*Im W(jw)")},
      {12, QStringLiteral("Roots field"), QStringLiteral("X: Re s    Y: Im s")},
      {5, QStringLiteral("Amplitude frequency characteristic"), QString()},
  };
  // All the cases share one viewer and one label. Kind 5 comes after kinds that name their axes,
  // so its empty text also shows that the earlier names are cleared.
  for (const auto& c : cases) {
    GraphRequest request;
    request.graphKind = c.kind;
    request.slots = {curve};
    QString title;
    QString shown;
    ViewerScript script(viewer);
    script.Then([&] {
      title = viewer.Title().trimmed();
      shown = axes->text();
      viewer.PostKey(viewer_key::kEscape);
    });
    viewer.ShowGraphs(request);
    QCOMPARE(title, c.title);
    QCOMPARE(shown, c.axes);
  }
}

void AnalysisWindowsTest::analysisTextsStayThroughRedrawsUntilTheSchemeChanges() {
  ProgramFixture f;
  SchemeView& view = f.Main().View();
  view.SetZoom(SchemeView::kMinZoom);
  const QColor aqua = PaletteColour(13);
  // Fetches the image on each call, so it sees the surface as it is after the latest redraw or
  // zoom. QImage counts physical pixels, hence the scaling: at a device pixel ratio of 2, (1000,
  // 800) is read at (2000, 1600).
  const auto pixel = [&view](int x, int y) {
    const QImage& image = view.Surface().Image();
    const double r = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r));
  };
  // A roots list as the roots methods write it.
  view.FillPixels(250, 240, 1890, 990, 13);
  view.DrawText(250, 250, QStringLiteral("Re0 =-1.0E+0000"), 0);
  // The point (1000, 800) lies inside the filled rectangle and far from the text at its top left
  // corner, so it shows the plain fill colour.
  QCOMPARE(pixel(1000, 800), aqua);
  view.RedrawScheme();
  QCOMPARE(pixel(1000, 800), aqua);
  QVERIFY(view.HasAnalysisMarks());
  // Zooming away and back makes the view redraw at another scale; the marks must come back at the
  // first one.
  view.SetZoom(2.0);
  view.SetZoom(SchemeView::kMinZoom);
  QCOMPARE(pixel(1000, 800), aqua);
  // An edit changes the scheme: the list goes, the surface shows the scheme again.
  QVERIFY(f.Main().GetSession().scheme.PutCell(3, 3, 1));
  QVERIFY(!view.HasAnalysisMarks());
  QVERIFY(pixel(1000, 800) != aqua);
  // A further redraw must not bring the dropped list back.
  view.RedrawScheme();
  QVERIFY(pixel(1000, 800) != aqua);
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::AnalysisWindowsTest)
#include "analysis_windows_test.moc"
