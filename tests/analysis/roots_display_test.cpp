/*
 * Checks how polynomial roots are listed, drawn, written to files and followed while one parameter
 * varies. Dialog answers and graph exit keys are queued in a ScriptedUi before the call under
 * test, and the messages, texts and graphs it recorded are inspected afterwards. Written files
 * land in the fixture's own folder and are read back from there. Coefficients run from the lowest
 * power up, so {2, 3, 1} is s^2 + 3s + 2.
 */
#include "core/analysis/roots_display.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/analysis/roots_animation.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;
using Message = ScriptedUi::Message;

class RootsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps tests running in parallel out of each other's folders;
    // leftovers under a reused id are removed first.
    dir_ = fs::temp_directory_path() /
           ("zarvex-roots-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps the \r\n line ends that the expected strings spell out. A file that cannot
  // be opened reads as an empty string.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

struct RootsCase {
  std::vector<long double> coefficients;
  std::vector<std::pair<double, double>> roots;  // in the order they are listed
};

// Equal real parts have an order too: s^2 + 1 must give +i before -i. The triple root of s^3 must
// be listed three times.
TEST_F(RootsTest, ExamplesAreListedByDescendingRealPart) {
  const std::vector<RootsCase> cases = {
      {{2, 3, 1}, {{-1, 0}, {-2, 0}}},
      {{1, 0, 1}, {{0, 1}, {0, -1}}},
      {{4, 2}, {{-2, 0}}},
      {{0, 0, 0, 1}, {{0, 0}, {0, 0}, {0, 0}}},
      {{2, 3, 1, 0, 0}, {{-1, 0}, {-2, 0}}},  // leading zeros lower the degree
      {{6, 11, 6, 1}, {{-1, 0}, {-2, 0}, {-3, 0}}},
  };
  for (const RootsCase& c : cases) {
    ScriptedUi ui;
    const std::optional<PolyRoots> roots = ShowRoots(ui, MakePolynom(c.coefficients), dir_);
    ASSERT_TRUE(roots);
    ASSERT_EQ(roots->Count(), c.roots.size());
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      EXPECT_NEAR(roots->re[i], c.roots[i].first, 1e-6) << i;
      EXPECT_NEAR(roots->im[i], c.roots[i].second, 1e-6) << i;
    }
  }
}

TEST_F(RootsTest, RootsAreWrittenOnTheSchemeAndIntoTheRootFiles) {
  ScriptedUi ui;
  ASSERT_TRUE(ShowRoots(ui, MakePolynom({2, 3, 1}), dir_));
  const auto& texts = ui.SchemeTexts();
  // Re and Im for each of the two roots; the second root is written 10 units further along y.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].x, 250);
  EXPECT_EQ(texts[0].y, 250);
  EXPECT_EQ(texts[0].text.rfind("Re0 =", 0), 0u);
  EXPECT_EQ(texts[1].x, 400);
  EXPECT_EQ(texts[1].text.rfind("Im0 =", 0), 0u);
  EXPECT_EQ(texts[2].y, 260);
  EXPECT_EQ(texts[2].text.rfind("Re1 =", 0), 0u);
  // root_u holds the real parts and root_v the imaginary ones, in listing order; a non-negative
  // number has a space where the minus would stand.
  EXPECT_EQ(Read(dir_ / "mcad" / "root_u.prn"),
            "-1.00000000000000E+0000\r\n-2.00000000000000E+0000\r\n");
  EXPECT_EQ(Read(dir_ / "mcad" / "root_v.prn"),
            " 0.00000000000000E+0000\r\n 0.00000000000000E+0000\r\n");
}

TEST_F(RootsTest, APolynomialWithoutRootsGetsTheMessage) {
  ScriptedUi ui;
  EXPECT_FALSE(ShowRoots(ui, MakePolynom({5}), dir_));
  EXPECT_EQ(ui.Texts(Message::Kind::kError), std::vector<std::string>{"Not found roots"});
  EXPECT_FALSE(fs::exists(dir_ / "mcad" / "root_u.prn"));
}

TEST_F(RootsTest, AnUnwritableRootFileIsReportedAndTheRootsStillCome) {
  // A regular file takes the folder's name, so nothing can be created beneath it. The temporary
  // stream closes at the end of this statement, before ShowRoots runs.
  std::ofstream(dir_ / "mcad") << "a file where the folder should be";
  ScriptedUi ui;
  EXPECT_TRUE(ShowRoots(ui, MakePolynom({2, 3, 1}), dir_));
  EXPECT_EQ(ui.Texts(Message::Kind::kError).size(), 1u);
}

TEST_F(RootsTest, RootMethodsByCode) {
  const Polynom p = MakePolynom({4, 2});
  const Polynom q = MakePolynom({1, 0, 1});
  ScriptedUi ui;
  // One ui serves all three calls and its graphs accumulate, so the single graph counted below
  // comes from code 44.
  RunRootsMethod(ui, 41, p, q, dir_);
  EXPECT_TRUE(ui.Graphs().empty());
  RunRootsMethod(ui, 44, p, q, dir_);
  ASSERT_EQ(ui.Graphs().size(), 1u);
  const GraphRequest& field = ui.Graphs()[0];
  EXPECT_EQ(field.graphKind, 12);
  EXPECT_TRUE(field.crosses);
  EXPECT_EQ(field.slots[0].name, "Indicator");
  // These are the roots +i and -i of q; p = 2s + 4 would have given x = -2.
  EXPECT_EQ(field.slots[0].x, (std::vector<double>{0, 0}));
  EXPECT_EQ(field.slots[0].y, (std::vector<double>{1, -1}));
  RunRootsMethod(ui, 45, p, q, dir_);
  EXPECT_EQ(ui.Texts(Message::Kind::kInfo),
            std::vector<std::string>{"Who knows, what should I do? ..:(_Quelm)"});
}

