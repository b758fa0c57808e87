/*
 * Drives the dispatcher of Run mode through a scripted user interface. A test draws a small scheme
 * on the grid, enters Run, queues the answers and keys the dispatcher will ask for, sends a
 * command, key or click, and then reads what the interface recorded. The dispatcher, the editor
 * and the scheme builder all work on the one session of the fixture, so a drawn block, the cursor
 * and the run flag are seen by each of them. Order matters: answers are queued before the command
 * that consumes them, and Run is entered before Solve. Analyses are observed through hooks that
 * write into the fixture.
 */
#include "core/sim/solve_dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex {
namespace {

using testing::SchemeBuilder;
namespace cell = testing::cell;

constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kTimeCharacteristic = 62;
constexpr std::uint8_t kFrequencyBlock = 60;
constexpr std::uint8_t kCorrection = 46;

using Kind = ScriptedUi::Message::Kind;

// Members are built in the order declared, and the later ones are built from the earlier: ui must
// stay before session, and session before editor and draw.
class SolveDispatcherTest : public ::testing::Test {
 protected:
  ScriptedUi ui;
  Session session{ui};
  Editor editor{session.scheme, ui};
  SchemeBuilder draw{session.scheme};

  struct Call {
    Block* block;
    std::string method;
  };
  // Filled by the frequency block hook in the order of the calls, so the tests can check both the
  // order of the blocks and the method.
  std::vector<Call> calls;
  int harmonicCalls = 0;
  int popovCalls = 0;

  // The hooks capture this and write into the fixture, so a dispatcher holding them must not
  // outlive it; the tests keep theirs as a local. The method name arrives as a view and is stored
  // as a string of its own.
  AnalysisHooks RecordingHooks() {
    AnalysisHooks hooks;
    hooks.frequencyBlockOperation = [this](Session&, Block& b, std::string_view m) {
      calls.push_back({&b, std::string(m)});
    };
    hooks.harmonicLinearisation = [this](Session&) { ++harmonicCalls; };
    hooks.popovCriterion = [this](Session&) { ++popovCalls; };
    return hooks;
  }

  // step -> aperiodic link (6, 2) -> time characteristic (10, 2).
  void DrawChain() {
    // A block covers 3 by 3 cells from its anchor: the step takes columns 2 to 4 and the link 6 to
    // 8, both in rows 2 to 4. That leaves columns 5 and 9 for the arrows, which sit in the middle
    // row 3.
    draw.Put(2, 2, kStep).Put(5, 3, cell::kArrowRight).Put(6, 2, kAperiodic);
    draw.Put(9, 3, cell::kArrowRight).Put(10, 2, kTimeCharacteristic);
  }
  // A failed ASSERT returns from this helper only, not from the test that called it; the test goes
  // on with a scheme that is not in Run.
  void EnterRun(SolveDispatcher& d) { ASSERT_TRUE(RunSchemeCommand(session, d)); }
  void CursorTo(int x, int y) { session.scheme.cursor = {x, y}; }
};

TEST_F(SolveDispatcherTest, RunRefusesABrokenSchemeAndReturnsToEdit) {
  draw.Put(2, 2, kStep).Put(5, 3, cell::kArrowRight);  // an arrow into nothing
  // Set by hand so that the check after the refused command has a known mode to compare with.
  session.scheme.mode = SchemeMode::kEdit;
  SolveDispatcher d(session, editor);
  EXPECT_FALSE(RunSchemeCommand(session, d));
  EXPECT_EQ(session.scheme.mode, SchemeMode::kEdit);
  // A refused scheme must leave no plan behind, since nothing may be solved from it.
  EXPECT_FALSE(session.plan.has_value());
  EXPECT_EQ(ui.Texts(Kind::kError), std::vector<std::string>{std::string(kSchemeErrorText)});
  ASSERT_FALSE(session.scheme.errorCells.empty());
  // Solve now refuses, without any dialog.
  SolveSchemeCommand(session, d);
  EXPECT_EQ(ui.Texts(Kind::kInfo), std::vector<std::string>{"Solve in Run Regime only !"});
  EXPECT_TRUE(ui.Dialogs().empty());
}

TEST_F(SolveDispatcherTest, SolveAsksStepAndTimeAndRunsTheConstantStepLoop) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  EXPECT_EQ(session.scheme.mode, SchemeMode::kRun);
  // The first list answers the dialog's rows in order, here step 0.01 and time 1, which makes the
  // 100 steps of the expected value.
  ui.QueueDialog({{0.01L, 1.0L}, {}});
  SolveSchemeCommand(session, d);
  ASSERT_EQ(ui.Dialogs().size(), 1U);
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "Step");
  EXPECT_EQ(ui.Dialogs()[0].Row(2).name, "Time");
  ASSERT_TRUE(d.LastRun().has_value());
  EXPECT_EQ(d.LastRun()->status, RunOutcome::Status::kCompleted);
  // 100 backward-difference steps of T = 1: 1 - 1.01^-100.
  EXPECT_NEAR(session.scheme.BlockWithAnchor(6, 2)->output.Value(),
              static_cast<double>(1.0L - std::pow(1.01L, -100.0L)), 1e-9);
  // A completed run stays active, which keeps its recorded curves for the viewer; compare the
  // cancelled and the failed runs below.
  EXPECT_TRUE(session.run.active);
}

