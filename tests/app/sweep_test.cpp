// "Sweep…" of the parameter dialog: the range dialog, the runs with their progress window and the
// family of curves in the viewer's slot beyond the five.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/dialogs/parameter_dialog_window.h"
#include "app/dialogs/sweep_range_dialog.h"
#include "app/main/parameters_wiring.h"
#include "app/main/sweep_wiring.h"
#include "app/main/window_set.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// Rows are numbered from 1. Both values are 1 and neither row is marked, so a dialog filled from
// this starts with Sweep disabled.
ParameterRequest TwoRows() {
  ParameterRequest request;
  request.count = 2;
  request.Row(1) = {"K", Real6(1.0L), 0};
  request.Row(2) = {"T", Real6(1.0L), 0};
  return request;
}

// The lag chain of the program fixture, in "Run", with the cursor on the aperiodic link K/(Ts+1).
struct LagProgram {
  // Declared before the fixture and so destroyed after it: the program is gone before its folder
  // is removed.
  QTemporaryDir dir;
  std::unique_ptr<FolderFixture> f;

  LagProgram() {
    Scheme scheme;
    PutLagChain(scheme);
    const QString path = dir.filePath(QStringLiteral("lag.shm"));
    // A Scheme can be neither copied nor moved, so the chain reaches the session through a file:
    // written here and read below into the session's own scheme.
    WriteScheme(scheme, path.toStdString());
    f = std::make_unique<FolderFixture>(
        FoldersIn(dir.filePath(QStringLiteral("home")).toStdString()));
    f->program->Main().GetSession().scheme.fileName = path.toStdString();
    ReadScheme(f->Main().GetSession().scheme, path.toStdString());
    // The fixture is built without activating its window, so Run is entered through the action and
    // not by a shortcut.
    f->Trigger("Run2");
    // Not the anchor but a cell inside the block anchored at (6, 2).
    f->Main().GetSession().scheme.cursor = {7, 3};
  }
  [[nodiscard]] SweepWiring& Sweep() const { return f->Features().Sweep(); }
  [[nodiscard]] int LinkNumber() const {
    return f->Main().GetSession().scheme.BlockWithAnchor(6, 2)->number;
  }
};

// Calls `step` as soon as `ready` holds, looking every few milliseconds (modal windows open
// inside the code under test).
void When(std::function<bool()> ready, std::function<void()> step) {
  // The timer outlives this call and has no parent; it frees itself once its step is due. If
  // `ready` never holds, it keeps polling.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout,
                   [timer, ready = std::move(ready), step = std::move(step)] {
                     if (!ready()) return;
                     // Stopped before the step, which may open a window with an event loop of its
                     // own where the timer would fire again.
                     timer->stop();
                     // Deletion is deferred because the step about to run is stored in this
                     // timer's connection.
                     timer->deleteLater();
                     step();
                   });
  timer->start();
}

}  // namespace

class SweepTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sweepIsOfferedForExactlyOneMarkedParameter();
  void theRangeDialogKeepsABadRangeOpenWithItsReason();
  void aGainSweepFillsTheFamilySlotWithCurvesEndingAtEachGain();
  void sweepFromTheParameterDialogRunsAndShowsTheFamily();
  void aCancelledSweepLeavesTheViewerAsItWas();
};

void SweepTest::sweepIsOfferedForExactlyOneMarkedParameter() {
  ParameterDialogWindow dialog;
  dialog.OfferSweep(true);
  dialog.Fill(TwoRows());
  QPushButton* sweep = dialog.SweepButton();
  QVERIFY(!sweep->isHidden());
  QCOMPARE(sweep->text(), QStringLiteral("Sweep…"));
  // The button follows the number of marks: none disables it, one enables it, two disable it, and
  // clearing either mark enables it again.
  QVERIFY(!sweep->isEnabled());
  dialog.Mark(1)->setChecked(true);
  QVERIFY(sweep->isEnabled());
  dialog.Mark(2)->setChecked(true);
  QVERIFY(!sweep->isEnabled());
  dialog.Mark(1)->setChecked(false);
  QVERIFY(sweep->isEnabled());
  // Edited before the click, to show that leaving through Sweep keeps what was typed: Read below
  // returns 2.5.
  dialog.Field(2)->setText(QStringLiteral("2.5"));
  sweep->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.SweepRow(), 2);
  ParameterRequest request = TwoRows();
  dialog.Read(request);
  QCOMPARE(request.Row(2).value.Value(), 2.5);

  // Not offered: the button is hidden, and a refill forgets the row.
  dialog.OfferSweep(false);
  dialog.Fill(TwoRows());
  QVERIFY(dialog.SweepButton()->isHidden());
  QCOMPARE(dialog.SweepRow(), 0);
}

