// The method window driven through the program: the Run menu's groups and Enter open it over an
// analysis block, every method of every list is chosen once, the dialogs are answered by label
// and the graph viewer by Esc.
#include "app/analysis/method_window.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "app/analysis/formula_view.h"
#include "app/analysis/roots_calculator_window.h"
#include "app/dialogs/parameter_dialog_window.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/main/placeholder_window.h"
#include "app/main/solve_wiring.h"
#include "app/main/window_set.h"
#include "app/port/pending_key.h"
#include "app/port/qt_ui.h"
#include "core/analysis/method_lists.h"
#include "core/blocks/block.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/graphs/viewer_keys.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

namespace list = method_list;

constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kArrow = 1;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAnalysis = 60;

// Graph kinds of the viewer's titles.
constexpr int kNyquistKind = 3;
constexpr int kRootsFieldKind = 12;
constexpr int kMikhailovKind = 13;

// The root files and the animation's steps go to the current folder: the test's own.
class CurrentFolder {
 public:
  explicit CurrentFolder(const QString& path) : saved_(QDir::currentPath()) {
    QDir::setCurrent(path);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;
  ~CurrentFolder() { QDir::setCurrent(saved_); }

 private:
  QString saved_;
};

struct Graph {
  int kind = 0;
  int slots = 0;
  std::size_t points = 0;  // in slot 1
};

// step -> aperiodic link 1/(s + 1) -> analysis block, the program in Run with the cursor on the
// analysis block; dialogs answered by their labels, every graph recorded and closed with Esc.
struct Analysis : FolderFixture {
  explicit Analysis(const QString& dir)
      : FolderFixture(FoldersIn(dir.toStdString()), true), folder(dir) {
    Session& session = Main().GetSession();
    for (const auto& [x, y, code] : {std::tuple{1, 4, kStep},
                                     {4, 5, kArrow},
                                     {5, 4, kAperiodic},
                                     {8, 5, kArrow},
                                     std::tuple{9, 4, kAnalysis}}) {
      session.scheme.PutCell(x, y, code);
    }
    Main().Ui().MutableWindows().askParameters = [this](ParameterRequest& request) {
      for (int k = 1; k <= request.count; ++k) {
        asked.append(QString::fromStdString(request.Row(k).name));
        const auto it = answers.find(request.Row(k).name);
        if (it != answers.end()) request.Row(k).value = it->second;
      }
      return true;
    };
    GraphViewerWindow& viewer = Viewer(*this);
    QObject::connect(&viewer, &GraphViewerWindow::keyAwaited, &viewer, [this, &viewer] {
      Graph graph;
      graph.kind = viewer.KeyLoop().GraphKind();
      for (int slot = 1; slot <= CurveSlots::kCount; ++slot) {
        if (viewer.Slots().Filled(slot)) ++graph.slots;
      }
      if (viewer.Slots().Filled(1)) graph.points = viewer.Slots().At(1).x.size();
      graphs.push_back(graph);
      viewer.PostKey(viewer_key::kEscape);
    });
    QObject::connect(&Window(), &MethodWindow::codeAwaited, &Window(), [this] {
      QTimer::singleShot(0, &Window(), [this] {
        if (steps.empty()) {
          QTest::keyClick(&Window(), Qt::Key_Escape);
          return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
      });
    });
    Trigger("Run2");
    session.scheme.cursor = {10, 5};
  }

  [[nodiscard]] MethodWindow& Window() const { return program->Windows().Methods(); }
  [[nodiscard]] FrequencyBlock& Block() const {
    for (const auto& block : Main().GetSession().scheme.Blocks()) {
      if (auto* analysis = dynamic_cast<FrequencyBlock*>(block.get())) return *analysis;
    }
    throw std::logic_error("no analysis block");
  }

  // The block's own W(s) = 24 / (s^3 + 6s^2 + 11s + 6), typed through its dialogs.
  void TypeThirdOrder() {
    answers = {{"Entry", 0}, {"m", 0},  {"n", 3},  {"a0", 24},  {"b0", 6},
               {"b1", 11},   {"b2", 6}, {"b3", 1}, {"H.y.0", 0}};
  }

  // A click on an item of a shown list, as the user makes it.
  void Click(std::string_view name, int row) const {
    QListWidget* widget = Window().List(name);
    QVERIFY(widget != nullptr);
    QVERIFY2(widget->isVisible(), std::string(name).c_str());
    QListWidgetItem* item = widget->item(row);
    QVERIFY(item != nullptr);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                      widget->visualItemRect(item).center());
  }

