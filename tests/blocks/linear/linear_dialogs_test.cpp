/*
 * Checks how linear blocks ask for their values and where the answers end up. A test queues
 * scripted answers in bench.ui, calls EditParameters, then reads the block's state together with
 * the dialogs and messages that were recorded. Queued answers are used up in order, so a block
 * that opens several dialogs needs them queued in the order it asks. Setting
 * session.programmaticEntry takes another path: it puts one value into a numbered row and opens no
 * dialog.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/blocks/linear/controlled_integrators.h"
#include "core/blocks/transfer_function_block.h"
#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

// Rows count from 1 to count inclusive, so the result lists the names from top to bottom as the
// dialog shows them.
std::vector<std::string> Labels(const ParameterRequest& request) {
  std::vector<std::string> labels;
  for (int k = 1; k <= request.count; ++k)
    labels.push_back(request.Row(k).name);
  return labels;
}

struct LabelCase {
  int code;
  // Compared character by character, so the padding spaces in the labels of code 64 count. The
  // order is that of the dialog, which for code 26 (k, a, b) is not the order of its parameters
  // (a, b, k).
  std::vector<std::string> labels;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << "code " << c.code;
}

class LinearDialogLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LinearDialogLabels, AreTheKindsOwn) {
  BlockHarness bench;
  // No answer is queued: the request is recorded all the same, and only its labels matter here.
  bench.Make(GetParam().code).EditParameters(bench.session);
  ASSERT_EQ(bench.ui.Dialogs().size(), 1U);
  EXPECT_EQ(Labels(bench.ui.Dialogs()[0]), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinearDialogLabels,
    ::testing::Values(LabelCase{22, {"K", "T", "H y"}}, LabelCase{23, {"K", "T", "H y"}},
                      LabelCase{24, {"Ta", "Tb", "H y"}}, LabelCase{25, {"T", "H y"}},
                      LabelCase{26, {"k", "a", "b"}}, LabelCase{27, {"K", "H y"}},
                      LabelCase{30, {"k"}}, LabelCase{31, {"T"}},
                      LabelCase{50, {"K", "H y", "Memory"}}, LabelCase{51, {"K", "H y", "Memory"}},
                      LabelCase{64, {"   Delay   always   <0  ", " OperEntr must be down  "}},
                      LabelCase{82, {"Kx1", "Kx2", "H y"}}, LabelCase{83, {"Kx1", "Kx2", "H y"}},
                      LabelCase{102, {"k_p-reg", "k_i-reg", "k_d-reg"}},
                      LabelCase{138, {"k", "Wo"}}, LabelCase{139, {"Wo", "k"}},
                      LabelCase{140, {"k", "Wo"}}, LabelCase{141, {"Wo", "k"}},
                      LabelCase{142, {"W1", "W2", "k"}}, LabelCase{143, {"W1", "W2", "k"}}));

TEST(LinearDialogTest, KindsWithoutValuesAskNothing) {
  for (const int code : {17, 18, 19, 20, 21, 29, 32, 65}) {
    BlockHarness bench;
    bench.Make(code).EditParameters(bench.session);
    EXPECT_TRUE(bench.ui.Dialogs().empty()) << "code " << code;
  }
}

TEST(LinearDialogTest, OscillatoryLinkAsksKFirstAndKeepsItsParameterOrder) {
  BlockHarness bench;
  Block& block = bench.Make(26);
  // The first list holds the values and the second the marks, both in dialog order k, a, b. So k =
  // 2 with mark 1 must land in Parameter(2), a = 3 unmarked in Parameter(0), and b = 4 with mark 1
  // in Parameter(1).
  bench.ui.QueueDialog({{2.0L, 3.0L, 4.0L}, {1, 0, 1}});
  block.EditParameters(bench.session);
  EXPECT_EQ(block.Parameter(0).value.Value(), 3.0);  // a
  EXPECT_EQ(block.Parameter(1).value.Value(), 4.0);  // b
  EXPECT_EQ(block.Parameter(2).value.Value(), 2.0);  // k
  EXPECT_EQ(block.Parameter(2).varied, 1);
  EXPECT_EQ(block.Parameter(0).varied, 0);
  EXPECT_EQ(block.Parameter(1).varied, 1);

  // The parameter table's second row of the block is b, whatever the dialog's order.
  bench.session.programmaticEntry = {true, 9.0L, 2};
  block.EditParameters(bench.session);
  // Counted in dialog order, row 2 would have been a, and the 9 would have gone to Parameter(0).
  EXPECT_EQ(block.Parameter(1).value.Value(), 9.0);
  EXPECT_EQ(block.Parameter(2).value.Value(), 2.0);
  EXPECT_EQ(bench.ui.Dialogs().size(), 1U);
}

// The answer marks all three rows, but only the first two marks arrive; the third value, 7, is
// still stored. Code 26 also asks three values but is not in this list, because its third row is
// the coefficient b, which does take a mark.
TEST(LinearDialogTest, TheInitialConditionOfAThreeValueDialogCannotBeMarked) {
  for (const int code : {22, 23, 24, 82, 83}) {
    BlockHarness bench;
    Block& block = bench.Make(code);
    bench.ui.QueueDialog({{5.0L, 6.0L, 7.0L}, {1, 1, 1}});
    block.EditParameters(bench.session);
    EXPECT_EQ(block.Parameter(2).value.Value(), 7.0) << code;
    EXPECT_EQ(block.Parameter(0).varied, 1) << code;
    EXPECT_EQ(block.Parameter(1).varied, 1) << code;
    EXPECT_EQ(block.Parameter(2).varied, 0) << code;
  }
}

TEST(LinearDialogTest, ControlledIntegratorMemoryIsAskedButNotAParameter) {
  BlockHarness bench;
  auto& block = dynamic_cast<ControlledIntegrator&>(bench.Make(51));
  EXPECT_EQ(block.Memory(), 0.0L);
  // The dialog has three rows but the block only two parameters. The third answer is kept apart
  // and read through Memory(), so code that walks the parameters by count does not meet it.
  EXPECT_EQ(block.ParameterCount(), 2U);
  bench.ui.QueueDialog({{4.0L, -1.0L, 1.0L}, {1, 1, 1}});
  block.EditParameters(bench.session);
  EXPECT_EQ(block.Parameter(0).value.Value(), 4.0);
  EXPECT_EQ(block.Parameter(1).value.Value(), -1.0);
  EXPECT_EQ(block.Memory(), 1.0L);
  EXPECT_EQ(bench.ui.Dialogs()[0].Row(3).mark, 0);
}

// The values the block was made with, K = 1 and Memory = 0, must survive, including the one that
// is not a parameter.
TEST(LinearDialogTest, ACancelledDialogChangesNothing) {
  BlockHarness bench;
  auto& block = dynamic_cast<ControlledIntegrator&>(bench.Make(50));
  bench.ui.QueueDialogCancel();
  block.EditParameters(bench.session);
  EXPECT_EQ(block.Parameter(0).value.Value(), 1.0);
  EXPECT_EQ(block.Memory(), 0.0L);
}

TEST(LinearDialogTest, BandFiltersReportCornersOutOfOrderAndKeepThem) {
  for (const int code : {142, 143}) {
    BlockHarness bench;
    Block& block = bench.Make(code);
    // Equal corners already count as out of order: W1 must be strictly below W2. The error is only
    // reported; both values stay stored and the dialog is not opened again, unlike the degree
    // dialog of the arbitrary link.
    bench.ui.QueueDialog(Answer({2.0L, 2.0L, 1.0L}));
    block.EditParameters(bench.session);
    EXPECT_EQ(bench.ui.Texts(ScriptedUi::Message::Kind::kError),
              (std::vector<std::string>{"Error in input data"}));
    EXPECT_EQ(block.Parameter(0).value.Value(), 2.0);
    EXPECT_EQ(block.Parameter(1).value.Value(), 2.0);
    EXPECT_EQ(bench.ui.Dialogs().size(), 1U);

    bench.ui.QueueDialog(Answer({0.2L, 3.0L, 1.0L}));
    block.EditParameters(bench.session);
    // Messages pile up over the life of the harness, so a count still at 1 means that the valid
    // corners 0.2 and 3 raised no new error.
    EXPECT_EQ(bench.ui.Texts(ScriptedUi::Message::Kind::kError).size(), 1U);

    bench.ui.QueueDialogCancel();
    // Written straight into the parameter, this puts W1 = 5 above W2 = 3. The cancelled dialog
    // must end the edit before the corner check, or a second error would appear.
    block.Parameter(0).value = 5.0L;
    block.EditParameters(bench.session);
    EXPECT_EQ(bench.ui.Texts(ScriptedUi::Message::Kind::kError).size(), 1U) << "cancelled";
  }
}

// ---- the arbitrary link ----

TEST(LinearDialogTest, ArbitraryLinkAsksDegreesThenEveryCoefficientLeadingFirst) {
  BlockHarness bench;
  auto& block = dynamic_cast<TransferFunctionBlock&>(bench.Make(28));
  // Degrees are rounded to the nearest integer; truncation would turn 1.6 into n = 1. With m = 1
  // and n = 2 there follow m + 1 = 2 numerator and n + 1 = 3 denominator dialogs, six in all with
  // this one.
  bench.ui.QueueDialog(Answer({1.4L, 1.6L}));   // m = 1, n = 2
  bench.ui.QueueDialog(Answer({3.0L, 0.5L}));   // a0: p^1, input history 0
  bench.ui.QueueDialog(Answer({4.0L, 0.25L}));  // a1: p^0, input history 1
  bench.ui.QueueDialog(Answer({2.0L, -1.0L}));  // b0: p^2
  bench.ui.QueueDialog(Answer({5.0L, -2.0L}));  // b1: p^1
  bench.ui.QueueDialog(Answer({6.0L, -3.0L}));  // b2: p^0
  block.EditParameters(bench.session);

  const auto& dialogs = bench.ui.Dialogs();
  ASSERT_EQ(dialogs.size(), 6U);
  EXPECT_EQ(Labels(dialogs[0]), (std::vector<std::string>{"m", "n"}));
  EXPECT_EQ(Labels(dialogs[1]), (std::vector<std::string>{"a0", "H.y.0"}));
  EXPECT_EQ(Labels(dialogs[2]), (std::vector<std::string>{"a1", "H.y.1"}));
  EXPECT_EQ(Labels(dialogs[3]), (std::vector<std::string>{"b0", "H.y.0"}));
  EXPECT_EQ(Labels(dialogs[5]), (std::vector<std::string>{"b2", "H.y.2"}));
  for (const ParameterRequest& request : dialogs)
    EXPECT_FALSE(request.marksEnabled);
  // The degree dialog shows the present degrees, a new coefficient dialog a new coefficient 1.
  EXPECT_EQ(dialogs[0].Row(1).value.Value(), 0.0);
  EXPECT_EQ(dialogs[3].Row(1).value.Value(), 1.0);

  // Coefs lists powers from p^0 upwards, the reverse of the order asked: 3 for p^1 and then 4 for
  // p^0 come back as 4, 3.
  EXPECT_EQ(Coefs(block.EnteredNumerator()), (std::vector<double>{4.0, 3.0}));
  EXPECT_EQ(Coefs(block.EnteredDenominator()), (std::vector<double>{6.0, 5.0, 2.0}));
  const std::vector<Real6> input(block.InputInitialValues().begin(),
                                 block.InputInitialValues().end());
  const std::vector<Real6> output(block.OutputInitialValues().begin(),
                                  block.OutputInitialValues().end());
  // The histories are not reversed: entry k is the H.y.k of dialog k, even though the coefficient
  // asked beside it belongs to a falling power.
  EXPECT_EQ(input, (std::vector<Real6>{0.5L, 0.25L}));
  EXPECT_EQ(output, (std::vector<Real6>{-1.0L, -2.0L, -3.0L}));
}

// The first answer fails on m = -1 and the second on n = 256, so each degree is checked on its
// own. Every refusal reports an error and opens the dialog again, and the cancel ends the loop:
// three dialogs, two errors, and both polynomials still of degree 0.
TEST(LinearDialogTest, ArbitraryLinkRefusesADegreeOutOfRangeAndAsksAgain) {
  BlockHarness bench;
  auto& block = dynamic_cast<TransferFunctionBlock&>(bench.Make(46));
  bench.ui.QueueDialog(Answer({-1.0L, 1.0L}));
  bench.ui.QueueDialog(Answer({0.0L, 256.0L}));
  bench.ui.QueueDialogCancel();
  block.EditParameters(bench.session);
  EXPECT_EQ(bench.ui.Dialogs().size(), 3U);
  EXPECT_EQ(bench.ui.Texts(ScriptedUi::Message::Kind::kError),
            (std::vector<std::string>{"Error in input data", "Error in input data"}));
  EXPECT_EQ(block.EnteredNumerator().degree, 0);
  EXPECT_EQ(block.EnteredDenominator().degree, 0);
}

TEST(LinearDialogTest, ArbitraryLinkTakesATableValueIntoItsRow) {
  BlockHarness bench;
  auto& block = dynamic_cast<TransferFunctionBlock&>(bench.Make(28));
  // Row numbers depend on the degrees, so the polynomials have to be in place first. Degrees 1 and
  // 2 give 2 + 3 = 5 rows, which makes row 6 the first one past the end.
  block.SetPolynomials(MakePolynom({1.0L, 2.0L}), MakePolynom({3.0L, 4.0L, 5.0L}));
  // Rows: a0 (p^1), a1 (p^0), b0 (p^2), b1 (p^1), b2 (p^0).
  for (const auto& [row, value] : {std::pair{1, 20.0L}, std::pair{4, 40.0L}, std::pair{5, 30.0L}}) {
    // Numerator rows come first, each polynomial from its leading power down. Row 4 is thus the
    // second denominator row, p^1, and row 5 is p^0.
    bench.session.programmaticEntry = {true, value, row};
    block.EditParameters(bench.session);
  }
  bench.session.programmaticEntry = {true, 99.0L, 6};  // past the last row: nothing
  block.EditParameters(bench.session);
  EXPECT_TRUE(bench.ui.Dialogs().empty());
  // Rows 2 and 3 were never addressed, so a1 = 1 and b0 = 5 keep their values.
  EXPECT_EQ(Coefs(block.EnteredNumerator()), (std::vector<double>{1.0, 20.0}));
  EXPECT_EQ(Coefs(block.EnteredDenominator()), (std::vector<double>{30.0, 40.0, 5.0}));
}

}  // namespace
}  // namespace zarvex::testing
