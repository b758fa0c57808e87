/*
 * Checks the synthesis windows from the user's side: cells and order boxes are filled, buttons
 * pressed or their methods called directly, and the resulting cells, labels and window states read
 * back. Messages and graphs go to a ScriptedUi, which records them, so an error is checked by
 * counting or reading the recorded texts. Plant data travels from SystemParametersWindow to the
 * RegulatorsWindow it was built with, and one calculation there uses it up. The square functional
 * window instead alternates between laying the grids out and solving.
 */
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "app/synthesis/functional_formula_widget.h"
#include "app/synthesis/grid_cells.h"
#include "app/synthesis/regulators_window.h"
#include "app/synthesis/square_functional_window.h"
#include "app/synthesis/system_parameters_window.h"
#include "app/synthesis/tuning_table_window.h"
#include "core/synthesis/square_functional.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::app {
namespace {

// Core functions return std::string, while cells and labels hold QString; QCOMPARE needs the same
// type on both sides.
QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// Each test builds its own ScriptedUi and windows, so message counts start at zero and no test
// depends on the order of the slots. The ui is declared before the windows that take it, and so
// outlives them.
class SynthesisWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void systemParametersStartWithThreeCoefficientsOfOne();
  void enterInAnOrderBoxLaysTheGridOut();
  void nextHandsThePlantToTheRegulatorsAndOkFillsTheResults();
  void aCellThatIsNoNumberStopsNext();
  void okWithoutAPlantSaysSo();
  void squareFunctionalByCoefficients();
  void squareFunctionalByRoots();
  void squareFunctionalOrderAboveFiveGivesNoValues();
  void tuningTableShowsTheColumnsAndTheGraph();
  void formulaPictureIsDrawn();
};

// An order n gives n + 2 columns: the caption column, then C0 to Cn. The starting order 2
// therefore gives 4 columns, with C2 in column 3.
void SynthesisWindowsTest::systemParametersStartWithThreeCoefficientsOfOne() {
  ScriptedUi ui;
  RegulatorsWindow regulators(ui);
  SystemParametersWindow w(ui, regulators);
  w.show();
  QCOMPARE(w.windowTitle(), QStringLiteral("System Parameters"));
  QCOMPARE(w.Order(1).text(), QStringLiteral("2"));
  for (int n = 1; n <= 4; ++n) {
    QCOMPARE(w.Grid(n).columnCount(), 4);
    QCOMPARE(CellText(w.Grid(n), 0, 1), QStringLiteral("Coeficients"));
    QCOMPARE(CellText(w.Grid(n), 3, 0), QStringLiteral("C2"));
    QCOMPARE(CellText(w.Grid(n), 3, 1), QStringLiteral("1"));
  }
}

void SynthesisWindowsTest::enterInAnOrderBoxLaysTheGridOut() {
  ScriptedUi ui;
  RegulatorsWindow regulators(ui);
  SystemParametersWindow w(ui, regulators);
  w.show();
  w.Order(4).setText(QStringLiteral("5"));
  // Setting the text sends no key event, so Return is sent separately to have the grid laid out:
  // order 5 gives 5 + 2 = 7 columns, with C5 in the last.
  QTest::keyClick(&w.Order(4), Qt::Key_Return);
  QCOMPARE(w.Grid(4).columnCount(), 7);
  QCOMPARE(CellText(w.Grid(4), 6, 0), QStringLiteral("C5"));
  QCOMPARE(CellText(w.Grid(4), 6, 1), QStringLiteral("1"));
  // Return in an order box must not act as "Next >>" and close the window.
  QVERIFY(w.isVisible());
  // An order that is no number gives one error, and the grid keeps the 4 columns it had.
  w.Order(1).setText(QStringLiteral("x"));
  w.SetOrder(1);
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kError).size(), std::size_t{1});
  QCOMPARE(w.Grid(1).columnCount(), 4);
}

void SynthesisWindowsTest::nextHandsThePlantToTheRegulatorsAndOkFillsTheResults() {
  ScriptedUi ui;
  RegulatorsWindow regulators(ui);
  SystemParametersWindow w(ui, regulators);
  w.show();
  // N1 = 1 + 2 s (its C1 is what the rule divides by); the rest stays 1 + s + s^2.
  SetCell(w.Grid(2), 2, 1, QStringLiteral("2"));
  QTest::mouseClick(&w.Next(), Qt::LeftButton);
  QVERIFY(!w.isVisible());
  QVERIFY(regulators.isVisible());
  QVERIFY(regulators.HasPlant());
  // Laws 1 and 4 are the starting choice, one for each regulator, so OK can calculate without a
  // click on a law.
  QVERIFY(regulators.Law(1).isChecked());
  QVERIFY(regulators.Law(4).isChecked());
  QTest::mouseClick(&regulators.Ok(), Qt::LeftButton);
  // Results are texts with one decimal in the mantissa and a four-digit exponent; a change of that
  // format breaks these lines even when the values are right.
  QCOMPARE(regulators.Result(1).text(), QStringLiteral("k= 3.6E+0000"));
  QCOMPARE(regulators.Result(2).text(), QStringLiteral("ti= 0.0E+0000"));
  QCOMPARE(regulators.Result(4).text(), QStringLiteral("k= 6.4E+0000"));
  // The calculation uses the plant up, which is why the next OK ends in an information message
  // instead of results.
  QVERIFY(!regulators.HasPlant());
  // A second OK needs "Next >>" again.
  QTest::mouseClick(&regulators.Ok(), Qt::LeftButton);
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kInfo).size(), std::size_t{1});
  // PID for the inner regulator: k = 30 * 0.7 / 1.7 whatever the plant.
  w.show();
  // Sets the cell again, so that C1 of N1 is 2 whatever the grid holds after being hidden and
  // shown.
  SetCell(w.Grid(2), 2, 1, QStringLiteral("2"));
  w.GoNext();
  regulators.Law(6).setChecked(true);
  regulators.Calculate();
  // 30 * 0.7 / 1.7 is about 12.35, shown with one decimal as 1.2E+0001.
  QCOMPARE(regulators.Result(4).text(), Text("k= 1.2E+0001"));
}