  [[nodiscard]] QString LastMessage() const {
    return prompts->shown.isEmpty() ? QString() : prompts->shown.last().text;
  }
  [[nodiscard]] QStringList Result() const { return Window().Text(MethodArea::kResult); }

  QString folder;
  CurrentFolder current{folder};
  std::map<std::string, long double> answers;
  QStringList asked;
  std::vector<Graph> graphs;
  std::deque<std::function<void()>> steps;
};

}  // namespace

class MethodWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theWindowHasItsCaptionSizeAndPanels();
  void characteristicsShowTheCoefficientsAndEveryCurve();
  void stabilityRunsEveryCriterion();
  void rootsWaitForMethodsUntilEsc();
  void synthesisShowsItsToolsAndTheRootsAnimation();
  void qualityOtherAndOptimisationReachTheirLists_data();
  void qualityOtherAndOptimisationReachTheirLists();
  void enterOnTheBlockOpensTheWindowAndTheDegreeDialogsWork();
  void closingGivesTheMainWindowBackAndEndsAWait();
  void replacedItemsKeepTheirCodes();
};

void MethodWindowTest::theWindowHasItsCaptionSizeAndPanels() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  QCOMPARE(w.objectName(), QStringLiteral("TMethodForm"));
  QCOMPARE(w.windowTitle(), QStringLiteral("Methods"));
  QCOMPARE(w.size(), QSize(MethodWindow::kWidth, MethodWindow::kHeight));
  QVERIFY(w.findChild<QWidget*>(QStringLiteral("PanelFunc")) != nullptr);
  for (const char* memo : {"Memo1", "Memo2", "Memo3"})
    QVERIFY2(w.findChild<QPlainTextEdit*>(QString::fromLatin1(memo)) != nullptr, memo);
  for (const MethodList& l : MethodLists())
    QVERIFY(w.List(l.name) != nullptr);
  // The function panel's title and the close button follow the language.
  a.Main().Action(QStringLiteral("RussianLang"))->trigger();
  QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LabelRF"))->text(),
           QStringLiteral("Передаточная функция"));
  QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("CloseBitBtn"))->text(),
           QStringLiteral("&Выход"));
}

void MethodWindowTest::characteristicsShowTheCoefficientsAndEveryCurve() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  // F9: the block asks its input block (the step, number 1) and derives 1/(s + 1).
  QCOMPARE(a.Main().Action(QStringLiteral("Characteristics1"))->shortcut(),
           QKeySequence(Qt::Key_F9));
  a.Trigger("Characteristics1");
  QVERIFY(w.isVisible());
  QCOMPARE(w.Group(), std::string("character"));
  QVERIFY(w.ListShown(list::kCharacter));
  QVERIFY(!w.ListShown(list::kStability));
  QVERIFY(!w.ToolPanel().isVisibleTo(&w));
  QCOMPARE(a.asked, QStringList{QStringLiteral("Entry")});
  QCOMPARE(w.Text(MethodArea::kNumerator), QStringList{QStringLiteral("a 0 =   1.00000")});
  QCOMPARE(w.Text(MethodArea::kDenominator),
           (QStringList{QStringLiteral("b 0 =   1.00000"), QStringLiteral("b 1 =   1.00000")}));
  QCOMPARE(w.Formula().Text(), QStringLiteral("1 / s + 1"));
  // The main window takes no command while the window is open.
  QVERIFY(a.Main().CommandsHeld());

  // Band 0..5, step 0.01: 500 points each; graph kinds 3, 5, 6, 7, 8, 9.
  for (int row = 0; row < 6; ++row)
    a.Click(list::kCharacter, row);
  QCOMPARE(a.graphs.size(), std::size_t{6});
  const int kinds[] = {3, 5, 6, 7, 8, 9};
  for (std::size_t i = 0; i < 6; ++i) {
    QCOMPARE(a.graphs[i].kind, kinds[i]);
    QCOMPARE(a.graphs[i].points, std::size_t{500});
  }
  QVERIFY(!w.Running());
  QVERIFY(w.isVisible());
}

