/*
 * Checks which parameter record of a source block each dialog row edits. A test makes a block
 * through the harness, sets up a scripted reply, a cancel or a programmatic entry, and then calls
 * EditParameters; the setup comes first because that call takes its input from it. Afterwards the
 * dialog log shows what was asked and the block's records show where the values went. Dialog rows
 * and records are separate numberings, so an expected index must say which one it uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

struct DialogCase {
  int code;
  std::vector<std::string> labels;
  bool marks;
  // The answer typed row by row, and the parameter (in record order) each row must land in.
  std::vector<long double> answer;
  std::vector<std::size_t> parameterOfRow;
};

// Labels and their records as the generators' dialogs give them; rows and records differ in
// order for several kinds.
const std::vector<DialogCase>& Cases() {
  static const std::vector<DialogCase> cases = {
      {33, {"C"}, true, {4}, {0}},
      {34, {"A", "w", "Phase"}, true, {2, 3, 0.5}, {1, 2, 0}},
      {35, {"R"}, false, {0.5}, {0}},
      {37, {"K", "H.y."}, false, {2, -1}, {0, 1}},
      {40, {"DikrZ", "w", "Faza"}, true, {0.5, 2, 0.25}, {1, 2, 0}},
      {97, {"T"}, true, {3}, {0}},
      {103, {"w", "Phase"}, true, {5, 0.5}, {1, 0}},
      {104, {"A", "Phase"}, true, {5, 0.5}, {0, 1}},
      {105, {"A", "T1", "T2"}, true, {2, 3, 4}, {0, 1, 2}},
      {106, {"A", "ti", "T"}, true, {2, 3, 4}, {0, 1, 2}},
      {107, {"A", "t1", "t2", "t3"}, true, {2, 3, 4, 5}, {0, 1, 2, 3}},
      {108, {"A", "ti", "T"}, true, {2, 3, 4}, {0, 1, 2}},
      {109, {"A", "B", "t-", "t+"}, true, {2, 3, 4, 5}, {0, 1, 2, 3}},
      {110, {"A", "ti", "T"}, true, {2, 3, 4}, {0, 2, 1}},
      {111, {"A", "ti", "T"}, true, {2, 3, 4}, {0, 2, 1}},
      {112, {"a"}, true, {3}, {0}},
      {113, {"a"}, true, {3}, {0}},
      {116, {"A", "k"}, true, {2, 3}, {0, 1}},
      {117, {"A", "ti", "T"}, true, {2, 3, 4}, {0, 2, 1}},
      {119, {"A", "t"}, true, {2, 3}, {0, 1}},
      {120, {"A"}, true, {3}, {0}},
      {121, {"A"}, true, {3}, {0}},
      {122, {"k"}, true, {3}, {0}},
  };
  return cases;
}

TEST(SourceDialogTest, LabelsMarksAndWhereTheAnswersGo) {
  for (const DialogCase& c : Cases()) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    BlockHarness h;
    Block& block = h.Make(c.code);
    h.ui.QueueDialog({c.answer, {}});
    block.EditParameters(h.session);
    ASSERT_EQ(h.ui.Dialogs().size(), 1U);
    const ParameterRequest& shown = h.ui.Dialogs()[0];
    // Fatal on a mismatch, since the loop below would read past the end of labels if the dialog
    // had more rows. Row() counts from 1, labels from 0.
    ASSERT_EQ(shown.count, static_cast<int>(c.labels.size()));
    for (int k = 1; k <= shown.count; ++k)
      EXPECT_EQ(shown.Row(k).name, c.labels[static_cast<std::size_t>(k) - 1]);
    EXPECT_EQ(shown.marksEnabled, c.marks);
    for (std::size_t row = 0; row < c.answer.size(); ++row) {
      EXPECT_EQ(static_cast<long double>(block.Parameter(c.parameterOfRow[row]).value),
                c.answer[row])
          << "row " << row + 1;
    }
  }
}

TEST(SourceDialogTest, KindsWithoutParametersAskNothing) {
  for (const int code : {36, 114, 115}) {
    BlockHarness h;
    h.Make(code);
    h.block().EditParameters(h.session);
    EXPECT_TRUE(h.ui.Dialogs().empty()) << code;
  }
}

TEST(SourceDialogTest, CancelChangesNothing) {
  BlockHarness h;
  Block& block = h.Make(34, 0);
  h.ui.QueueDialogCancel();
  block.EditParameters(h.session);
  EXPECT_EQ(static_cast<long double>(block.Parameter(1).value), 1.0L);
  EXPECT_EQ(static_cast<long double>(block.Parameter(2).value), 1.0L);
}

TEST(SourceDialogTest, MarksReachTheNamedRecords) {
  BlockHarness h;
  Block& block = h.Make(34, 0);
  // The first list holds the values and the second the marks, both by dialog row. Marks 1, 0, 1
  // belong to records 1, 2, 0; stored by row number instead, record 1 would get 0 and record 2
  // would get 1, so the checks below tell the two apart.
  h.ui.QueueDialog({{1, 1, 0}, {1, 0, 1}});
  block.EditParameters(h.session);
  EXPECT_EQ(block.Parameter(1).varied, 1);  // Amplitude, row "A"
  EXPECT_EQ(block.Parameter(2).varied, 0);  // w
  EXPECT_EQ(block.Parameter(0).varied, 1);  // Phase
}

// The parameter table lists the records in their own order, so its row number picks the record,
// whatever row the dialog shows it in.
TEST(SourceDialogTest, TableEntryAddressesTheRecordOfItsRow) {
  struct Case {
    int code;
    int row;
    std::size_t parameter;
  };
  const Case cases[] = {{34, 1, 0}, {34, 2, 1}, {34, 3, 2}, {110, 2, 1}, {110, 3, 2}, {40, 1, 0}};
  for (const Case& c : cases) {
    BlockHarness h;
    Block& block = h.Make(c.code);
    h.session.programmaticEntry = {true, Real6(7.5L), c.row};
    block.EditParameters(h.session);
    EXPECT_TRUE(h.ui.Dialogs().empty());
    // Goes through the whole record list so that a stray write shows too. The expected values pass
    // through Real6 to get the same rounding as the stored ones.
    for (std::size_t p = 0; p < block.ParameterCount(); ++p) {
      const long double expected =
          p == c.parameter ? 7.5L : KindOf(c.code).parameters[p].defaultValue;
      EXPECT_EQ(static_cast<long double>(block.Parameter(p).value), Real6(expected))
          << "code " << c.code << " row " << c.row << " parameter " << p;
    }
  }
}

TEST(SourceDialogTest, TableEntryForARecordTheDialogDoesNotEditIsIgnored) {
  BlockHarness h;
  Block& block = h.Make(103);
  // The dialog of code 103 edits records 1 and 0, so table row 3, which is record 2, has no dialog
  // row behind it.
  h.session.programmaticEntry = {true, Real6(7.5L), 3};  // the controlled amplitude
  block.EditParameters(h.session);
  EXPECT_EQ(static_cast<long double>(block.Parameter(2).value), 1.0L);
}

}  // namespace
}  // namespace zarvex
