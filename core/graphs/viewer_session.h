#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/graphs/curve_arithmetic.h"
#include "core/graphs/curve_slots.h"
#include "core/graphs/viewer_keys.h"
#include "core/lang/language.h"
#include "core/ui/ui.h"

namespace zarvex {

// What one key did, for the window to show: the session itself draws nothing.
struct ViewerReaction {
  // The slots or the picture changed: the picture is laid out anew, the slot buttons and the
  // points table follow.
  bool redraw = false;
  // Only the current slot changed: the slot buttons and the points table follow.
  bool selection = false;
  // The crosshair stands on a point (possibly the same); `selectPoint` tells whether the points
  // table should select it, which it should not when the point was picked there.
  bool crosshair = false;
  bool selectPoint = false;
  // A magnified stretch now shows in a view of its own.
  bool newView = false;
  // Enter outside the trace: a filled slot is saved to a points file, an empty one is loaded.
  bool openOrSave = false;
  // An information box to show.
  std::string message;
};

// The graph viewer's key loop apart from any window: the slots on show, the views (a magnified
// stretch is shown in a view over the one it came from), the crosshair trace, the two marks of
// the magnifier, the curve arithmetic and deleting. A window feeds it key codes (viewer_key) and
// draws what the reactions and the state tell.
class ViewerSession {
 public:
  explicit ViewerSession(CurveSlots& slots) : slots_(&slots) {}

  // The slots the viewer shows and changes; the program's session holds them.
  void UseSlots(CurveSlots& slots) { slots_ = &slots; }
  [[nodiscard]] CurveSlots& Slots() const { return *slots_; }
  // The magnifier's slot name and its message follow the interface language.
  void SetLanguage(Language language) { language_ = language; }

  // Opens a view of the request's curves, over any view already open.
  void Show(const GraphRequest& request);
  // One key of the loop.
  ViewerReaction Press(int code);
  // A point picked in the points table; the trace moves there on the next kWake.
  void PickPoint(int index) { picked_ = index; }
  // The arithmetic panel's "Solve": a trace ends, then the two slots are combined, on the next
  // key (the panel posts kWake).
  void AskCombine(int first, CurveOperation operation, int second);
  // The window was closed: every view ends as by Esc, magnified ones giving back what they hid.
  ViewerReaction Close();

  // Views open: 0 when the loop is over, 1 for the graphs shown, more for magnified stretches.
  [[nodiscard]] int Depth() const { return static_cast<int>(views_.size()); }
  [[nodiscard]] bool Running() const { return !views_.empty(); }
  // The key that ended the last view that was closed.
  [[nodiscard]] int ExitCode() const { return exitCode_; }
  [[nodiscard]] int GraphKind() const;
  [[nodiscard]] bool Crosses() const;

  [[nodiscard]] bool Tracing() const { return mode_ != Mode::kBrowse; }
  [[nodiscard]] std::optional<int> TraceIndex() const;
  // The point under the crosshair, whose X and Y the read-outs show.
  [[nodiscard]] std::optional<std::pair<double, double>> TracedPoint() const;
  // While the magnifier waits for its marks: how many have been given (0 or 1).
  [[nodiscard]] bool Marking() const { return mode_ == Mode::kMark; }
  [[nodiscard]] int Marks() const { return marks_; }

 private:
  enum class Mode { kBrowse, kTrace, kMark };
  struct View {
    int graphKind = 0;
    bool crosses = false;
    // A magnified view gives these back when it ends.
    std::optional<CurveSlots> hidden;
  };

  ViewerReaction Browse(int code);
  ViewerReaction TraceKey(int code);
  void StartTrace(Mode mode, ViewerReaction& reaction);
  void EndTrace();
  void Magnify(int firstMark, int secondMark, ViewerReaction& reaction);
  void LeaveView(int code, ViewerReaction& reaction);
  void CombineIfAsked(ViewerReaction& reaction);

  CurveSlots* slots_;
  Language language_ = Language::kEnglish;
  std::vector<View> views_;
  int exitCode_ = viewer_key::kEscape;
  Mode mode_ = Mode::kBrowse;
  int traceIndex_ = 0;
  int firstMark_ = -1;
  int marks_ = 0;
  std::optional<int> picked_;
  struct Combination {
    int first = 1;
    CurveOperation operation = CurveOperation::kAdd;
    int second = 2;
  };
  std::optional<Combination> combine_;
};

}  // namespace zarvex