void MethodWindowTest::stabilityRunsEveryCriterion() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  a.TypeThirdOrder();
  a.Trigger("Stability1");
  QVERIFY(w.ListShown(list::kStability));
  QCOMPARE(w.Formula().Text(), QStringLiteral("24 / s^3 + 6s^2 + 11s + 6"));
  QCOMPARE(w.Text(MethodArea::kDenominator).size(), 4);

  // Routh: first column 1, 6, 10, 6 (11 - 6/6 = 10), no sign change.
  a.Click(list::kStability, 0);
  QCOMPARE(a.Result(),
           (QStringList{"By Rauth:", "Elements of the first column :", "Next :  N 1 =   1.00000",
                        "Next :  N 2 =   6.00000", "Next :  N 3 =  10.00000",
                        "Next :  N 4 =   6.00000", "Number of right roots:0", "Sistem is stable"}));
  QCOMPARE(a.LastMessage(), QStringLiteral("Sistem is stable"));
  // Hurwitz: 6, 6*11 - 1*6 = 60, 6*60 = 360.
  a.Click(list::kStability, 1);
  QCOMPARE(a.Result(), (QStringList{"By Gurvitz:", "det_ 1 =    6.00000", "det_ 2 =   60.00000",
                                    "det_ 3 =  360.00000", "System is stable"}));
  // Nyquist asks first; Ok draws W(jw).
  a.prompts->answers.enqueue(QMessageBox::Ok);
  a.Click(list::kStability, 2);
  QCOMPARE(a.graphs.size(), std::size_t{1});
  QCOMPARE(a.graphs.back().kind, kNyquistKind);
  // Mikhailov: the verdict, then the godograph.
  a.Click(list::kStability, 3);
  QCOMPARE(a.Result(), (QStringList{"By Mikhailov:", " Sistem is stable"}));
  QCOMPARE(a.graphs.size(), std::size_t{2});
  QCOMPARE(a.graphs.back().kind, kMikhailovKind);
  // The modified Popov godograph: the curve and its supporting line.
  a.Click(list::kStability, 4);
  QCOMPARE(a.graphs.size(), std::size_t{3});
  QVERIFY(a.graphs.back().points > 0);
  // D-decomposition needs two marked parameters; none are marked.
  a.Click(list::kStability, 5);
  QCOMPARE(a.LastMessage(), QStringLiteral("The number of the checked coefficients must be 2"));
  QVERIFY(!a.prompts->shown.isEmpty());
  for (const auto& shown : a.prompts->shown)
    QVERIFY(shown.text != QStringLiteral("This analysis is not available yet"));
}

void MethodWindowTest::rootsWaitForMethodsUntilEsc() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  a.TypeThirdOrder();
  a.Trigger("Roots1");
  QVERIFY(w.ListShown(list::kRoots));
  bool waited = false;
  // The numerator 24 has no root, the denominator -1, -2, -3.
  a.steps = {
      [&] {
        waited = w.Waiting();
        QCOMPARE(a.LastMessage(), QStringLiteral("Not found roots"));
        a.Click(list::kRoots, 1);
      },
      [&] { a.Click(list::kRoots, 3); },
      [&] {
        QCOMPARE(a.graphs.size(), std::size_t{1});
        QCOMPARE(a.graphs.back().kind, kRootsFieldKind);
        QCOMPARE(a.graphs.back().points, std::size_t{3});
        a.Click(list::kRoots, 2);
      },
      [&] { a.Click(list::kRoots, 4); },
  };
  a.Click(list::kRoots, 0);
  QVERIFY(waited);
  QVERIFY(a.steps.empty());
  QCOMPARE(a.LastMessage(), QStringLiteral("Who knows, what should I do? ..:(_Quelm)"));
  // The roots are written beside the scheme for external plotting.
  QFile real(QDir(dir.path()).filePath(QStringLiteral("mcad/root_u.prn")));
  QVERIFY(real.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromLatin1(real.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(),
           3);
  // Esc ended the wait; the window stays until it is closed.
  QVERIFY(!w.Waiting());
  QVERIFY(!w.Running());
  QVERIFY(w.isVisible());
}

