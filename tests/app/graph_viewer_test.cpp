/*
 * Tests the graph viewer inside the running program: first the whole way from a scheme file
 * through solving to a recorded curve, its points file and its PDF, then single features on curves
 * built here. Every test makes its own ProgramFixture, so nothing carries over between them.
 * Opening the viewer blocks until its key loop ends, so the keys and checks are queued in a
 * ViewerScript beforehand; its steps copy what they need into locals, which are checked after the
 * call returns.
 */
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/main/window_set.h"
#include "app/port/qt_ui.h"
#include "app/viewer/arithmetic_panel.h"
#include "app/viewer/graph_viewer_window.h"
#include "app/viewer/points_table_window.h"
#include "core/blocks/block.h"
#include "core/graphs/points_file.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

using testing::ProgramFixture;
using testing::PutLagChain;
using testing::Viewer;
using testing::ViewerScript;

namespace {

std::filesystem::path P(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

// The fixture is given the path when it is built, so the file has to be written before that.
void WriteChain(const QString& path, bool broken = false) {
  Scheme scheme;
  PutLagChain(scheme, broken);
  WriteScheme(scheme, P(path));
}

// The time dialog answered with a step of 0.01 and a time of 1.
void AnswerTimes(ProgramFixture& f) {
  // The replaced hook fills the request and returns true at once, as if the dialog had been
  // accepted. It has to be in place before Solve1, and the values give a run of 1 / 0.01 = 100
  // steps.
  f.Main().Ui().MutableWindows().askParameters = [](ParameterRequest& request) {
    request.Row(1).value = 0.01L;
    request.Row(2).value = 1.0L;
    return true;
  };
}

Curve Line(std::string name, std::vector<double> x, std::vector<double> y) {
  return Curve{std::move(name), std::move(x), std::move(y)};
}

}  // namespace

class GraphViewerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aWholeCycleRunsSolvesTracesSavesAndPrints();
  void aBrokenSchemeGoesBackToEditWithItsErrorCells();
  void arithmeticCombinesTwoCurvesIntoTheHighestFreeSlot();
  void deletingTheOnlyCurveLeavesABlackPictureAndPgDnIsReturned();
  void closingTheWindowEndsTheLoopAsEsc();
  void everyOutputCarriesTheScaleCaptionsAndTitle();
  void trueValuesOnTheAxesReplaceTheScaleFactorsEverywhere();
  void aRequestInsideAnotherEndsCleanly();
};

QString Metrics(const GraphViewerWindow& viewer) {
  return viewer.findChild<QLabel*>(QStringLiteral("ResponseMetricsLabel"))->text();
}

