/*
 * Checks that a Session gets parameter values from the dialog or, when programmatic entry is set,
 * without showing one. It also fixes what ScriptedUi answers when nothing is queued.
 */
#include "core/session/session.h"

#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

// Rows count from 1 and hold name, value and mark. The values and marks differ between rows, so a
// mix-up becomes visible.
ParameterRequest ThreeValues() {
  ParameterRequest r;
  r.count = 3;
  r.Row(1) = {"K", 1.0L, 0};
  r.Row(2) = {"T", 2.0L, 1};
  r.Row(3) = {"Nu", 0.0L, 0};
  return r;
}

TEST(SessionTest, TheDialogAnswersFromTheScript) {
  ScriptedUi ui;
  Session session(ui);
  // The first list answers values and the second marks, both from row 1 on.
  ui.QueueDialog({{5.0L, 6.0L}, {1}});
  ui.QueueDialogCancel();

  ParameterRequest r = ThreeValues();
  ASSERT_TRUE(session.AskParameters(r));
  EXPECT_EQ(r.Row(1).value.Value(), 5.0);
  EXPECT_EQ(r.Row(1).mark, 1);
  EXPECT_EQ(r.Row(2).value.Value(), 6.0);
  EXPECT_EQ(r.Row(3).value.Value(), 0.0);  // not answered: as offered

  ParameterRequest cancelled = ThreeValues();
  EXPECT_FALSE(session.AskParameters(cancelled));
  // A cancel leaves the offered value in place.
  EXPECT_EQ(cancelled.Row(1).value.Value(), 1.0);
  ASSERT_EQ(ui.Dialogs().size(), 2u);
  EXPECT_EQ(ui.Dialogs()[0].Row(2).name, "T");
}

TEST(SessionTest, ProgrammaticEntryReplacesOnlyTheAddressedValue) {
  ScriptedUi ui;
  Session session(ui);
  // The last number is the row, counted from 1.
  session.programmaticEntry = {true, Real6(9.0L), 2};
  ParameterRequest r = ThreeValues();
  ASSERT_TRUE(session.AskParameters(r));
  EXPECT_TRUE(ui.Dialogs().empty());  // no dialog shown
  EXPECT_EQ(r.Row(1).value.Value(), 1.0);
  EXPECT_EQ(r.Row(2).value.Value(), 9.0);
  EXPECT_EQ(r.Row(2).mark, 1);
}

TEST(SessionTest, AnEmptyScriptAnswersLikeAUserWhoGetsOn) {
  ScriptedUi ui;
  EXPECT_FALSE(ui.Confirm("?", "caption"));
  // Escape as the default lets code that waits for it finish without queued keys.
  EXPECT_EQ(ui.WaitKey(), key::kEscape);
  EXPECT_FALSE(ui.PollKey().has_value());
  EXPECT_EQ(ui.ShowGraphs({}), key::kEscape);
  ui.QueueKey(key::kEnter);
  EXPECT_EQ(ui.PollKey(), key::kEnter);
  ui.ErrorBox("e");
  ui.ShowStatus("s");
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kError), std::vector<std::string>{"e"});
  EXPECT_EQ(ui.Messages().size(), 3u);
}

}  // namespace
}  // namespace zarvex