void MethodWindowTest::synthesisShowsItsToolsAndTheRootsAnimation() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  // T of the aperiodic link is the animated parameter; the block derives 1/(Ts + 1).
  // A varied parameter goes by its name and its block's number.
  std::string t;
  for (const auto& block : a.Main().GetSession().scheme.Blocks()) {
    if (block->Kind().code != kAperiodic) continue;
    block->Parameter(1).varied = 1;
    t = "T" + std::to_string(block->number);
  }
  a.answers = {{t + " begin", 1}, {t + " end", 3}, {"Steps count", 3}};
  a.Trigger("Sintez1");
  QVERIFY(w.SynthesisMode());
  QVERIFY(w.ToolPanel().isVisible());
  QVERIFY(w.ListShown(list::kSynthesis));
  QVERIFY(!w.ListShown(list::kRootsDisplay));

  a.steps = {
      [&] {
        // Three steps of T: one root each, at -1/T.
        QVERIFY(w.ListShown(list::kRootsDisplay));
        a.Click(list::kRootsDisplay, 0);
      },
      [&] {
        QCOMPARE(a.graphs.size(), std::size_t{1});
        QCOMPARE(a.graphs.back().slots, 3);
        QCOMPARE(a.graphs.back().points, std::size_t{1});
        QCOMPARE(a.graphs.back().kind, kRootsFieldKind);
        a.Click(list::kRootsDisplay, 1);
      },
      [&] {
        // One by one: the first step alone, Esc ends the paging.
        QCOMPARE(a.graphs.size(), std::size_t{2});
        QCOMPARE(a.graphs.back().slots, 1);
        a.Click(list::kRootsDisplay, 2);
      },
      [&] {
        QCOMPARE(a.graphs.size(), std::size_t{3});
        a.Click(list::kSynthesis, 1);
      },
      [&] {
        // The square functional's formulas stand beside its list.
        QVERIFY(w.ListShown(list::kFunctional));
        QVERIFY(w.Formula().ShowsPicture());
        a.Click(list::kFunctional, 0);
      },
      [&] { a.Click(list::kSynthesis, 2); },
  };
  a.Click(list::kSynthesis, 0);
  QVERIFY(a.steps.empty());
  QVERIFY(a.asked.contains(QString::fromStdString(t + " begin")));
  // The regulator synthesis asked its plant with the dialogs; all zeros, it cannot divide by C1.
  QCOMPARE(a.LastMessage(),
           QStringLiteral("C1 of N1(s) is 0: the regulator cannot be tuned (division by zero)"));

  // The tool panel opens the roots calculator.
  w.SelectTool(MethodWindow::Tool::kRoots);
  w.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
  QVERIFY(a.program->Windows().RootsTool().isVisible());
  a.program->Windows().RootsTool().close();
  w.close();
  QVERIFY(!w.SynthesisMode());
}

void MethodWindowTest::qualityOtherAndOptimisationReachTheirLists_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QStringList>("lists");
  QTest::addColumn<QString>("group");
  QTest::newRow("quality") << QStringLiteral("Quality1") << QStringList{"ListBoxQuality"}
                           << QStringLiteral("quality");
  QTest::newRow("other") << QStringLiteral("Other1")
                         << QStringList{"ListBoxarmidis", "ListBoxOther"}
                         << QStringLiteral("other");
  QTest::newRow("optimisation of max A(w)")
      << QStringLiteral("OptimMaxAw1") << QStringList{"ListBoxOptMaxAw"}
      << QStringLiteral("optmaxaw");
}

void MethodWindowTest::qualityOtherAndOptimisationReachTheirLists() {
  QFETCH(QString, item);
  QFETCH(QStringList, lists);
  QFETCH(QString, group);
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  QAction* action = a.Main().Action(item);
  QVERIFY(action->isVisible());
  QVERIFY(action->isEnabled());
  action->trigger();
  QCOMPARE(QString::fromStdString(w.Group()), group);
  for (const QString& name : lists) {
    const std::string l = name.toStdString();
    QVERIFY2(w.ListShown(l), qPrintable(name));
    for (int row = 0; row < w.List(l)->count(); ++row) {
      const qsizetype before = a.prompts->shown.size();
      // A method that shows a table on the scheme waits for a key before it goes on.
      QTimer keys;
      QObject::connect(&keys, &QTimer::timeout, &keys, [&a] { a.Main().Keys().Set(key::kEscape); });
      keys.start(50);
      a.Click(l, row);
      keys.stop();
      if (l == list::kOther) {
        // 1/(s + 1) written through its roots: the coefficients come back from -1.
        QCOMPARE(a.Result(), (QStringList{"Numerator by roots:", "Lead =   1.00000",
                                          "a 0 =   1.00000", "Denominator by roots:",
                                          "Lead =   1.00000", "Re 0 =  -1.00000  Im 0 =   0.00000",
                                          "b 0 =   1.00000", "b 1 =   1.00000"}));
        QCOMPARE(a.prompts->shown.size(), before);
        continue;
      }
      // Every method is there: none answers that it is not available.
      for (qsizetype k = before; k < a.prompts->shown.size(); ++k)
        QVERIFY2(a.prompts->shown[k].text != QStringLiteral("This analysis is not available yet"),
                 qPrintable(name + QString::number(row)));
    }
  }
}

