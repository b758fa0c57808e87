#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis/hurwitz.h"
#include "core/analysis/mikhailov.h"
#include "core/analysis/routh.h"
#include "core/ui/scripted_ui.h"
#include "tests/analysis/polynomial_from_roots.h"

namespace zarvex {
namespace {

using Lines = std::vector<std::string>;
using Message = ScriptedUi::Message;
using Verdict = HurwitzResult::Verdict;
using testing_roots::FromRoots;
using C = std::complex<long double>;

const Polynom kDoubleRoot = MakePolynom({1, 2, 1});        // s^2 + 2s + 1
const Polynom kWrongTurn = MakePolynom({1, -1, 1});        // s^2 - s + 1
const Polynom kImaginaryPair = MakePolynom({1, 1, 1, 1});  // s^3 + s^2 + s + 1
const Polynom kNegativeLead = MakePolynom({-1, -2, -1});   // -s^2 - 2s - 1
const Polynom kThirdOrder = MakePolynom({1, 2, 2, 1});     // s^3 + 2s^2 + 2s + 1

TEST(HurwitzTest, ExamplesGiveTheirDeterminantsAndVerdicts) {
  EXPECT_EQ(
      HurwitzCriterion(kDoubleRoot)->report.lines,
      (Lines{"By Gurvitz:", "det_ 1 =    2.00000", "det_ 2 =    2.00000", "System is stable"}));
  EXPECT_EQ(
      HurwitzCriterion(kWrongTurn)->report.lines,
      (Lines{"By Gurvitz:", "det_ 1 =   -1.00000", "det_ 2 =   -1.00000", "System is unstable"}));
  const HurwitzResult border = *HurwitzCriterion(kImaginaryPair);
  EXPECT_EQ(border.determinants, (std::vector<long double>{1, 0, 0}));
  EXPECT_EQ(border.report.lines.back(), "System is on the border of stability");
  EXPECT_EQ(HurwitzCriterion(MakePolynom({3}))->report.lines,
            (Lines{"By Gurvitz:", "System is stable"}));
}

// The leading coefficient's sign is not one of the determinants: without turning it, -(s + 1)^2
// gave det_1 = -2 and "unstable".
TEST(HurwitzTest, ANegativeLeadingCoefficientIsTurnedFirst) {
  const HurwitzResult r = *HurwitzCriterion(kNegativeLead);
  EXPECT_EQ(r.verdict, Verdict::kStable);
  EXPECT_EQ(r.determinants, (std::vector<long double>{2, 2}));
}

TEST(HurwitzTest, MinorPivotsOnTheLargestElementAndKeepsTheSign) {
  // det [[0, 1, 0], [0, 0, 1], [1, 0, 0]] = 1 (an even permutation); needs both swaps.
  const RealMatrix m = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
  EXPECT_EQ(HurwitzMinor(m, 3), 1.0L);
  EXPECT_EQ(HurwitzMinor(m, 2), 0.0L);  // the leading block is all zero
  const RealMatrix n = {{2, 3}, {4, 5}};
  EXPECT_NEAR(HurwitzMinor(n, 2), -2.0L, 1e-10);  // 3/5 is rounded to the stored format
  EXPECT_EQ(HurwitzMinor(n, 1), 2.0L);
}

TEST(HurwitzTest, RunWritesTheWorkingAndBoxesTheVerdict) {
  ScriptedUi ui;
  RunHurwitzCriterion(ui, kDoubleRoot);
  EXPECT_EQ(ui.MethodText(MethodArea::kResult).size(), 4u);
  EXPECT_EQ(ui.Texts(Message::Kind::kInfo), Lines{"System is stable"});
}

TEST(RouthTest, ExamplesGiveTheirColumnsAndVerdicts) {
  EXPECT_EQ(RouthCriterion(kDoubleRoot)->report.lines,
            (Lines{"By Rauth:", "Elements of the first column :", "Next :  N 1 =   1.00000",
                   "Next :  N 2 =   2.00000", "Next :  N 3 =   1.00000", "Number of right roots:0",
                   "Sistem is stable"}));
  const RouthResult unstable = *RouthCriterion(kWrongTurn);
  EXPECT_EQ(unstable.column.cells, (std::vector<long double>{1, -1, 1}));
  EXPECT_EQ(unstable.rightRoots, 2);
  EXPECT_EQ(unstable.report.lines.back(), "Sistem is unstable");
  // The pivot of row 2 is 0: the table stops there and no count is given.
  EXPECT_EQ(RouthCriterion(kImaginaryPair)->report.lines,
            (Lines{"By Rauth:", "Elements of the first column :", "Next :  N 1 =   1.00000",
                   "Next :  N 2 =   1.00000", "Next :  N 3 =   0.00000",
                   "It is impossible to determine stability"}));
  EXPECT_FALSE(RouthCriterion(kImaginaryPair)->rightRoots);
}

TEST(RouthTest, RunWritesTheWorkingAndBoxesTheVerdict) {
  ScriptedUi ui;
  RunRouthCriterion(ui, kWrongTurn);
  EXPECT_EQ(ui.MethodText(MethodArea::kResult).size(), 7u);
  EXPECT_EQ(ui.Texts(Message::Kind::kInfo), Lines{"Sistem is unstable"});
}

TEST(CriteriaTest, APolynomialAboveDegreeThirtyGetsAMessageInsteadOfAVerdict) {
  std::vector<long double> c(32, 1.0L);
  const Polynom big = MakePolynom(c);
  EXPECT_FALSE(HurwitzCriterion(big));
  EXPECT_FALSE(RouthCriterion(big));
  EXPECT_FALSE(MikhailovCriterion(big));
  for (const auto run : {RunHurwitzCriterion, RunRouthCriterion, RunMikhailovMethod}) {
    ScriptedUi ui;
    run(ui, big);
    EXPECT_EQ(ui.Texts(Message::Kind::kError), Lines{kDegreeTooHighMessage});
    EXPECT_TRUE(ui.MethodText(MethodArea::kResult).empty());
    EXPECT_TRUE(ui.Graphs().empty());
  }
  // Degree 30 itself fits; a zero leading coefficient lowers the degree first.
  c.resize(31);
  EXPECT_TRUE(HurwitzCriterion(MakePolynom(c)));
  c.resize(32, 0.0L);
  EXPECT_TRUE(RouthCriterion(MakePolynom(c)));
}

// The verdicts against the roots themselves. routh: the right-root count, -1 where the table
// meets a zero pivot; hurwitz: the verdict worked out by hand for the border cases.
struct RootCase {
  const char* name;
  std::vector<C> roots;
  long double lead;
  int routh;
  Verdict hurwitz;
};

class VerdictsAgreeWithRoots : public ::testing::TestWithParam<RootCase> {};

TEST_P(VerdictsAgreeWithRoots, OnEveryPolynomialOfTheTable) {
  const RootCase& c = GetParam();
  const Polynom q = FromRoots(c.roots, c.lead);
  bool allLeft = true;
  for (const C& z : c.roots)
    allLeft = allLeft && z.real() < 0.0L;
  const RouthResult routh = *RouthCriterion(q);
  EXPECT_EQ(routh.rightRoots.value_or(-1), c.routh);
  EXPECT_EQ(routh.report.stable, allLeft);
  const HurwitzResult hurwitz = *HurwitzCriterion(q);
  EXPECT_EQ(hurwitz.verdict, c.hurwitz);
  EXPECT_EQ(hurwitz.verdict == Verdict::kStable, allLeft);
  EXPECT_EQ(MikhailovCriterion(q)->report.stable, allLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VerdictsAgreeWithRoots,
    ::testing::Values(
        RootCase{"ThreeRealLeft", {C{-1}, C{-2}, C{-3}}, 1, 0, Verdict::kStable},
        RootCase{"SixRealLeft", {C{-1}, C{-2}, C{-3}, C{-4}, C{-5}, C{-6}}, 1, 0, Verdict::kStable},
        RootCase{"ComplexLeft", {C{-1, 2}, C{-0.5}}, 1, 0, Verdict::kStable},
        RootCase{"LightlyDamped", {C{-0.05, 4}, C{-0.1, 1}, C{-2}}, 1, 0, Verdict::kStable},
        RootCase{"NegativeLead", {C{-1}, C{-2, 1}}, -3, 0, Verdict::kStable},
        RootCase{"OneRight", {C{1}, C{-2}}, 1, 1, Verdict::kUnstable},
        RootCase{"PairRight", {C{0.5, 1}, C{-3}}, 1, 2, Verdict::kUnstable},
        RootCase{"AllRight", {C{1}, C{2}, C{3}}, 1, 3, Verdict::kUnstable},
        RootCase{"PairRightOfFour", {C{0.1, 3}, C{-1}, C{-2}}, 1, 2, Verdict::kUnstable},
        RootCase{"PairRightNegativeLead", {C{0.5, 1}, C{-3}}, -2, 2, Verdict::kUnstable},
        // s^3 + s^2 + s + 1: row 2 has a zero pivot; det_2 = 0.
        RootCase{"ImaginaryPair", {C{0, 1}, C{-1}}, 1, -1, Verdict::kBorder},
        // s^4 + 4s^3 + 7s^2 + 16s + 12: the pivot of row 3 is 16 - (4/3) 12 = 0; det_3 = 0.
        RootCase{"ImaginaryPairOfFour", {C{0, 2}, C{-1}, C{-3}}, 1, -1, Verdict::kBorder},
        // s^2 + s: the last cell is 0, a change; det_2 = a1 a2 = 0.
        RootCase{"RootAtZero", {C{0}, C{-1}}, 1, 1, Verdict::kBorder},
        // s^2 - 1: det_1 = 0 and det_2 = 0, yet the root +1 is to the right; Routh's row 2
        // pivot is 0.
        RootCase{"SymmetricRealPair", {C{1}, C{-1}}, 1, -1, Verdict::kUnstable},
        // s^3 + s^2 - s - 1 = (s + 1)^2 (s - 1): det_2 = 1 * (-1) - 1 * (-1) = 0, det_3 = 0;
        // Routh's row 3 pivot is 0.
        RootCase{"DoubleLeftOneRight", {C{1}, C{-1}, C{-1}}, 1, -1, Verdict::kUnstable}),
    [](const ::testing::TestParamInfo<RootCase>& row) { return std::string(row.param.name); });

// s^3 + s + 1 (one real root left, a pair right): the pivot of row 1 is 0, and det_2 = -1.
TEST(CriteriaTest, AZeroFirstPivotStopsRouthWhileHurwitzFindsANegativeMinor) {
  const Polynom q = MakePolynom({1, 1, 0, 1});
  EXPECT_EQ(RouthCriterion(q)->report.lines.back(), "It is impossible to determine stability");
  EXPECT_EQ(HurwitzCriterion(q)->verdict, Verdict::kUnstable);
  EXPECT_EQ(HurwitzCriterion(q)->determinants[1], -1.0L);
}

TEST(MikhailovTest, ExamplesInterlaceAsWorkedOut) {
  const MikhailovResult twice = *MikhailovCriterion(kDoubleRoot);
  EXPECT_EQ(twice.a, std::vector<long double>{1});
  EXPECT_EQ(twice.b, std::vector<long double>{0});
  EXPECT_TRUE(twice.report.stable);
  EXPECT_EQ(twice.report.lines, (Lines{"By Mikhailov:", " Sistem is stable"}));

  const MikhailovResult third = *MikhailovCriterion(kThirdOrder);
  ASSERT_EQ(third.a.size(), 1u);
  ASSERT_EQ(third.b.size(), 2u);
  EXPECT_NEAR(third.a[0], std::sqrt(0.5L), 1e-6);
  EXPECT_NEAR(third.b[1], std::sqrt(2.0L), 1e-6);
  EXPECT_TRUE(third.report.stable);

  const MikhailovResult touching = *MikhailovCriterion(kImaginaryPair);
  EXPECT_FALSE(touching.interlaced);
  EXPECT_EQ(touching.report.lines.back(), " Sistem is unstable");
}

// s^2 - s + 1 interlaces (A = {1}, B = {0}) but its godograph turns clockwise from (1, 0).
TEST(MikhailovTest, AnInterlacedGodographTurningTheWrongWayIsUnstable) {
  const MikhailovResult r = *MikhailovCriterion(kWrongTurn);
  EXPECT_TRUE(r.interlaced);
  EXPECT_FALSE(r.startsRight);
  EXPECT_EQ(r.report.lines.back(), " Sistem is unstable");
  // Starting on the negative real axis: s^2 + 2s - 1 has a root at -1 + sqrt 2.
  EXPECT_FALSE(MikhailovCriterion(MakePolynom({-1, 2, 1}))->report.stable);
  // -(s + 1)^2 is the same polynomial turned over.
  EXPECT_TRUE(MikhailovCriterion(kNegativeLead)->report.stable);
}

TEST(MikhailovTest, MethodWritesTheVerdictThenShowsTheGodograph) {
  ScriptedUi ui;
  ui.QueueDialog({{0, 2, 0.01L}, {}});
  RunMikhailovMethod(ui, kDoubleRoot);
  EXPECT_EQ(ui.MethodText(MethodArea::kResult), (Lines{"By Mikhailov:", " Sistem is stable"}));
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(static_cast<long double>(ui.Dialogs()[0].Row(2).value), 2.0L);
  ASSERT_EQ(ui.Graphs().size(), 1u);
  const GraphRequest& g = ui.Graphs()[0];
  EXPECT_EQ(g.graphKind, 13);
  ASSERT_EQ(g.slots.size(), 1u);
  const Curve& c = g.slots[0];
  EXPECT_EQ(c.name, "Indicator");
  ASSERT_EQ(c.Size(), 200u);
  EXPECT_NEAR(c.x[0], 1.0, 1e-9);
  EXPECT_NEAR(c.y[0], 0.0, 1e-5);
  for (std::size_t k = 0; k < c.Size(); ++k) {  // U = 1 - w^2, V = 2w
    const double w = 1e-6 + 0.01 * static_cast<double>(k);
    EXPECT_NEAR(c.x[k], 1.0 - w * w, 1e-9);
    EXPECT_NEAR(c.y[k], 2.0 * w, 1e-9);
  }
}

}  // namespace
}  // namespace zarvex