void SynthesisWindowsTest::aCellThatIsNoNumberStopsNext() {
  ScriptedUi ui;
  RegulatorsWindow regulators(ui);
  SystemParametersWindow w(ui, regulators);
  w.show();
  SetCell(w.Grid(3), 1, 1, QStringLiteral("abc"));
  w.GoNext();
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kError),
           std::vector<std::string>{"'abc' is not a valid floating point value"});
  // After a bad cell nothing is handed over: the window stays open, the regulators have no plant,
  // and the cell keeps its text for the user to correct.
  QVERIFY(w.isVisible());
  QVERIFY(!regulators.HasPlant());
  QCOMPARE(CellText(w.Grid(3), 1, 1), QStringLiteral("abc"));
}

// The plant is set directly, without the parameters window. Coefficients run from C0 upwards, so
// the second polynomial, {1, 0}, is N1 = 1 + 0 s. Calculate must end in one error and leave the
// first result empty.
void SynthesisWindowsTest::okWithoutAPlantSaysSo() {
  ScriptedUi ui;
  RegulatorsWindow regulators(ui);
  // A plant whose N1 has no C1 cannot be tuned: said, not divided by.
  regulators.SetPlant(
      {MakePolynom({1}), MakePolynom({1, 0}), MakePolynom({1}), MakePolynom({1, 1, 1})});
  regulators.Calculate();
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kError).size(), std::size_t{1});
  QVERIFY(regulators.Result(1).text().isEmpty());
}

void SynthesisWindowsTest::squareFunctionalByCoefficients() {
  ScriptedUi ui;
  SquareFunctionalWindow w(ui);
  w.show();
  QCOMPARE(w.windowTitle(), QStringLiteral("Square Functional Calculation"));
  QVERIFY(w.ByRoots().isChecked());
  // OK and Solve are enabled in turn: OK lays the grids out, Solve calculates from them and gives
  // the turn back to OK.
  QVERIFY(w.Ok().isEnabled());
  QVERIFY(!w.Solve().isEnabled());
  QCOMPARE(w.OrderBox().text(), QStringLiteral("3"));
  QCOMPARE(CellText(w.Input(), 0, 1), QStringLiteral("Re"));
  QCOMPARE(CellText(w.Result(), 1, 0), QStringLiteral("T0"));
  w.ByCoefficients().setChecked(true);
  w.OrderBox().setText(QStringLiteral("2"));
  QTest::mouseClick(&w.Ok(), Qt::LeftButton);
  // By coefficients the input has order + 2 columns, as C0 is entered too; the result has order +
  // 1, with Ti in column i.
  QCOMPARE(w.Input().columnCount(), 4);
  QCOMPARE(CellText(w.Input(), 3, 0), QStringLiteral("C2"));
  QCOMPARE(w.Result().columnCount(), 3);
  QCOMPARE(CellText(w.Result(), 2, 0), QStringLiteral("T2"));
  QVERIFY(!w.Ok().isEnabled());
  QVERIFY(w.Solve().isEnabled());
  // The order is locked while values are entered, since the grids are already laid out for it.
  QVERIFY(!w.OrderBox().isEnabled());
  // 2 + 6 s + 4 s^2: a1 = 3, a2 = 2 -> T1^2 = 9 - 4, T2^2 = 4.
  SetCell(w.Input(), 1, 1, QStringLiteral("2"));
  SetCell(w.Input(), 2, 1, QStringLiteral("6"));
  SetCell(w.Input(), 3, 1, QStringLiteral("4"));
  QTest::mouseClick(&w.Solve(), Qt::LeftButton);
  // Dividing by C0 turns 2, 6, 4 into 1, 3, 2, so column 1 holds 3^2 - 2 * 2 = 5 and column 2
  // holds 2^2 = 4. The expected texts come from SquareFunctionalTexts itself, so this checks the
  // values and their places, not the number format.
  QCOMPARE(CellText(w.Result(), 1, 1), Text(SquareFunctionalTexts({5.0L})[0]));
  QCOMPARE(CellText(w.Result(), 2, 1), Text(SquareFunctionalTexts({4.0L})[0]));
  QVERIFY(w.Ok().isEnabled());
  QVERIFY(!w.Solve().isEnabled());
}

