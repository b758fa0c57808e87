#include "core/analysis/analysis_methods.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>

#include "core/analysis/analysis_run.h"
#include "core/analysis/d_decomposition_run.h"
#include "core/analysis/frequency_characteristic.h"
#include "core/analysis/popov_godograph.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/session/session.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/analysis/analysis_schemes.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;
namespace kind = testing::kind;
using Kind = ScriptedUi::Message::Kind;

// Schemes in the mode "Run" with every built method registered, driven as the method window
// drives them: a Run-menu command (or Enter) sets the analysis block up, then a chosen code is
// carried out by opening the block again.
class AnalysisMethodsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zarvex-methods-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    AnalysisMethodOptions options;
    options.workFolder = dir_;
    options.showDDecomposition = [this](Ui&, const DDecompositionMap& map,
                                        const std::vector<std::string>& names) {
      shownMap = map;
      shownNames = names;
    };
    // More threads than cells in a row, whatever the machine, so that the cells are shared out.
    options.ddecompositionThreads = 3;
    RegisterAnalysisMethods(registry, options);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // step -> minus summer -> K/(T s + 1) (block 3) -> analysis, fed back: Q = T s + 1 + K.
  void DrawLoop() {
    draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic);
    draw.Aperiodic(7, 4, 1.0L, 1.0L);
    ASSERT_TRUE(RunSchemeCommand(session, dispatcher));
  }
  // As DrawLoop with a second 1/(s + 1) (block 4) inside the loop: Q = (s + 1)^2 + K.
  void DrawDoubleLoop() {
    draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic, kind::kAperiodic);
    draw.Aperiodic(7, 4, 1.0L, 1.0L);
    draw.Aperiodic(11, 4, 1.0L, 1.0L);
    ASSERT_TRUE(RunSchemeCommand(session, dispatcher));
  }
  ParameterRecord& LinkParameter(int index) { return draw.At(7, 4).Parameter(index); }

  // Opens the analysis block for a group as a Run-menu command does (its Entry dialog answered
  // as offered); dialogs queued afterwards go to the method.
  void Open(SolveCode command) { dispatcher.Command(command); }
  // A code chosen in the method window; the waiting groups get `next` and then 27.
  void Choose(int code, std::deque<int> next = {}) {
    pending_ = std::move(next);
    runner.nextCode = [this] {
      if (pending_.empty()) return method_code::kNoFurther;
      const int c = pending_.front();
      pending_.pop_front();
      return c;
    };
    runner.Choose(code, [this] { dispatcher.RepeatLast(); });
  }
  void Choose(ImmediateCriterion criterion) {
    runner.Choose(criterion, [this] { dispatcher.RepeatLast(); });
  }

  ScriptedUi ui;
  Session session{ui};
  Editor editor{session.scheme, ui};
  testing::AnalysisSchemes draw{session.scheme};
  MethodRegistry registry;
  AnalysisRunner runner{registry};
  SolveDispatcher dispatcher{session, editor, runner.Hooks()};
  std::optional<DDecompositionMap> shownMap;
  std::vector<std::string> shownNames;
  fs::path dir_;

 private:
  std::deque<int> pending_;
};

TEST_F(AnalysisMethodsTest, EnterThenAnAmplitudeSweepsTheClosedLoop) {
  DrawLoop();
  // W = 1/(s + 2): A(w) = 1/sqrt(w^2 + 4), 0.5 at w = 0 and 0.4 at w = 1.5.
  session.scheme.cursor = {draw.analysis.x + 1, draw.analysis.y + 1};
  dispatcher.Key(EditorKey::kEnter);
  ui.QueueDialog({{0.0L, 2.0L, 0.5L}, {}});
  Choose(52);
  ASSERT_EQ(ui.Graphs().size(), 1U);
  const GraphRequest& graph = ui.Graphs()[0];
  ASSERT_EQ(graph.slots.size(), 1U);
  const Curve& a = graph.slots[0];
  ASSERT_EQ(a.Size(), 4U);
  EXPECT_NEAR(a.y[0], 0.5, 1e-9);
  EXPECT_NEAR(a.x[3], 1.5, 1e-5);
  EXPECT_NEAR(a.y[3], 0.4, 1e-6);
  for (std::size_t k = 0; k < a.Size(); ++k)
    EXPECT_NEAR(a.y[k], 1.0 / std::sqrt(a.x[k] * a.x[k] + 4.0), 1e-9) << k;
  // The band is kept: the next characteristic offers it again.
  Choose(55);
  ASSERT_EQ(ui.Dialogs().size(), 3U);  // Entry, band, band
  EXPECT_EQ(static_cast<long double>(ui.Dialogs()[2].Row(3).value), 0.5L);
  // Re W = 2/(w^2 + 4): 0.5 at w = 0.
  ASSERT_EQ(ui.Graphs().size(), 2U);
  EXPECT_NEAR(ui.Graphs()[1].slots[0].y[0], 0.5, 1e-9);
}