void GraphViewerTest::aWholeCycleRunsSolvesTracesSavesAndPrints() {
  QTemporaryDir dir;
  const QString scheme = dir.filePath(QStringLiteral("chain.shm"));
  WriteChain(scheme);
  ProgramFixture f({scheme});
  AnswerTimes(f);
  Session& session = f.Main().GetSession();
  QCOMPARE(session.scheme.BlockCount(), 3);

  f.Trigger("Run2");
  QCOMPARE(f.Mode(), QStringLiteral("Run"));
  f.Trigger("Solve1");
  // 100 backward-difference steps of the first-order lag T = 1 with D = 0.01: 1 - 1.01^-100.
  const double expected = 1.0 - std::pow(1.01, -100.0);
  // A backward step with D = 0.01 divides the distance to the final value 1 by 1.01. After 100
  // steps that distance is 1.01^-100, about 0.3697, so the output is about 0.6303 and not the
  // 0.632 of the exact curve.
  QVERIFY(std::fabs(session.scheme.BlockWithAnchor(6, 2)->output.Value() - expected) < 1e-9);
  QVERIFY(f.StatusText().isEmpty());

  GraphViewerWindow& viewer = Viewer(f);
  const QString pnt = dir.filePath(QStringLiteral("lag.pnt"));
  const QString pdf = dir.filePath(QStringLiteral("lag.pdf"));
  Curve shown;
  std::vector<int> traced;
  ViewerScript script(viewer);
  script
      .Then([&] {
        QVERIFY(viewer.isVisible());
        QVERIFY(viewer.Slots().Filled(1));
        // The curve is copied, because the checks on it come after the viewer has closed.
        shown = viewer.Slots().At(1);
        QVERIFY(viewer.Picture().drawn);
        QVERIFY(viewer.ScreenImage().save(dir.filePath(QStringLiteral("viewer.png"))));
        QVERIFY(Metrics(viewer).isEmpty());
        viewer.PostKey(viewer_key::kUp);  // the trace starts at the slot's cursor, point 1
      })
      .Then([&] {
        // Tracing a time curve shows its step-response figures; the lag rises without overshoot.
        QVERIFY2(Metrics(viewer).startsWith(QStringLiteral("Steady 0.6")),
                 qPrintable(Metrics(viewer)));
        QVERIFY2(Metrics(viewer).contains(QStringLiteral("Overshoot 0 %  Rise ")),
                 qPrintable(Metrics(viewer)));
        traced.push_back(*viewer.TraceIndex());
        viewer.PostKey(viewer_key::kUp);
      })
      .Then([&] {
        traced.push_back(*viewer.TraceIndex());
        viewer.PostKey(viewer_key::kTab);
      })
      .Then([&] {
        traced.push_back(*viewer.TraceIndex());
        QVERIFY(viewer.ScreenImage().save(dir.filePath(QStringLiteral("viewer_trace.png"))));
        viewer.PostKey(viewer_key::kEscape);  // ends the trace, not the viewer
      })
      .Then([&] {
        QVERIFY(!viewer.Tracing());
        QVERIFY(Metrics(viewer).isEmpty());
        f.dialogs->answers.enqueue(pnt);
        viewer.PostKey(viewer_key::kEnter);  // a filled slot: Enter saves it
      })
      .Then([&] {
        QVERIFY(viewer.PrintToPdf(pdf));
        viewer.PostKey(viewer_key::kEscape);
      });
  session.scheme.cursor = {11, 3};  // inside the observer
  // Enter on the observer opens the viewer and does not return until the last step's Esc has
  // closed it, which is why the steps were queued first.
  f.Main().PressEnter();
  QVERIFY(script.Done());
  QVERIFY(!viewer.isVisible());
  QCOMPARE(f.Mode(), QStringLiteral("Run"));

  // The recorded curve reached the viewer: one point per step of the run (N = T / D = 100), at
  // times i * D, the last holding the lag's output after all 100 steps.
  QCOMPARE(shown.Size(), std::size_t{100});
  // The times run from 0 to 99 * 0.01, so the last is 0.99 and not 1, although the value beside it
  // is the output after step 100.
  QVERIFY(std::fabs(shown.x.back() - 0.99) < 1e-9);
  QVERIFY(std::fabs(shown.y.back() - expected) < 1e-6);
  // Up starts the trace at point 1; Up steps to 2; Tab jumps a tenth of the curve ahead.
  const int tenth = static_cast<int>(std::nearbyint(static_cast<double>(shown.Size()) * 0.1));
  // A tenth of 100 points is 10, so Tab goes from 2 to 12 and the trace is 1, 2, 12.
  QCOMPARE(traced, (std::vector<int>{1, 2, 2 + tenth}));

  const PointsReadResult read = ReadPointsFile(P(pnt));
  QCOMPARE(read.outcome, PointsReadResult::Outcome::kLoaded);
  QCOMPARE(read.curve.name, std::string("LAG"));
  QCOMPARE(read.curve.Size(), shown.Size());
  QVERIFY(std::fabs(read.curve.y.back() - shown.y.back()) < 1e-12);
  QCOMPARE(viewer.PointsFileName(), pnt);

  QVERIFY(QFileInfo(pdf).size() > 0);
  QFile pdfFile(pdf);
  QVERIFY(pdfFile.open(QIODevice::ReadOnly));
  // A PDF file begins with the signature %PDF-, so this tells a real document from a file that is
  // merely not empty.
  QVERIFY(pdfFile.read(5) == "%PDF-");
}

void GraphViewerTest::aBrokenSchemeGoesBackToEditWithItsErrorCells() {
  QTemporaryDir dir;
  const QString scheme = dir.filePath(QStringLiteral("broken.shm"));
  WriteChain(scheme, true);
  ProgramFixture f({scheme});
  // No viewer opens here, so no script is needed: the program is back in Edit when this call
  // returns, with error cells marked and no plan to solve.
  f.Trigger("Run2");
  QCOMPARE(f.Mode(), QStringLiteral("Edit"));
  QVERIFY(!f.Main().GetSession().scheme.errorCells.empty());
  QVERIFY(!f.Main().GetSession().plan.has_value());
  bool errorShown = false;
  for (const auto& shown : f.prompts->shown)
    errorShown = errorShown || shown.text.contains(QStringLiteral("Ошибка в схеме"));
  QVERIFY(errorShown);
}