TEST_F(SolveDispatcherTest, AVariableStepSolveAsksTimeAndTolerance) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  // Set after Run was entered, so the choice between the two loops has to be made when Solve is
  // sent and not when the scheme is prepared.
  session.settings.variable = true;
  ui.QueueDialog({{2.0L, 0.001L}, {}});
  d.Command(SolveCode::kSolve);
  ASSERT_EQ(ui.Dialogs().size(), 1U);
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "Time");
  EXPECT_EQ(ui.Dialogs()[0].Row(2).name, "Eps");
  EXPECT_EQ(d.LastRun()->status, RunOutcome::Status::kCompleted);
  // The variable step must land on the asked time itself, not one step before or past it.
  EXPECT_NEAR(static_cast<double>(d.LastRun()->reached), 2.0, 1e-9);
}

TEST_F(SolveDispatcherTest, CancellingTheTimeDialogRunsNothing) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  ui.QueueDialogCancel();
  d.Command(SolveCode::kSolve);
  // A cancelled dialog still leaves a LastRun, told apart by its status. The output of the link
  // stays 0 because no step was taken.
  EXPECT_EQ(d.LastRun()->status, RunOutcome::Status::kCancelled);
  EXPECT_FALSE(session.run.active);
  EXPECT_EQ(session.scheme.BlockWithAnchor(6, 2)->output.Value(), 0.0);
}

TEST_F(SolveDispatcherTest, EscStopsASimulationAndKeepsWhatTheObserversRecorded) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  ui.QueueDialog({{0.01L, 10.0L}, {}});
  // Queued before the run starts, so the loop finds the key while it is running and stops short of
  // the 10 units of time asked for.
  ui.QueueKey(key::kEscape);
  d.Command(SolveCode::kSolve);
  EXPECT_EQ(d.LastRun()->status, RunOutcome::Status::kStopped);
  EXPECT_LT(static_cast<double>(d.LastRun()->reached), 10.0);
  // A stopped run counts as active like a completed one, so what was recorded up to the stop can
  // still be shown.
  EXPECT_TRUE(session.run.active);
  // Enter on the observer shows the curve up to the stop.
  CursorTo(11, 3);
  // Cell (11, 3) lies inside the observer anchored at (10, 2).
  d.Key(EditorKey::kEnter);
  ASSERT_EQ(ui.Graphs().size(), 1U);
  ASSERT_FALSE(ui.Graphs()[0].slots.empty());
  EXPECT_GE(ui.Graphs()[0].slots[0].Size(), 1U);
  // Leaving "Run" is what releases the run buffers.
  LeaveRunMode(session);
  EXPECT_FALSE(session.run.active);
  EXPECT_TRUE(session.scheme.BlockWithAnchor(10, 2)->RecordedCurves().empty());
}