TEST_F(AnalysisMethodsTest, TheNyquistPlotAndTheBodeMagnitudeReportTheirMargins) {
  DrawLoop();
  // W = 1/(s + 2) never reaches |W| = 1 nor -180 degrees, and stays right of -1.
  session.scheme.cursor = {draw.analysis.x + 1, draw.analysis.y + 1};
  dispatcher.Key(EditorKey::kEnter);
  for (const FrequencyKind kind : {FrequencyKind::kW, FrequencyKind::kL}) {
    ui.SetMethodText(MethodArea::kResult, {});
    ui.QueueDialog({{0.0L, 2.0L, 0.5L}, {}});
    Choose(static_cast<int>(kind));
    const std::vector<std::string>& lines = ui.MethodText(MethodArea::kResult);
    ASSERT_EQ(lines.size(), 4U) << static_cast<int>(kind);
    EXPECT_NE(lines[1].find("no phase crossover"), std::string::npos);
    EXPECT_NE(lines[2].find("no gain crossover"), std::string::npos);
    EXPECT_EQ(lines[3], " Encirclements of -1 (clockwise, w from -2 to 2) = 0");
  }
  // The other characteristics leave the result area alone.
  ui.SetMethodText(MethodArea::kResult, {});
  Choose(static_cast<int>(FrequencyKind::kA));
  EXPECT_TRUE(ui.MethodText(MethodArea::kResult).empty());
}

TEST_F(AnalysisMethodsTest, HurwitzAndRouthJudgeTheDerivedCharacteristicPolynomial) {
  DrawDoubleLoop();
  // Q = (s + 1)^2 + 1 = s^2 + 2s + 2: det_1 = 2, det_2 = 2 * 2 = 4; the Routh column 1, 2, 2.
  Open(SolveCode::kStability);
  Choose(method_code::kHurwitz);
  EXPECT_EQ(ui.MethodText(MethodArea::kResult),
            (std::vector<std::string>{"By Gurvitz:", "det_ 1 =    2.00000", "det_ 2 =    4.00000",
                                      "System is stable"}));
  EXPECT_EQ(ui.MethodText(MethodArea::kDenominator),
            (std::vector<std::string>{"b 0 =   2.00000", "b 1 =   2.00000", "b 2 =   1.00000"}));
  Choose(ImmediateCriterion::kRouth);
  EXPECT_EQ(ui.MethodText(MethodArea::kResult),
            (std::vector<std::string>{
                "By Rauth:", "Elements of the first column :", "Next :  N 1 =   1.00000",
                "Next :  N 2 =   2.00000", "Next :  N 3 =   2.00000", "Number of right roots:0",
                "Sistem is stable"}));
  // With K = -3 the loop is positive enough to be unstable: s^2 + 2s - 2 has one right root.
  LinkParameter(0).value = -3.0L;
  Open(SolveCode::kStability);
  Choose(ImmediateCriterion::kRouth);
  const std::vector<std::string>& lines = ui.MethodText(MethodArea::kResult);
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[lines.size() - 2], "Number of right roots:1");
  EXPECT_EQ(ui.Texts(Kind::kInfo).back(), "Sistem is unstable");
  Choose(ImmediateCriterion::kMikhailov);
  EXPECT_EQ(ui.MethodText(MethodArea::kResult).back(), " Sistem is unstable");
}

