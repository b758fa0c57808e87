/*
 * Carries out what the user asks for in "Run". Keys and most commands pass through Dispatch, while
 * the analyses go to their hooks or to a pass over the blocks that run analyses. Work on a single
 * block meets in RunBlockOperation, which picks the hook or the block's own dialog and then
 * redraws the block. Its callers store the block in last_ afterwards, and RepeatLast uses that
 * together with correction_ and method_. StartRun clears the block and the flag when the mode is
 * entered.
 */
#include "core/sim/solve_dispatcher.h"

#include <algorithm>
#include <utility>

#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"

namespace zarvex {
namespace {

constexpr int kBlockCells = 3;  // a large block covers 3 by 3 cells

// An empty name tells Command that the code has no method, so kNone and kOptimisationMethods do
// nothing.
std::string_view MethodOf(SolveCode code) {
  switch (code) {
    case SolveCode::kStability:
      return analysis_method::kStability;
    case SolveCode::kQuality:
      return analysis_method::kQuality;
    case SolveCode::kRoots:
      return analysis_method::kRoot;
    case SolveCode::kOptimiseMaxA:
      return analysis_method::kOptMaxAw;
    case SolveCode::kOther:
      return analysis_method::kOther;
    case SolveCode::kSynthesis:
      return analysis_method::kSynthesis;
    default:
      return {};
  }
}

}  // namespace

SolveDispatcher::SolveDispatcher(Session& session, Editor& editor, AnalysisHooks hooks)
    : session_(session), editor_(editor), hooks_(std::move(hooks)) {}

void SolveDispatcher::StartRun() {
  session_.scheme.currentElement = 0;
  last_ = nullptr;
  correction_ = false;
}

void SolveDispatcher::Command(SolveCode code) {
  switch (code) {
    case SolveCode::kSolve:
      Dispatch(Step::kSimulate);
      break;
    case SolveCode::kParameters:
      Dispatch(Step::kEnter);
      break;
    case SolveCode::kCodeB:
      Dispatch(Step::kCodeB);
      break;
    case SolveCode::kCharacteristics:
      Dispatch(Step::kCharacteristics);
      break;
    case SolveCode::kHarmonicLinearisation:
      if (hooks_.harmonicLinearisation)
        hooks_.harmonicLinearisation(session_);
      else
        NotAvailable();
      break;
    case SolveCode::kPopov:
      if (hooks_.popovCriterion)
        hooks_.popovCriterion(session_);
      else
        NotAvailable();
      break;
    default:
      if (const std::string_view method = MethodOf(code); !method.empty())
        RunMethodOnFrequencyBlocks(method);
      break;
  }
}

void SolveDispatcher::RepeatLast() {
  // RunBlockOperation overwrites correction_ with its argument, so the flag is handed back to keep
  // a repeated Space from turning into Enter. An analysis block runs again with the name still
  // held in method_.
  if (last_ != nullptr) RunBlockOperation(*last_, correction_);
}

void SolveDispatcher::Key(EditorKey key) {
  switch (key) {
    case EditorKey::kEnter:
      Dispatch(Step::kEnter);
      break;
    case EditorKey::kSpace:
      Dispatch(Step::kSpace);
      break;
    case EditorKey::kNone:
    case EditorKey::kEscape:
      break;
    default: {
      // The editor's cursor step, never drawing: "Run" does not change the scheme.
      const bool lineMode = std::exchange(editor_.lineMode, false);
      editor_.Step(key);
      // The line mode belongs to the editor, so the value it had before the move is put back.
      editor_.lineMode = lineMode;
      break;
    }
  }
}

void SolveDispatcher::Click(int px, int py) {
  // Integer division drops the offset inside the cell: pixels 0 to kCellWidth - 1 all give column
  // 0.
  editor_.MoveCursorTo(px / Viewport::kCellWidth, py / Viewport::kCellHeight);
}

void SolveDispatcher::DoubleClick(int px, int py) {
  Click(px, py);
  Dispatch(Step::kEnter);
}

void SolveDispatcher::Dispatch(Step step) {
  switch (step) {
    case Step::kEnter:
      EnterOnCursor();
      break;
    case Step::kSpace:
      SpaceOnCursor();
      break;
    case Step::kSimulate:
      Simulate();
      break;
    case Step::kCharacteristics:
      RunMethodOnFrequencyBlocks(analysis_method::kCharacter);
      break;
    case Step::kCodeB:
    case Step::kNone:
      break;
  }
}

Block* SolveDispatcher::LargeBlockUnderCursor() const {
  const Scheme& scheme = session_.scheme;
  const CellPos c = scheme.cursor;
  // Only a large block answers Enter and Space. On other cells both handlers get nullptr and
  // return without touching last_.
  if (!Scheme::IsLargeCode(scheme.CellCode(c.x, c.y))) return nullptr;
  return scheme.BlockByNumber(scheme.FindBlockNumber(c.x, c.y));
}

void SolveDispatcher::EnterOnCursor() {
  if (parameterTableOpen) return;
  Block* block = LargeBlockUnderCursor();
  if (block == nullptr) return;
  // Enter on an analysis block asks for its characteristics, so a name left by an earlier command,
  // such as "quality", is replaced before the operation reads it.
  if (block->Kind().runsAnalysis) method_ = analysis_method::kCharacter;
  RunBlockOperation(*block);
  last_ = block;
}

void SolveDispatcher::SpaceOnCursor() {
  Block* block = LargeBlockUnderCursor();
  // Space on a block of another kind leaves last_ and correction_ as they were, so RepeatLast
  // still repeats the earlier operation.
  if (block == nullptr || !block->Kind().correctsOnSpace) return;
  RunBlockOperation(*block, true);
  last_ = block;
}

void SolveDispatcher::Simulate() {
  // A stopped run keeps what its observers recorded up to the stop; the buffers go when "Run" is
  // left (LeaveRunMode) or the next run starts.
  lastRun_ = RunCommand(session_);
}

void SolveDispatcher::RunMethodOnFrequencyBlocks(std::string_view method) {
  // Stored before the loop because RunBlockOperation passes method_ to the hook. The name stays
  // set even when the scheme has no analysis block.
  method_ = std::string(method);
  for (int number = 1; number <= session_.scheme.BlockCount(); ++number) {
    Block* block = session_.scheme.BlockByNumber(number);
    if (block == nullptr || !block->Kind().runsAnalysis) continue;
    RunBlockOperation(*block);
    // Overwritten on each pass: with analysis blocks 2 and 5, a later RepeatLast runs block 5
    // alone.
    last_ = block;
  }
}

void SolveDispatcher::RunBlockOperation(Block& block, bool correction) {
  correction_ = correction;
  if (block.Kind().runsAnalysis) {
    if (hooks_.frequencyBlockOperation)
      hooks_.frequencyBlockOperation(session_, block, method_);
    else
      NotAvailable();
  } else if (!(correction && hooks_.correction && hooks_.correction(session_, block))) {
    // Reached when no correction was asked for, and also when its hook is absent or returns false.
    block.EditParameters(session_);
  }
  // The far corner is included: a block at column 10 is redrawn over columns 10 to 12.
  session_.ui().RedrawCells(block.column, block.row, block.column + kBlockCells - 1,
                            block.row + kBlockCells - 1);
}

void SolveDispatcher::NotAvailable() {
  session_.ui().InfoBox(std::string(kAnalysisNotAvailableText));
}

bool RunSchemeCommand(Session& session, SolveDispatcher& dispatcher) {
  // A scheme already in "Run" counts as success without StartRun, so the last block and its
  // correction flag survive.
  if (session.scheme.mode == SchemeMode::kRun) return true;
  if (!EnterRunMode(session)) {
    LeaveRunMode(session);
    session.scheme.mode = SchemeMode::kEdit;
    return false;
  }
  dispatcher.StartRun();
  return true;
}

void SolveSchemeCommand(Session& session, SolveDispatcher& dispatcher) {
  if (session.scheme.mode != SchemeMode::kRun) {
    session.ui().InfoBox(std::string(kSolveInRunOnlyText));
    return;
  }
  dispatcher.Command(SolveCode::kSolve);
}

}  // namespace zarvex