void GraphViewerTest::arithmeticCombinesTwoCurvesIntoTheHighestFreeSlot() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Line("a", {0, 1, 2}, {1, 2, 3}), Line("b", {0, 1, 2}, {10, 20, 30})};
  CurveSlots after;
  ViewerScript script(viewer);
  script
      .Then([&] {
        // Choose sets first slot, operation and second slot, and the signal then starts the
        // calculation, so the order matters. Slot 2 less slot 1 gives 10 - 1, 20 - 2 and 30 - 3,
        // that is 9, 18 and 27, named "2-1".
        viewer.Arithmetic().Choose(2, CurveOperation::kSubtract, 1);
        Q_EMIT viewer.Arithmetic().solveRequested();
      })
      .Then([&] {
        after = viewer.Slots();
        viewer.PostKey(viewer_key::kEscape);
      });
  QCOMPARE(viewer.ShowGraphs(request), key::kEscape);
  QVERIFY(after.Filled(5));
  QCOMPARE(after.At(5).name, std::string("2-1"));
  QCOMPARE(after.At(5).y, (std::vector<double>{9, 18, 27}));
  QCOMPARE(viewer.SlotButton(5)->text(), QStringLiteral("2-1"));
}

void GraphViewerTest::deletingTheOnlyCurveLeavesABlackPictureAndPgDnIsReturned() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Line("only", {0, 1}, {0, 1})};
  bool drawnAfterDelete = true;
  QString buttonText;
  ViewerScript script(viewer);
  script.Then([&] { viewer.PostKey(viewer_key::kDelete); }).Then([&] {
    drawnAfterDelete = viewer.Picture().drawn;
    buttonText = viewer.SlotButton(1)->text();
    viewer.PostKey(viewer_key::kPageDown);
  });
  QCOMPARE(viewer.ShowGraphs(request), key::kPageDown);
  QVERIFY(!drawnAfterDelete);
  QCOMPARE(buttonText, QStringLiteral("Пусто"));
}

void GraphViewerTest::closingTheWindowEndsTheLoopAsEsc() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Line("only", {0, 1}, {0, 1})};
  ViewerScript script(viewer);
  // No key is posted here: closing the window must end the loop by itself, or ShowGraphs would
  // wait on with no window to take a key.
  script.Then([&] { viewer.close(); });
  QCOMPARE(viewer.ShowGraphs(request), key::kEscape);
  QVERIFY(!viewer.isVisible());
}

}  // namespace zarvex::app

