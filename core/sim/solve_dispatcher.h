#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/scheme/editor.h"
#include "core/scheme/editor_keys.h"
#include "core/sim/run_outcome.h"

namespace zarvex {

class Block;
class Session;

inline constexpr std::string_view kSolveInRunOnlyText = "Solve in Run Regime only !";
inline constexpr std::string_view kAnalysisNotAvailableText = "This analysis is not available yet";

// The code a Run-menu item hands to the dispatcher.
enum class SolveCode : unsigned char {
  kNone = 0,
  kSolve = 62,
  kParameters = 63,
  kHarmonicLinearisation = 64,
  kOptimisationMethods = 67,
  kPopov = 69,
  kCodeB = 70,
  kCharacteristics = 71,
  kStability = 72,
  kQuality = 73,
  kRoots = 74,
  kOptimiseMaxA = 75,
  kOther = 76,
  kSynthesis = 77,
};

// The method names the frequency-characteristic block is told to run.
namespace analysis_method {
inline constexpr std::string_view kCharacter = "character";
inline constexpr std::string_view kStability = "stability";
inline constexpr std::string_view kQuality = "quality";
inline constexpr std::string_view kRoot = "root";
inline constexpr std::string_view kOptMaxAw = "optmaxaw";
inline constexpr std::string_view kOther = "other";
inline constexpr std::string_view kSynthesis = "sintez";
}  // namespace analysis_method

// The analyses live in later subsystems; the dispatcher reaches them through these. An absent
// one answers with kAnalysisNotAvailableText.
struct AnalysisHooks {
  // The operation of a frequency-characteristic block (code 60) for a method name.
  std::function<void(Session&, Block&, std::string_view method)> frequencyBlockOperation;
  std::function<void(Session&)> harmonicLinearisation;
  std::function<void(Session&)> popovCriterion;
  // Space on a correction block; false when no correction is built in, and the block's own
  // operation runs instead.
  std::function<bool(Session&, Block&)> correction;
};

// Everything the scheme mode "Run" does with a command, a key or the mouse: moves the cursor,
// edits the parameters of the block under it, simulates, and starts the analyses of the
// frequency-characteristic blocks. The cursor moves through the keyboard editor, without lines.
class SolveDispatcher {
 public:
  // Commands and keys of one step; only one is set at a time.
  enum class Step : unsigned char { kNone, kEnter, kSpace, kSimulate, kCharacteristics, kCodeB };

  SolveDispatcher(Session& session, Editor& editor, AnalysisHooks hooks = {});

  // The end of the run preparation: no element is held and the last block is forgotten.
  void StartRun();
  // A Run-menu item.
  void Command(SolveCode code);
  // Runs the last block's operation again.
  void RepeatLast();
  // A key in "Run", as the editor's key step: Enter, Space and the cursor keys act; the rest,
  // Esc included, do nothing here (Esc stops a simulation from inside its loop).
  void Key(EditorKey key);
  // Mouse on the drawing surface, in logical pixels: a click moves the cursor to the cell, a
  // double click also does Enter there.
  void Click(int px, int py);
  void DoubleClick(int px, int py);

  // Set by the window while the parameter table is open: Enter then leaves it alone.
  bool parameterTableOpen = false;
  // Set by the "Synthesis" menu item before its code.
  bool synthesis = false;

  [[nodiscard]] const std::string& MethodName() const { return method_; }
  // The block whose operation ran last; nullptr when none has run since the run preparation.
  [[nodiscard]] Block* LastBlock() const { return last_; }
  // True while the last operation run was a correction block's, started with Space; that
  // block's operation reads it to tell Space from Enter.
  [[nodiscard]] bool Correction() const { return correction_; }
  // The outcome of the last simulation started here.
  [[nodiscard]] const std::optional<RunOutcome>& LastRun() const { return lastRun_; }

 private:
  void Dispatch(Step step);
  void EnterOnCursor();
  void SpaceOnCursor();
  void Simulate();
  void RunMethodOnFrequencyBlocks(std::string_view method);
  // `correction` marks the correction block's own operation, started with Space.
  void RunBlockOperation(Block& block, bool correction = false);
  void NotAvailable();
  [[nodiscard]] Block* LargeBlockUnderCursor() const;

  Session& session_;
  Editor& editor_;
  AnalysisHooks hooks_;
  std::string method_;
  Block* last_ = nullptr;
  bool correction_ = false;
  std::optional<RunOutcome> lastRun_;
};

// Run (Ctrl+R): prepares the scheme for "Run" and starts the dispatcher. A scheme with errors
// goes back to "Edit" with its error cells set and false returned.
bool RunSchemeCommand(Session& session, SolveDispatcher& dispatcher);

// Solve (F6): only in "Run", where the dispatcher simulates; elsewhere a message box says so.
void SolveSchemeCommand(Session& session, SolveDispatcher& dispatcher);

}  // namespace zarvex