void SynthesisWindowsTest::squareFunctionalByRoots() {
  ScriptedUi ui;
  SquareFunctionalWindow w(ui);
  w.show();
  w.OrderBox().setText(QStringLiteral("2"));
  w.Prepare();
  // By roots, the starting choice, there is no C0 column: order 2 gives the caption column, X1 and
  // X2.
  QCOMPARE(w.Input().columnCount(), 3);
  QCOMPARE(CellText(w.Input(), 2, 0), QStringLiteral("X2"));
  // -1 +- j: s^2 + 2 s + 2, a1 = 1, a2 = 0.5 -> T2^2 = 0.25.
  for (int i = 1; i <= 2; ++i) {
    // Root i stands in column i, with its real part in row 1 and its imaginary part in row 2.
    SetCell(w.Input(), i, 1, QStringLiteral("-1"));
    SetCell(w.Input(), i, 2, i == 1 ? QStringLiteral("1") : QStringLiteral("-1"));
  }
  w.Calculate();
  QCOMPARE(CellText(w.Result(), 2, 1), Text(SquareFunctionalTexts({0.25L})[0]));
  // A cell that is no number is said and the entry stays open.
  w.Prepare();
  SetCell(w.Input(), 1, 2, QStringLiteral("j"));
  w.Calculate();
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kError).size(), std::size_t{1});
  QVERIFY(w.Solve().isEnabled());
}

// Order 6 is refused as early as Prepare: one information message, and the buttons stay as they
// were, so another order can be entered.
void SynthesisWindowsTest::squareFunctionalOrderAboveFiveGivesNoValues() {
  ScriptedUi ui;
  SquareFunctionalWindow w(ui);
  w.show();
  w.OrderBox().setText(QStringLiteral("6"));
  w.Prepare();
  QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kInfo).size(), std::size_t{1});
  QVERIFY(w.Ok().isEnabled());
  QVERIFY(!w.Solve().isEnabled());
}

void SynthesisWindowsTest::tuningTableShowsTheColumnsAndTheGraph() {
  ScriptedUi ui;
  TuningTableWindow w(ui);
  QCOMPARE(w.windowTitle(), QStringLiteral("Синтез регулятора"));
  TuningTable table;
  for (int k = 1; k <= 10; ++k) {
    // Kr / Ti is 1 at Ti = 1, 3 / 2 = 1.5 at Ti = 2 and 3.3 / 3 = 1.1 at Ti = 3, then keeps
    // falling to 4 / 10 = 0.4. The steepest point is thus the second column, neither the first nor
    // the one with the largest Kr.
    const long double kr = k == 1 ? 1.0L : k == 2 ? 3.0L : 3.0L + 0.1L * k;
    table.columns.push_back({static_cast<long double>(k), kr, std::to_string(k), "kr"});
  }
  w.ShowTable(table);
  QVERIFY(w.isVisible());
  // Ten table columns and the caption column.
  QCOMPARE(w.Grid().columnCount(), 11);
  QCOMPARE(CellText(w.Grid(), 0, 1), QStringLiteral("     Ti"));
  QCOMPARE(CellText(w.Grid(), 0, 2), QStringLiteral("     Kr"));
  QCOMPARE(CellText(w.Grid(), 10, 0), QStringLiteral("10"));
  QCOMPARE(CellText(w.Grid(), 10, 1), QStringLiteral("10"));
  QTest::mouseClick(&w.GraphButton(), Qt::LeftButton);
  QVERIFY(!w.isVisible());
  QCOMPARE(ui.Graphs().size(), std::size_t{1});
  QCOMPARE(ui.Graphs()[0].slots.size(), std::size_t{2});
  // The steepest line from the origin goes through (2, 3).
  QCOMPARE(ui.MethodText(MethodArea::kResult).at(2), std::string("Ti=2"));
}

void SynthesisWindowsTest::formulaPictureIsDrawn() {
  QImage image(FunctionalFormulaWidget::PictureSize(), QImage::Format_RGB32);
  // A new QImage has undefined pixels; without the fill the dark count would mean nothing.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    FunctionalFormulaWidget::Paint(painter, QPoint(0, 0));
  }
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  // The threshold asks for a whole formula's worth of ink, not a stray line.
  QVERIFY(dark > 500);
  // The integral sign sits left of the functional's line.
  bool sign = false;
  // These bounds are picture coordinates and hold for painting at (0, 0); moving the sign in the
  // layout means moving them too.
  for (int y = 134; y < 160 && !sign; ++y) {
    for (int x = 14; x < 26 && !sign; ++x)
      sign = qGray(image.pixel(x, y)) < 128;
  }
  QVERIFY(sign);
}

}  // namespace zarvex::app

// The windows are widgets and need the application object this macro creates. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(zarvex::app::SynthesisWindowsTest)
#include "synthesis_windows_test.moc"