void SweepTest::theRangeDialogKeepsABadRangeOpenWithItsReason() {
  SweepRangeDialog dialog;
  // The range proposed runs from the current value to twice that value in five points: 2.0 gives
  // 2.0 to 4.0.
  dialog.Fill(QStringLiteral("K (block 2)"), 2.0);
  QCOMPARE(dialog.From()->text(), QStringLiteral("2.0"));
  QCOMPARE(dialog.To()->text(), QStringLiteral("4.0"));
  QCOMPARE(dialog.Count()->text(), QStringLiteral("5"));
  std::optional<SweepChoice> choice = dialog.Choice();
  QVERIFY(choice.has_value());
  QCOMPARE(choice->range.from, 2.0);
  QCOMPARE(choice->range.to, 4.0);
  QCOMPARE(choice->range.count, 5);

  // TO keeps its 4.0 in each case; only FROM, COUNT and the scale change. The reason has to
  // contain the given text, not equal it.
  const struct {
    const char* from;
    const char* count;
    bool log;
    const char* reason;
  } cases[] = {
      {"x", "5", false, "FROM is not a number"},
      {"1", "0", false, "COUNT must be at least 1"},
      {"1", "2.5", false, "COUNT is not a whole number"},
      {"-1", "5", true, "above 0"},
  };
  for (const auto& c : cases) {
    dialog.From()->setText(QString::fromLatin1(c.from));
    dialog.Count()->setText(QString::fromLatin1(c.count));
    dialog.Logarithmic()->setChecked(c.log);
    // Reset before each case: an accept() that went through would set Accepted, so Rejected
    // afterwards means the dialog refused the range.
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY2(dialog.Reason()->text().contains(QString::fromLatin1(c.reason)),
             qPrintable(dialog.Reason()->text()));
  }
}

// K/(Ts + 1) with T = 1 after a unit step, 10 s by 0.01: each curve ends at its K within the
// tail e^-10 and the step's error, 1e-3 of K.
void SweepTest::aGainSweepFillsTheFamilySlotWithCurvesEndingAtEachGain() {
  LagProgram p;
  GraphViewerWindow& viewer = Viewer(*p.f);
  // The script is ready before Run is called, since Run does not return while the viewer waits for
  // a key.
  ViewerScript script(viewer);
  script.Then([&] {
    const CurveFamily& family = viewer.Family();
    QCOMPARE(family.values, (std::vector<double>{1, 2, 3}));
    QCOMPARE(family.curves.size(), std::size_t{3});
    for (std::size_t i = 0; i < 3; ++i) {
      const double k = family.values[i];
      // The tolerance grows with the gain: for K = 3 it is 0.003, while the tail 3e^-10 is only
      // about 0.00014.
      QVERIFY(std::fabs(family.curves[i].y.back() - k) < 1e-3 * k);
    }
    // Drawn with no slot filled, beyond the five; from blue to red.
    QVERIFY(viewer.Picture().drawn);
    for (int slot = 1; slot <= CurveSlots::kCount; ++slot)
      QVERIFY(!viewer.Slots().Filled(slot));
    QCOMPARE(viewer.FamilyCurves().size(), std::size_t{3});
    QCOMPARE(viewer.FamilyCurves().front().colour, FamilyColourAt(0, 3));
    QCOMPARE(viewer.FamilyCurves().back().colour, FamilyColourAt(2, 3));
    QVERIFY(viewer.FamilyCurves().front().colour.blue > viewer.FamilyCurves().front().colour.red);
    QVERIFY(viewer.FamilyCurves().back().colour.red > viewer.FamilyCurves().back().colour.blue);
    QVERIFY(viewer.FamilyButton()->isChecked());
    QVERIFY(viewer.FamilyButton()->text().contains(QStringLiteral("K (block")));
    // The legend's colour of the last value is on the screen.
    const FamilyColour red = FamilyColourAt(2, 3);
    // One pixel of exactly this colour is enough, so the check depends on neither the place nor
    // the size of the legend.
    const auto holdsRed = [&](const QImage& image) {
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixelColor(x, y) == QColor(red.red, red.green, red.blue)) return true;
      return false;
    };
    QVERIFY(holdsRed(viewer.ScreenImage()));
    // Paper takes no colours: on the printed picture and on the page painted for the printer
    // every point of the family's curves is black, under the title's band.
    const auto carriesFamily = [&](const QImage& image) {
      // The points are in the coordinates of the picture without its title, so y is moved down by
      // the height of the band.
      for (const FamilyDrawing& curve : viewer.FamilyCurves())
        for (const GraphPoint& point : curve.points)
          if (image.pixelColor(point.x, point.y + kCaptionBand) != QColor(Qt::black)) return false;
      return true;
    };
    QVERIFY(carriesFamily(viewer.PrintImage()));
    const Printout page = viewer.PagePrintout();
    // The page starts white, so a black pixel found on it can only come from page.paint.
    QImage paper(page.size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
      // The painter ends with this block, before the image is read.
      QPainter painter(&paper);
      page.paint(painter);
    }
    QVERIFY(carriesFamily(paper));
    // The family button hides the family, and shows it again.
    viewer.FamilyButton()->click();
    QVERIFY(viewer.FamilyCurves().empty());
    // No slot is filled, so with the family hidden nothing is left to draw.
    QVERIFY(!viewer.Picture().drawn);
    viewer.FamilyButton()->click();
    QCOMPARE(viewer.FamilyCurves().size(), std::size_t{3});
    // Ends the viewer's wait so that Run can return. If a check above fails, this line is skipped
    // and ViewerScript posts the Esc itself.
    viewer.PostKey(viewer_key::kEscape);
  });
  // From 1 to 3 in 3 values on a linear scale: the step is (3 - 1) / 2 = 1, which gives the gains
  // 1, 2 and 3.
  QVERIFY(p.Sweep().Run(p.LinkNumber(), "K", {{1, 3, 3}, false}));
  QVERIFY(script.Done());
}