// s + v: the root of step k is -v.
std::optional<Polynom> Shifted(long double v) {
  return MakePolynom({v, 1.0L});
}

TEST_F(RootsTest, AnimationNeedsExactlyOneVariedParameter) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, " Variable paramter not choised "}, {{"K1", "T2"}, " Too many variable parameters "}};
  for (const auto& [names, message] : cases) {
    ScriptedUi ui;
    RootsAnimationSettings settings;
    EXPECT_FALSE(RunRootsAnimation(ui, settings, names, Shifted, dir_));
    EXPECT_EQ(ui.Texts(Message::Kind::kInfo), std::vector<std::string>{message});
  }
}

TEST_F(RootsTest, AnimationAsksTwoToFiveStepsAndKeepsEveryStepsRoots) {
  ScriptedUi ui;
  // The answers are begin, end and number of points. 6 and 1.5 are each refused with a message and
  // the dialog is asked again; 3 points from 0 to 2 then give v = 0, 1, 2.
  ui.QueueDialog({{0, 2, 6}, {}});
  ui.QueueDialog({{0, 2, 1.5L}, {}});
  ui.QueueDialog({{0, 2, 3.9L}, {}});  // truncated to 3
  RootsAnimationSettings settings;
  const std::optional<RootsAnimation> a = RunRootsAnimation(ui, settings, {"K5"}, Shifted, dir_);
  ASSERT_TRUE(a);
  EXPECT_EQ(ui.Texts(Message::Kind::kInfo),
            (std::vector<std::string>{" Maximum points may be 5 ", " Minimum points may be 2 "}));
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "K5 begin");
  // 70 is the end value the first dialog offered; the accepted answer, 2, is what settings holds
  // afterwards.
  EXPECT_EQ(static_cast<long double>(ui.Dialogs()[0].Row(2).value), 70.0L);
  ASSERT_EQ(a->steps.size(), 3u);
  EXPECT_EQ(a->steps[1].label, "K5=   1.000");
  EXPECT_EQ(a->steps[2].roots.re[0], -2.0);
  EXPECT_EQ(static_cast<long double>(settings.end), 2.0L);
  // Each step's coefficients are written here, not its roots: step 3 is s + 2, so it starts with 2
  // although its root is -2.
  const std::string text = Read(dir_ / "tmpfile.txt");
  EXPECT_EQ(text.rfind("step:1 Num:1\r\n 0.00000000000000E+0000\r\n 1.00000000000000E+0000\r\n", 0),
            0u);
  EXPECT_NE(text.find("step:3 Num:1\r\n 2.00000000000000E+0000\r\n"), std::string::npos);
}

// Which slots of each shown graph hold points.
std::vector<std::vector<std::size_t>> FilledSlots(const ScriptedUi& ui) {
  std::vector<std::vector<std::size_t>> shown;
  for (const GraphRequest& g : ui.Graphs()) {
    std::vector<std::size_t> filled;
    for (std::size_t s = 0; s < g.slots.size(); ++s) {
      if (g.slots[s].Size() > 0) filled.push_back(s);
    }
    shown.push_back(filled);
  }
  return shown;
}

TEST_F(RootsTest, AnimationDisplaysPageThroughTheSteps) {
  RootsAnimation a;
  for (int k = 0; k < 3; ++k) {
    RootsAnimationStep step;
    step.label = "K=" + std::to_string(k);
    step.roots.re.emplace_back(-k);
    step.roots.im.emplace_back(0.0L);
    a.steps.push_back(step);
  }
  {
    ScriptedUi ui;
    ShowRootsAnimation(ui, a, 103);
    EXPECT_EQ(FilledSlots(ui), (std::vector<std::vector<std::size_t>>{{0, 1, 2}}));
    EXPECT_EQ(ui.Graphs()[0].slots[2].name, "K=2");
  }
  // Each key closes one graph and picks the next: the third PageDown wraps from step 2 to 0, End
  // goes to 2, PageUp to 1, Home to 0, and Escape finishes. Seven keys therefore give seven
  // graphs.
  const std::vector<int> keys = {key::kPageDown, key::kPageDown, key::kPageDown, key::kEnd,
                                 key::kPageUp,   key::kHome,     key::kEscape};
  {
    ScriptedUi ui;
    for (const int k : keys)
      ui.QueueGraphExit(k);
    ShowRootsAnimation(ui, a, 104);
    EXPECT_EQ(FilledSlots(ui),
              (std::vector<std::vector<std::size_t>>{{0}, {1}, {2}, {0}, {2}, {1}, {0}}));
  }
  {
    ScriptedUi ui;
    for (const int k : keys)
      ui.QueueGraphExit(k);
    ShowRootsAnimation(ui, a, 105);
    // The same moves as for 104, but step k also keeps the steps before it, filling slots 0 to k.
    EXPECT_EQ(FilledSlots(ui), (std::vector<std::vector<std::size_t>>{
                                   {0}, {0, 1}, {0, 1, 2}, {0}, {0, 1, 2}, {0, 1}, {0}}));
    EXPECT_TRUE(ui.Graphs()[0].crosses);
  }
}

}  // namespace
}  // namespace zarvex