TEST_F(SolveDispatcherTest, AFailedVariableStepRunReleasesTheBlocksAndStaysInRun) {
  // Two ways for the integrator to fail. The lag is used by the aperiodic link only, and results
  // holds the codes that are accepted, since either limit may be met first.
  struct Case {
    std::uint8_t code;
    long double lag;  // T of the aperiodic link
    long double time;
    std::set<int> results;
  };
  // From x = 0 the unstable link follows 1 - e^t, whose size passes 1e15 at about t = 34.5, so a
  // time of 60 leaves room for the failure to happen.
  const Case cases[] = {
      {kAmplifier, 0.0L, 2.0L, {1}},  // no states: "Неверные входные параметры "
      // x' = x - 1 grows as e^t: "Процесс нестабильный " past 1e15, or the precision gives out
      // first ("Not ensure precision ").
      {kAperiodic, -1.0L, 60.0L, {2, 3}},
  };
  for (const Case& c : cases) {
    // The cases share the fixture's session, so each one draws its scheme anew and gets a fresh
    // dispatcher.
    session.scheme.ClearScheme();
    draw.Put(2, 2, kStep).Put(5, 3, cell::kArrowRight).Put(6, 2, c.code);
    draw.Put(9, 3, cell::kArrowRight).Put(10, 2, kTimeCharacteristic);
    // Parameter counts from 0, so 1 is the second parameter, T.
    if (c.code == kAperiodic) draw.At(6, 2).Parameter(1).value = c.lag;
    SolveDispatcher d(session, editor);
    EnterRun(d);
    session.settings.variable = true;
    ui.QueueDialog({{c.time, 0.001L}, {}});
    d.Command(SolveCode::kSolve);
    const int result = d.LastRun()->integratorCode;
    EXPECT_TRUE(c.results.contains(result)) << result;
    // A failed run is released at once, unlike a stopped one, yet the session stays in Run and
    // another Solve remains possible.
    EXPECT_FALSE(session.run.active) << result;
    EXPECT_EQ(session.scheme.mode, SchemeMode::kRun);
    // The observer holds nothing, so Enter on it shows no graph.
    CursorTo(11, 3);
    d.Key(EditorKey::kEnter);
    // The interface keeps its graphs over the whole loop, so this also covers the cases before.
    EXPECT_TRUE(ui.Graphs().empty()) << result;
    LeaveRunMode(session);
    // The next case draws and enters Run from Edit again.
    session.scheme.mode = SchemeMode::kEdit;
  }
}

TEST_F(SolveDispatcherTest, EscAsAKeyInRunDoesNothing) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  CursorTo(7, 3);
  // Key hands the key to the dispatcher directly; QueueKey above puts it where a running
  // simulation looks for it. Only the latter stops anything.
  d.Key(EditorKey::kEscape);
  EXPECT_EQ(session.scheme.mode, SchemeMode::kRun);
  EXPECT_EQ(session.scheme.cursor, (CellPos{7, 3}));
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Dialogs().empty());
}

TEST_F(SolveDispatcherTest, EnterOnAnyCellOfABlockEditsItsParametersAndRemembersIt) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  // The reference is kept to check that LastBlock points at this very block and not at a copy.
  Block& link = *session.scheme.BlockWithAnchor(6, 2);
  CursorTo(8, 4);  // the block's bottom-right cell
  ui.QueueDialog({{3.0L}, {}});
  d.Key(EditorKey::kEnter);
  ASSERT_EQ(ui.Dialogs().size(), 1U);
  EXPECT_EQ(d.LastBlock(), &link);
  // Row 1 of the dialog is Parameter(0): rows count from 1, parameters from 0.
  EXPECT_DOUBLE_EQ(link.Parameter(0).value.Value(), 3.0);
  // Menu code 63 is the same Enter, and the repeat runs the last block's operation again.
  d.Command(SolveCode::kParameters);
  d.RepeatLast();
  // One dialog each for Enter, the menu code and the repeat. The last two have no queued answer
  // but are recorded all the same.
  EXPECT_EQ(ui.Dialogs().size(), 3U);
}

TEST_F(SolveDispatcherTest, EnterDoesNothingOnAnArrowOrWhileTheParameterTableIsOpen) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  // Three cases in turn: an arrow at (5, 3), an empty cell at (15, 15), and a cell of the link
  // while the parameter table is open. None may open a dialog or be remembered as the last block.
  CursorTo(5, 3);
  d.Key(EditorKey::kEnter);
  CursorTo(15, 15);
  d.Key(EditorKey::kEnter);
  CursorTo(7, 3);
  d.parameterTableOpen = true;
  d.Key(EditorKey::kEnter);
  EXPECT_TRUE(ui.Dialogs().empty());
  EXPECT_EQ(d.LastBlock(), nullptr);
  d.RepeatLast();  // nothing to repeat
  EXPECT_TRUE(ui.Dialogs().empty());
}