void SweepTest::sweepFromTheParameterDialogRunsAndShowsTheFamily() {
  LagProgram p;
  ParameterDialogWindow& dialog = p.f->program->Windows().ParameterDialog();
  SweepRangeDialog& range = p.Sweep().RangeDialog();
  GraphViewerWindow& viewer = Viewer(*p.f);
  // Both watchers and the viewer script are set up before Ask, which opens the two dialogs inside
  // itself.
  When([&] { return dialog.isVisible(); },
       [&] {
         QVERIFY(!dialog.SweepButton()->isHidden());
         // Row 2 is T, so the family is expected to be named after T and not K.
         dialog.Mark(2)->setChecked(true);
         dialog.SweepButton()->click();
       });
  When([&] { return range.isVisible(); },
       [&] {
         range.From()->setText(QStringLiteral("0.5"));
         range.To()->setText(QStringLiteral("2"));
         range.Count()->setText(QStringLiteral("4"));
         range.accept();
       });
  bool shown = false;
  ViewerScript script(viewer);
  script.Then([&] {
    shown = true;
    // Four values from 0.5 to 2 lie (2 - 0.5) / 3 = 0.5 apart.
    QCOMPARE(viewer.Family().values, (std::vector<double>{0.5, 1, 1.5, 2}));
    QCOMPARE(viewer.Family().parameter, std::string("T (block 2)"));
    viewer.PostKey(viewer_key::kEscape);
  });
  ParameterRequest request = TwoRows();
  QVERIFY(p.Sweep().Ask(request));
  // The mark set in the dialog comes back in the caller's request, although the dialog was left
  // through Sweep.
  QCOMPARE(request.Row(2).mark, std::uint8_t{1});
  // Waits up to 20 s while processing events, because the viewer may open only after Ask has
  // returned.
  QTRY_VERIFY_WITH_TIMEOUT(shown, 20000);
}

void SweepTest::aCancelledSweepLeavesTheViewerAsItWas() {
  LagProgram p;
  // Long runs, so that the cancel comes while they go.
  p.f->Main().GetSession().settings.time = 100000.0L;
  // The progress window is found by its object name; the pointer itself serves as the condition,
  // null until the window exists.
  When([&] { return p.f->Main().findChild<QProgressDialog*>(QStringLiteral("SweepProgress")); },
       [&] {
         // The cancel comes 100 ms after the window is found, when the runs are under way.
         QTimer::singleShot(100, [&] {
           p.f->Main().findChild<QProgressDialog*>(QStringLiteral("SweepProgress"))->cancel();
         });
       });
  ViewerScript script(Viewer(*p.f));
  // This step must not run. If the viewer did open, QFAIL marks the test as failed and
  // ViewerScript then closes the wait with Esc.
  script.Then([] { QFAIL("the viewer is shown after a cancel"); });
  // Eight gains from 1 to 8 are asked for; after the cancel Run gives false and no partial family
  // is kept.
  QVERIFY(!p.Sweep().Run(p.LinkNumber(), "K", {{1, 8, 8}, false}));
  QVERIFY(Viewer(*p.f).Family().Empty());
  QVERIFY(!Viewer(*p.f).isVisible());
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::SweepTest)
#include "sweep_test.moc"