namespace zarvex::app {

// A signal from 0 to 0.8 is drawn against ticks of 0.1: without "Y * 0.1" beside it a page
// reads 0 to 8.
void GraphViewerTest::everyOutputCarriesTheScaleCaptionsAndTitle() {
  QTemporaryDir dir;
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Line("signal", {0, 1, 2}, {0, 0.4, 0.8})};
  QString yScale;
  QString title;
  QSize canvas;
  QImage png;
  QImage print;
  QByteArray svg;
  ViewerScript script(viewer);
  script.Then([&] {
    yScale = viewer.findChild<QLabel*>(QStringLiteral("YScaleLabel"))->text();
    title = viewer.Captions().title;
    // The screen picture has no caption bands, so its size is the base for the PNG and the printed
    // page, which each add two.
    canvas = viewer.ScreenImage().size();
    const QString pngPath = dir.filePath(QStringLiteral("graph.png"));
    const QString svgPath = dir.filePath(QStringLiteral("graph.svg"));
    QVERIFY(viewer.ExportPng(pngPath));
    QVERIFY(viewer.ExportSvg(svgPath));
    png = QImage(pngPath);
    QFile file(svgPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    svg = file.readAll();
    print = viewer.PrintImage();
    viewer.PostKey(viewer_key::kEscape);
  });
  QCOMPARE(viewer.ShowGraphs(request), key::kEscape);
  QVERIFY(script.Done());
  QVERIFY(yScale.contains(QStringLiteral("Y * ")));
  QVERIFY(!title.isEmpty());

  // The SVG holds the captions as text.
  const QString svgText = QString::fromUtf8(svg);
  // SVG is XML, where characters such as & and < are written as entities, so the captions are
  // escaped the same way before the search.
  QVERIFY2(svgText.contains(yScale.toHtmlEscaped()), qPrintable(yScale));
  QVERIFY(svgText.contains(title.toHtmlEscaped()));

  // The PNG and the printed page have a band above and below the picture, each holding text.
  const auto inked = [](const QImage& image, int top, QRgb ground) {
    int count = 0;
    for (int y = top; y < top + kCaptionBand; ++y)
      for (int x = 0; x < image.width(); ++x)
        count += (image.pixel(x, y) & 0x00ffffffU) != (ground & 0x00ffffffU) ? 1 : 0;
    return count;
  };
  QCOMPARE(png.size(), canvas + QSize(0, 2 * kCaptionBand));
  // The ground differs: the PNG keeps the viewer's black, the printed page is white. The lower
  // band starts at one band plus the picture's height.
  QVERIFY(inked(png, 0, qRgb(0, 0, 0)) > 0);
  QVERIFY(inked(png, canvas.height() + kCaptionBand, qRgb(0, 0, 0)) > 0);
  QCOMPARE(print.size(), canvas + QSize(0, 2 * kCaptionBand));
  QVERIFY(inked(print, 0, qRgb(255, 255, 255)) > 0);
  QVERIFY(inked(print, canvas.height() + kCaptionBand, qRgb(255, 255, 255)) > 0);
}

// The same signal from 0 to 0.8 with "True values on axes": the ticks read 0.1 .. 0.8 and
// the captions no longer speak of a factor, on the screen and in an exported picture.
void GraphViewerTest::trueValuesOnTheAxesReplaceTheScaleFactorsEverywhere() {
  QTemporaryDir dir;
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest request;
  request.slots = {Line("signal", {0, 1, 2}, {0, 0.4, 0.8})};
  QAction* option = viewer.MenuAction(QStringLiteral("TrueAxisValues1"));
  QVERIFY(option != nullptr);
  QVERIFY(!option->isChecked());
  const auto yScale = [&] {
    return viewer.findChild<QLabel*>(QStringLiteral("YScaleLabel"))->text();
  };
  QString before;
  QString during;
  QString after;
  QString svgText;
  ViewerScript script(viewer);
  script.Then([&] {
    before = yScale();
    // Checking the action updates the caption before setChecked returns, so it can be read on the
    // next line. The export has to happen before the option is cleared again below.
    option->setChecked(true);
    during = yScale();
    const QString svgPath = dir.filePath(QStringLiteral("graph.svg"));
    QVERIFY(viewer.ExportSvg(svgPath));
    QFile file(svgPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    svgText = QString::fromUtf8(file.readAll());
    option->setChecked(false);
    after = yScale();
    viewer.PostKey(viewer_key::kEscape);
  });
  QCOMPARE(viewer.ShowGraphs(request), key::kEscape);
  QVERIFY(script.Done());
  QVERIFY(before.endsWith(QStringLiteral("Y * 0.100000")));
  QVERIFY(during.isEmpty());
  QCOMPARE(after, before);
  // The angle brackets tie each number to the whole text of an SVG element; a bare 0.1 would also
  // be found inside 0.100000.
  for (const char* tick : {">0.1<", ">0.8<", ">2<"})
    QVERIFY2(svgText.contains(QLatin1String(tick)), tick);
  QVERIFY(!svgText.contains(QStringLiteral("Y * ")));
}

// A second request can reach the viewer while the first waits (a double click on another
// observer). Each ends with its own key and the first then reads keys again; a close inside the
// second ends both. Before, the first waited for ever.
void GraphViewerTest::aRequestInsideAnotherEndsCleanly() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphRequest outer;
  outer.slots = {Line("outer", {0, 1}, {0, 1})};
  GraphRequest inner;
  inner.slots = {Line("inner", {0, 1}, {1, 0})};

  int innerKey = -1;
  ViewerScript keys(viewer);
  // The first step runs inside the outer loop and blocks in the inner one. The second step's Esc
  // ends the inner call and sets innerKey, and the third goes to the outer loop, which must be
  // reading keys again.
  keys.Then([&] { innerKey = viewer.ShowGraphs(inner); })
      .Then([&] { viewer.PostKey(viewer_key::kEscape); })
      .Then([&] { viewer.PostKey(viewer_key::kEscape); });
  QCOMPARE(viewer.ShowGraphs(outer), key::kEscape);
  QCOMPARE(innerKey, key::kEscape);
  QVERIFY(keys.Done());
  QVERIFY(!viewer.Running());

  ViewerScript close(viewer);
  // Here no third step follows: the close inside the inner request has to end the outer call too,
  // or the next line would not return.
  close.Then([&] { innerKey = viewer.ShowGraphs(inner); }).Then([&] { viewer.close(); });
  viewer.ShowGraphs(outer);
  QCOMPARE(innerKey, key::kEscape);
  QVERIFY(close.Done());
  QVERIFY(!viewer.Running());
  QVERIFY(!viewer.isVisible());
}

}  // namespace zarvex::app

// QTEST_MAIN supplies main() and the application object that widgets need. The moc file is
// included because the Q_OBJECT class is declared in this source file and its meta-object code
// needs that declaration.
QTEST_MAIN(zarvex::app::GraphViewerTest)
#include "graph_viewer_test.moc"