TEST_F(SolveDispatcherTest, EnterOnAnObserverAfterARunOpensTheViewerWithItsCurve) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  ui.QueueDialog({{0.1L, 1.0L}, {}});
  d.Command(SolveCode::kSolve);
  // A cell is 21 pixels wide and 11 high: x = 236 gives 236 div 21 = 11 and y = 35 gives 35 div 11
  // = 3. A double click first moves the cursor there and then acts as Enter.
  d.DoubleClick(11 * 21 + 5, 3 * 11 + 2);  // cell (11, 3), inside the observer
  EXPECT_EQ(session.scheme.cursor, (CellPos{11, 3}));
  ASSERT_EQ(ui.Graphs().size(), 1U);
  EXPECT_EQ(ui.Graphs()[0].graphKind, 1);
  ASSERT_FALSE(ui.Graphs()[0].slots.empty());
  EXPECT_GT(ui.Graphs()[0].slots[0].Size(), 1U);
}

TEST_F(SolveDispatcherTest, CursorKeysAndClicksMoveTheCursorWithinTheGrid) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  CursorTo(14, 14);
  d.Key(EditorKey::kRight);
  d.Key(EditorKey::kDown);
  d.Key(EditorKey::kDown);
  // One step right and two down from (14, 14).
  EXPECT_EQ(session.scheme.cursor, (CellPos{15, 16}));
  d.Key(EditorKey::kLeft);
  d.Key(EditorKey::kLeft);
  EXPECT_EQ(session.scheme.cursor, (CellPos{13, 16}));
  // Moving never draws: the cells passed stay empty.
  EXPECT_EQ(session.scheme.CellCode(14, 14), 0);
  EXPECT_EQ(session.scheme.CellCode(15, 15), 0);
  EXPECT_EQ(session.scheme.CellCode(14, 16), 0);
  CursorTo(1, 5);
  // Column 1 is the left edge, so the cursor stays where it is.
  d.Key(EditorKey::kLeft);
  EXPECT_EQ(session.scheme.cursor, (CellPos{1, 5}));
  d.Click(130, 50);  // 130 div 21 = 6, 50 div 11 = 4
  EXPECT_EQ(session.scheme.cursor, (CellPos{6, 4}));
  d.Click(3, 3);  // cell (0, 0) is raised to (1, 1)
  EXPECT_EQ(session.scheme.cursor, (CellPos{1, 1}));
}

TEST_F(SolveDispatcherTest, StabilityWithoutAFrequencyBlockDoesNothing) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  d.Command(SolveCode::kStability);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(d.LastBlock(), nullptr);
  // The method name is set before any block is looked for, so it changes although no block was
  // reached.
  EXPECT_EQ(d.MethodName(), "stability");
}

TEST_F(SolveDispatcherTest, AnAnalysisThatIsNotThereYetSaysSo) {
  DrawChain();
  draw.Put(20, 20, kFrequencyBlock);
  // Built without hooks, which is what makes the analyses unavailable.
  SolveDispatcher d(session, editor);
  EnterRun(d);
  for (SolveCode code : {SolveCode::kQuality, SolveCode::kHarmonicLinearisation, SolveCode::kPopov,
                         SolveCode::kCharacteristics}) {
    d.Command(code);
  }
  EXPECT_EQ(ui.Texts(Kind::kInfo),
            std::vector<std::string>(4, std::string(kAnalysisNotAvailableText)));
  // The block is remembered even though its analysis could only report that it is missing.
  EXPECT_EQ(d.LastBlock(), session.scheme.BlockWithAnchor(20, 20));
  // Codes 67 and 70 have no effect here at all.
  d.Command(SolveCode::kOptimisationMethods);
  d.Command(SolveCode::kCodeB);
  // Still the four messages of the loop, so the last two codes added none.
  EXPECT_EQ(ui.Messages().size(), 4U);
}

struct MethodCase {
  SolveCode code;
  const char* method;
};

// Inherits the fixture to reuse its session and call recording, and adds the code and method name
// of one case.
class SolveDispatcherMethodTest : public SolveDispatcherTest,
                                  public ::testing::WithParamInterface<MethodCase> {};