void MethodWindowTest::enterOnTheBlockOpensTheWindowAndTheDegreeDialogsWork() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  // The program's own parameter dialog this time: Entry 0, then m = 0 and n = 1, then
  // a0 = 2, b0 = 1, b1 = 0.5.
  a.Main().Ui().SetAskParameters([&dialog = a.program->Windows().ParameterDialog()](
                                     ParameterRequest& request) { return dialog.Ask(request); });
  ParameterDialogWindow& dialog = a.program->Windows().ParameterDialog();
  std::deque<std::map<QString, QString>> typed = {
      {{"Entry", "0"}}, {{"m", "0"}, {"n", "1"}}, {{"a0", "2"}, {"H.y.0", "0"}},
      {{"b0", "1"}},    {{"b1", "0.5"}},
  };
  QStringList labels;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &dialog, [&] {
    if (!dialog.isVisible() || typed.empty()) return;
    const std::map<QString, QString> fields = typed.front();
    typed.pop_front();
    for (int k = 1; k <= ParameterRequest::kMaxRows; ++k) {
      if (!dialog.Name(k)->isVisible()) continue;
      labels.append(dialog.Name(k)->text());
      const auto it = fields.find(dialog.Name(k)->text());
      if (it != fields.end()) dialog.Field(k)->setText(it->second);
    }
    dialog.accept();
  });
  timer.start(10);
  QTest::keyClick(&a.Main(), Qt::Key_Return);
  timer.stop();
  QVERIFY(typed.empty());
  QCOMPARE(labels, (QStringList{"Entry", "m", "n", "a0", "H.y.0", "b0", "H.y.0", "b1", "H.y.1"}));
  QVERIFY(w.isVisible());
  QCOMPARE(w.Group(), std::string("character"));
  QCOMPARE(w.Formula().Text(), QStringLiteral("2 / 0.5s + 1"));
  QCOMPARE(w.Text(MethodArea::kNumerator), QStringList{QStringLiteral("a 0 =   2.00000")});
  QCOMPARE(w.Text(MethodArea::kDenominator),
           (QStringList{QStringLiteral("b 0 =   1.00000"), QStringLiteral("b 1 =   0.50000")}));
  QCOMPARE(a.Block().Entry(), 0);
}

void MethodWindowTest::closingGivesTheMainWindowBackAndEndsAWait() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  a.TypeThirdOrder();
  a.Trigger("Roots1");
  QVERIFY(a.Main().CommandsHeld());
  QVERIFY(!a.Main().Action(QStringLiteral("Stability1"))->isEnabled());
  // Closing during the wait ends it as Esc would, and the window goes.
  a.steps = {[&] { w.close(); }};
  a.Click(list::kRoots, 1);
  QVERIFY(a.steps.empty());
  QVERIFY(!w.isVisible());
  QCOMPARE(w.Group(), std::string(" "));
  QVERIFY(!w.ListShown(list::kRoots));
  QVERIFY(!a.Main().CommandsHeld());
  QVERIFY(a.Main().Action(QStringLiteral("Stability1"))->isEnabled());
  // Esc on an open window with nothing waiting closes it.
  a.Trigger("Stability1");
  QVERIFY(w.isVisible());
  QTest::keyClick(&w, Qt::Key_Escape);
  QVERIFY(!w.isVisible());
  QVERIFY(!a.Main().CommandsHeld());
  QCOMPARE(w.WaitForCode(), 27);
  // Leaving Run (a scheme loaded from the help's test schemes) takes the window with it.
  a.Trigger("Stability1");
  QVERIFY(w.isVisible());
  a.Main().Parts().run.ReleaseRunArrays();
  QVERIFY(!w.isVisible());
  QVERIFY(!a.Main().CommandsHeld());
}

void MethodWindowTest::replacedItemsKeepTheirCodes() {
  QTemporaryDir dir;
  Analysis a(dir.path());
  MethodWindow& w = a.Window();
  w.Open("", false);
  w.SetListItems(list::kHarmonic, {QStringLiteral("W( K5 )"), QStringLiteral(" A( K5 )")});
  w.ShowList(list::kHarmonic, true);
  QCOMPARE(w.List(list::kHarmonic)->item(0)->text(), QStringLiteral("W( K5 )"));
  std::vector<int> codes;
  // Enter on the current item chooses it as a click does.
  a.steps = {[&] {
               w.List(list::kHarmonic)->setCurrentRow(1);
               QTest::keyClick(w.List(list::kHarmonic), Qt::Key_Return);
             },
             [&] { a.Click(list::kHarmonic, 0); }};
  for (int i = 0; i < 3; ++i)
    codes.push_back(w.WaitForCode());
  QCOMPARE(codes, (std::vector<int>{42, 41, 27}));
  // A picture of a method takes the function panel's place.
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::white);
  w.ShowPicture(picture);
  QVERIFY(w.Formula().ShowsPicture());
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::MethodWindowTest)
#include "method_window_test.moc"