TEST_F(AnalysisMethodsTest, RootsOfTheDenominatorAsAListAndAsAField) {
  DrawDoubleLoop();
  // s^2 + 2s + 2: -1 + j and -1 - j, then the root group waits for the next code.
  Open(SolveCode::kRoots);
  Choose(44, {42});
  ASSERT_EQ(ui.Graphs().size(), 1U);
  const GraphRequest& field = ui.Graphs()[0];
  EXPECT_EQ(field.graphKind, 12);
  EXPECT_TRUE(field.crosses);
  ASSERT_EQ(field.slots.size(), 1U);
  ASSERT_EQ(field.slots[0].Size(), 2U);
  EXPECT_NEAR(field.slots[0].x[0], -1.0, 1e-6);
  EXPECT_NEAR(field.slots[0].y[0], 1.0, 1e-6);
  EXPECT_NEAR(field.slots[0].x[1], -1.0, 1e-6);
  EXPECT_NEAR(field.slots[0].y[1], -1.0, 1e-6);
  EXPECT_TRUE(fs::exists(dir_ / "mcad" / "root_u.prn"));
  // 42 listed them once more on the scheme image: two "Re" and two "Im" lines each time.
  int reLines = 0;
  for (const ScriptedUi::SchemeText& t : ui.SchemeTexts())
    reLines += t.text.rfind("Re", 0) == 0 ? 1 : 0;
  EXPECT_EQ(reLines, 4);
}

TEST_F(AnalysisMethodsTest, DDecompositionMapsTheTwoMarkedParametersAndGivesThemBack) {
  DrawLoop();
  // Q = T s + (1 + K): no right root when T and 1 + K have one sign, one when they differ.
  LinkParameter(0).varied = 1;  // K3, x
  LinkParameter(1).varied = 1;  // T3, y
  Open(SolveCode::kStability);
  ui.QueueDialog({{-3.5L, 0.5L, -1.0L, 2.0L}, {}});
  ui.QueueDialog({{2.0L, 1.0L}, {}});
  Choose(ImmediateCriterion::kDDecomposition);
  ASSERT_TRUE(shownMap.has_value());
  EXPECT_EQ(shownNames, (std::vector<std::string>{"K3", "T3"}));
  EXPECT_EQ(ui.Dialogs()[1].Row(1).name, "K3(begin)");
  // x = -3.5, -1.5, 0.5 (1 + K = -2.5, -0.5, 1.5); y = T = -1, 2.
  EXPECT_EQ(shownMap->counts, (std::vector<int>{0, 0, 1, 1, 1, 0}));
  EXPECT_EQ(static_cast<long double>(LinkParameter(0).value), 1.0L);
  EXPECT_EQ(static_cast<long double>(LinkParameter(1).value), 1.0L);
  // One marked parameter is not enough.
  LinkParameter(1).varied = 0;
  shownMap.reset();
  Choose(ImmediateCriterion::kDDecomposition);
  EXPECT_FALSE(shownMap.has_value());
  EXPECT_EQ(ui.Texts(Kind::kInfo).back(), kNeedTwoVariedMessage);
}

// Q = (T s + 1)(s + 1) + K = T s^2 + (T + 1) s + 1 + K: the right roots are the sign changes
// along T, T + 1, 1 + K. The grid keeps clear of zeros in that column.
TEST_F(AnalysisMethodsTest, DDecompositionOnSeveralThreadsCountsEveryCellOfAWideGrid) {
  DrawDoubleLoop();
  LinkParameter(0).varied = 1;  // K3, x
  LinkParameter(1).varied = 1;  // T3, y
  Open(SolveCode::kStability);
  ui.QueueDialog({{-3.25L, 0.75L, -1.75L, 1.25L}, {}});
  ui.QueueDialog({{8.0L, 6.0L}, {}});
  Choose(ImmediateCriterion::kDDecomposition);
  ASSERT_TRUE(shownMap.has_value());
  ASSERT_EQ(shownMap->counts.size(), 63U);
  const auto changes = [](long double k, long double t) {
    const long double column[] = {t, t + 1, 1 + k};
    return (std::signbit(column[0]) != std::signbit(column[1]) ? 1 : 0) +
           (std::signbit(column[1]) != std::signbit(column[2]) ? 1 : 0);
  };
  for (std::size_t iy = 0; iy < 7; ++iy) {
    for (std::size_t ix = 0; ix < 9; ++ix) {
      const long double k = -3.25L + 0.5L * static_cast<long double>(ix);
      const long double t = -1.75L + 0.5L * static_cast<long double>(iy);
      EXPECT_EQ(shownMap->CountAt(ix, iy), changes(k, t)) << "K " << k << " T " << t;
    }
  }
  EXPECT_EQ(static_cast<long double>(LinkParameter(0).value), 1.0L);
  EXPECT_EQ(static_cast<long double>(LinkParameter(1).value), 1.0L);
}

