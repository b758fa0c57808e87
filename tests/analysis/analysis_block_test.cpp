/*
 * Edits the analysis block of a small drawn scheme and checks the function it ends up holding, the
 * dialogs asked, the messages, the coefficient listing and the file written. A test draws its
 * scheme first, because that sets the anchor by which the fixture finds the block, then queues its
 * dialog answers, then edits. Entry 1 derives the function from the scheme, while Entry 0 takes
 * typed coefficients. Dialogs without a queued answer are confirmed as offered.
 */
#include "core/analysis/analysis_block.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/analysis/coefficient_file.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/session/session.h"
#include "core/ui/scripted_ui.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/analysis/rational_match.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;
namespace kind = testing::kind;
using Kind = ScriptedUi::Message::Kind;

// Request rows count from 1, so Row(1) lands at index 0 of the returned list.
std::vector<std::string> Labels(const ParameterRequest& request) {
  std::vector<std::string> labels;
  for (int k = 1; k <= request.count; ++k)
    labels.push_back(request.Row(k).name);
  return labels;
}

std::vector<long double> Values(const ParameterRequest& request) {
  std::vector<long double> values;
  for (int k = 1; k <= request.count; ++k)
    values.push_back(static_cast<long double>(request.Row(k).value));
  return values;
}

// Lowest power first, degree + 1 values in all: {2, 1} stands for s + 2.
std::vector<long double> Coefficients(const Polynom& p) {
  std::vector<long double> out;
  for (int i = 0; i <= p.degree; ++i)
    out.push_back(PolyCoef(p, i));
  return out;
}

class AnalysisBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate folders.
    dir_ = fs::temp_directory_path() /
           ("zarvex-ab-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left by an earlier process with the same id would otherwise bring in an old
    // coefficient file and upset the check that cancelling writes none.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  FrequencyBlock& Analysis() {
    // Valid only after Chain or Loop has set draw.analysis; the reference cast throws
    // std::bad_cast if another kind of block stands there.
    return dynamic_cast<FrequencyBlock&>(draw.At(draw.analysis.x, draw.analysis.y));
  }
  TransferFunctionResult Edit() { return EditAnalysisBlock(session, Analysis(), CfFile()); }
  fs::path CfFile() const { return dir_ / "CfFile.txt"; }

  // Members are built in declaration order: session takes ui, and draw takes session.scheme, so
  // these three must stay in this order.
  ScriptedUi ui;
  Session session{ui};
  testing::AnalysisSchemes draw{session.scheme};
  fs::path dir_;
};

// With K = T = 1 the link is 1/(s + 1); fed back with a minus it gives 1/(s + 1 + 1) = 1/(s + 2),
// hence numerator {1} and denominator {2, 1}.
TEST_F(AnalysisBlockTest, EntryOneDerivesTheLoopListsItAndWritesTheFile) {
  draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic);
  draw.Aperiodic(7, 4, 1.0L, 1.0L);
  const TransferFunctionResult r = Edit();  // the dialog is confirmed as offered: Entry 1
  ASSERT_TRUE(r.Built());
  ASSERT_EQ(ui.Dialogs().size(), 1U);
  EXPECT_EQ(Labels(ui.Dialogs()[0]), (std::vector<std::string>{"Entry"}));
  EXPECT_EQ(Values(ui.Dialogs()[0]), (std::vector<long double>{1}));
  EXPECT_FALSE(ui.Dialogs()[0].marksEnabled);
  EXPECT_EQ(Coefficients(Analysis().OwnNumerator()), (std::vector<long double>{1}));
  EXPECT_EQ(Coefficients(Analysis().OwnDenominator()), (std::vector<long double>{2, 1}));
  EXPECT_EQ(ui.MethodText(MethodArea::kNumerator), (std::vector<std::string>{"a 0 =   1.00000"}));
  EXPECT_EQ(ui.MethodText(MethodArea::kDenominator),
            (std::vector<std::string>{"b 0 =   2.00000", "b 1 =   1.00000"}));
  const std::optional<TransferFunction> file = ReadCoefficientFile(CfFile());
  // Has to be fatal, since the next line dereferences the optional.
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(Coefficients(file->denominator), (std::vector<long double>{2, 1}));
  // In a scheme the block itself passes its input on unchanged.
  Polynom p;
  Analysis().Denominator(p);
  EXPECT_EQ(Coefficients(p), (std::vector<long double>{1}));
}