TEST_P(SolveDispatcherMethodTest, ReachesEveryFrequencyBlockInNumberOrderWithItsMethod) {
  DrawChain();
  // The block at (30, 30) is put first, so the order of drawing and the order on the grid differ.
  // The expected first block is therefore looked up by the lower number.
  draw.Put(30, 30, kFrequencyBlock).Put(20, 20, kFrequencyBlock);
  SolveDispatcher d(session, editor, RecordingHooks());
  EnterRun(d);
  d.Command(GetParam().code);
  Block* first =
      session.scheme.BlockByNumber(std::min(session.scheme.BlockWithAnchor(20, 20)->number,
                                            session.scheme.BlockWithAnchor(30, 30)->number));
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(calls[0].block, first);
  EXPECT_NE(calls[1].block, first);
  EXPECT_EQ(calls[0].method, GetParam().method);
  EXPECT_EQ(calls[1].method, GetParam().method);
  // The last block is the one visited last, not the one visited first.
  EXPECT_EQ(d.LastBlock(), calls[1].block);
  EXPECT_TRUE(ui.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, SolveDispatcherMethodTest,
                         ::testing::Values(MethodCase{SolveCode::kCharacteristics, "character"},
                                           MethodCase{SolveCode::kStability, "stability"},
                                           MethodCase{SolveCode::kQuality, "quality"},
                                           MethodCase{SolveCode::kRoots, "root"},
                                           MethodCase{SolveCode::kOptimiseMaxA, "optmaxaw"},
                                           MethodCase{SolveCode::kOther, "other"},
                                           MethodCase{SolveCode::kSynthesis, "sintez"}));

TEST_F(SolveDispatcherTest, EnterOnAFrequencyBlockRunsItsCharacteristics) {
  DrawChain();
  draw.Put(20, 20, kFrequencyBlock);
  SolveDispatcher d(session, editor, RecordingHooks());
  EnterRun(d);
  // Leaves "root" as the method, so the "character" expected below shows that Enter sets its own
  // method instead of reusing the previous one.
  d.Command(SolveCode::kRoots);
  CursorTo(21, 22);
  d.Key(EditorKey::kEnter);
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(calls[1].method, "character");
  d.Command(SolveCode::kHarmonicLinearisation);
  d.Command(SolveCode::kPopov);
  // These two analyses have hooks of their own that get no block, so calls does not grow.
  EXPECT_EQ(harmonicCalls, 1);
  EXPECT_EQ(popovCalls, 1);
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SolveDispatcherTest, SpaceRunsOnlyACorrectionBlocksOperationAndMarksIt) {
  DrawChain();
  draw.Put(20, 20, kCorrection);
  SolveDispatcher d(session, editor);
  EnterRun(d);
  CursorTo(7, 3);
  // Cell (7, 3) belongs to the aperiodic link, for which Space must do nothing.
  d.Key(EditorKey::kSpace);
  EXPECT_TRUE(ui.Dialogs().empty());
  EXPECT_FALSE(d.Correction());
  CursorTo(20, 20);
  d.Key(EditorKey::kSpace);
  EXPECT_FALSE(ui.Dialogs().empty());
  // The flag tells an operation started by Space from one started by Enter; the Enter below clears
  // it again.
  EXPECT_TRUE(d.Correction());
  EXPECT_EQ(d.LastBlock(), session.scheme.BlockWithAnchor(20, 20));
  // Enter on it afterwards is an ordinary operation.
  d.Key(EditorKey::kEnter);
  EXPECT_FALSE(d.Correction());
}

TEST_F(SolveDispatcherTest, ANewRunPreparationForgetsTheLastBlockAndTheHeldElement) {
  DrawChain();
  SolveDispatcher d(session, editor);
  EnterRun(d);
  CursorTo(7, 3);
  d.Key(EditorKey::kEnter);
  ASSERT_NE(d.LastBlock(), nullptr);
  // Any value but 0 would do; it stands for an element still held when Run is entered again.
  session.scheme.currentElement = 5;
  LeaveRunMode(session);
  session.scheme.mode = SchemeMode::kEdit;
  // The same dispatcher is prepared a second time, so the state cleared here is its own from the
  // first run.
  EnterRun(d);
  EXPECT_EQ(d.LastBlock(), nullptr);
  EXPECT_EQ(session.scheme.currentElement, 0);
}

}  // namespace
}  // namespace zarvex