TEST_F(AnalysisMethodsTest, RootsAnimationStepsTheMarkedGainAndShowsAllSteps) {
  DrawDoubleLoop();
  LinkParameter(0).value = 2.0L;
  LinkParameter(0).varied = 1;
  // K = 1, 5, 9: s^2 + 2s + 1 + K has the roots -1 +- j sqrt(K).
  Open(SolveCode::kSynthesis);
  ui.QueueDialog({{1.0L, 9.0L, 3.0L}, {}});
  Choose(method_code::kRootsAnimation, {103});
  ASSERT_EQ(ui.Graphs().size(), 1U);
  const GraphRequest& page = ui.Graphs()[0];
  ASSERT_EQ(page.slots.size(), 3U);
  const long double im[] = {1.0L, std::sqrt(5.0L), 3.0L};
  const char* names[] = {"K3=   1.000", "K3=   5.000", "K3=   9.000"};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(page.slots[k].name, names[k]);
    ASSERT_EQ(page.slots[k].Size(), 2U) << k;
    EXPECT_NEAR(page.slots[k].x[0], -1.0, 1e-6) << k;
    EXPECT_NEAR(page.slots[k].y[0], im[k], 1e-6) << k;
    EXPECT_NEAR(page.slots[k].y[1], -im[k], 1e-6) << k;
  }
  EXPECT_TRUE(fs::exists(dir_ / "tmpfile.txt"));
  EXPECT_EQ(static_cast<long double>(LinkParameter(0).value), 2.0L);
}

TEST_F(AnalysisMethodsTest, NyquistAsksFirstAndPopovDrawsTheModifiedGodograph) {
  DrawLoop();
  // Declined: nothing drawn.
  Open(SolveCode::kStability);
  Choose(static_cast<int>(FrequencyKind::kW));
  EXPECT_TRUE(ui.Graphs().empty());
  EXPECT_EQ(ui.Texts(Kind::kConfirm).back(), kNyquistQuestion);
  // W(j1) = 1/(2 + j) = (2 - j)/5 for 1/(s + 2).
  ui.QueueConfirm(true);
  ui.QueueDialog({{0.0L, 2.0L, 1.0L}, {}});
  Choose(static_cast<int>(FrequencyKind::kW));
  ASSERT_EQ(ui.Graphs().size(), 1U);
  const Curve& w = ui.Graphs()[0].slots[0];
  ASSERT_EQ(w.Size(), 2U);
  EXPECT_NEAR(w.x[1], 0.4, 1e-5);
  EXPECT_NEAR(w.y[1], -0.2, 1e-5);
  // The Popov curve X = Re W, Y = w Im W = -w^2/(w^2 + 4) never rises above the axis: no line.
  ui.QueueDialog({{0.0L, 2.0L, 1.0L}, {}});
  Choose(method_code::kPopovGodograph);
  ASSERT_EQ(ui.Graphs().size(), 2U);
  const GraphRequest& popov = ui.Graphs()[1];
  EXPECT_EQ(popov.graphKind, kPopovGraphKind);
  ASSERT_FALSE(popov.slots.empty());
  EXPECT_EQ(popov.slots[0].name, "Godograf");
  ASSERT_EQ(popov.slots[0].Size(), 2U);
  EXPECT_NEAR(popov.slots[0].y[1], -0.2, 1e-5);
  EXPECT_TRUE(popov.slots.size() == 1 || popov.slots[1].Size() == 0);
}

}  // namespace
}  // namespace zarvex