TEST_F(AnalysisBlockTest, EntryZeroAsksDegreesThenEveryCoefficientWithItsInitialValue) {
  draw.Chain({kind::kAperiodic});
  // Answers are used in the order queued. Entry 0 leads to the degree dialog, then to one dialog
  // for each coefficient: with m = 1 and n = 2 that makes two for the numerator and three for the
  // denominator, seven in all.
  ui.QueueDialog({{0}, {}});
  ui.QueueDialog({{1, 2}, {}});      // m = 1, n = 2
  ui.QueueDialog({{3, 0.5L}, {}});   // a0, H.y.0
  ui.QueueDialog({{4, 0}, {}});      // a1
  ui.QueueDialog({{5, 0}, {}});      // b0
  ui.QueueDialog({{6, 0.25L}, {}});  // b1
  // b2 is confirmed as offered.
  const TransferFunctionResult r = Edit();
  ASSERT_TRUE(r.Built());
  std::vector<std::vector<std::string>> labels;
  for (const ParameterRequest& d : ui.Dialogs())
    labels.push_back(Labels(d));
  EXPECT_EQ(labels, (std::vector<std::vector<std::string>>{{"Entry"},
                                                           {"m", "n"},
                                                           {"a0", "H.y.0"},
                                                           {"a1", "H.y.1"},
                                                           {"b0", "H.y.0"},
                                                           {"b1", "H.y.1"},
                                                           {"b2", "H.y.2"}}));
  // Coefficients the degrees add start at 1 with an initial value of 0.
  EXPECT_EQ(Values(ui.Dialogs()[3]), (std::vector<long double>{1, 0}));
  // Dialog 6 is b2, the one left unanswered, so the 1 it offers becomes the last coefficient of
  // {5, 6, 1}.
  EXPECT_EQ(Values(ui.Dialogs()[6]), (std::vector<long double>{1, 0}));
  FrequencyBlock& block = Analysis();
  EXPECT_EQ(block.Entry(), 0);
  EXPECT_EQ(Coefficients(block.OwnNumerator()), (std::vector<long double>{3, 4}));
  EXPECT_EQ(Coefficients(block.OwnDenominator()), (std::vector<long double>{5, 6, 1}));
  // Index k holds the H.y.k typed beside coefficient k: 0.5 came with a0 and 0.25 with b1.
  EXPECT_EQ(static_cast<long double>(block.NumeratorInitialValues()[0]), 0.5L);
  EXPECT_EQ(static_cast<long double>(block.DenominatorInitialValues()[1]), 0.25L);
  // The typed function is what the block holds and lists, whatever the scheme says.
  EXPECT_TRUE(testing::SameRational(r.tf, MakePolynom({3, 4}), MakePolynom({5, 6, 1})));
  EXPECT_EQ(ui.MethodText(MethodArea::kNumerator),
            (std::vector<std::string>{"a 0 =   3.00000", "a 1 =   4.00000"}));
  // With Entry 0 the block stands for its own function inside a scheme.
  Polynom p;
  block.Numerator(p);
  EXPECT_EQ(Coefficients(p), (std::vector<long double>{3, 4}));
}

TEST_F(AnalysisBlockTest, BadEntriesAndDegreesAreAskedAgain) {
  draw.Chain({kind::kAperiodic});
  ui.QueueDialog({{300}, {}});
  ui.QueueDialog({{-1}, {}});
  ui.QueueDialog({{0.9L}, {}});        // truncated to 0
  ui.QueueDialog({{-2, 1}, {}});       // no such degree
  ui.QueueDialog({{0, 256}, {}});      // nor this
  ui.QueueDialog({{0.4L, 0.6L}, {}});  // rounded to 0 and 1
  Edit();
  // One message for each refused answer: entries 300 and -1, then the degree pairs (-2, 1) and (0,
  // 256). One bad degree is enough to have the pair asked again, and the entry accepted before it
  // is kept.
  EXPECT_EQ(ui.Texts(Kind::kError), std::vector<std::string>(4, "Error in input data"));
  EXPECT_EQ(Analysis().Entry(), 0);
  EXPECT_EQ(Analysis().OwnNumerator().degree, 0);
  EXPECT_EQ(Analysis().OwnDenominator().degree, 1);
}

TEST_F(AnalysisBlockTest, ANonlinearBlockOnTheWayKeepsTheOldFunctionAndListsNothing) {
  draw.Chain({kind::kIdealRelay});
  const TransferFunctionResult r = Edit();
  EXPECT_EQ(r.status, TransferFunctionResult::Status::kInvalidBlock);
  // Blocks are numbered by column: the step in column 1 is block 1 and the relay in column 5 is
  // block 2.
  EXPECT_EQ(ui.Texts(Kind::kError), std::vector<std::string>{"Nedopustimyi block : 2"});
  EXPECT_TRUE(ui.MethodText(MethodArea::kNumerator).empty());
  EXPECT_TRUE(ui.MethodText(MethodArea::kDenominator).empty());
  // Still the constant 1 that the block held before the edit.
  EXPECT_EQ(Coefficients(Analysis().OwnDenominator()), (std::vector<long double>{1}));
}

TEST_F(AnalysisBlockTest, CancellingEntryChangesNothing) {
  draw.Chain({kind::kAperiodic});
  ui.QueueDialogCancel();
  const TransferFunctionResult r = Edit();
  EXPECT_FALSE(r.Built());
  EXPECT_EQ(Analysis().Entry(), 1);
  // Cancelling has to end the edit before the file is written; SetUp left the folder empty, so a
  // file here could only come from this edit.
  EXPECT_FALSE(fs::exists(CfFile()));
}

TEST_F(AnalysisBlockTest, AnUnwritableCoefficientFileIsReportedAndNothingIsListed) {
  draw.Chain({kind::kAperiodic});
  // The folder itself is passed as the file name, and a directory can't be opened for writing, so
  // the write fails whatever rights the test runs with.
  const TransferFunctionResult r = EditAnalysisBlock(session, Analysis(), dir_);
  // The function was derived before the write was tried, so the result still counts as built; only
  // the listing is held back.
  EXPECT_TRUE(r.Built());
  ASSERT_EQ(ui.Texts(Kind::kError).size(), 1U);
  EXPECT_NE(ui.Texts(Kind::kError)[0].find(dir_.string()), std::string::npos);
  EXPECT_TRUE(ui.MethodText(MethodArea::kNumerator).empty());
}

}  // namespace
}  // namespace zarvex
