/*
 * Runs the graph viewer as a state machine fed one key at a time: Press sends a key to Browse or,
 * while a trace is on, to TraceKey, and both answer with a ViewerReaction instead of drawing. The
 * views form a stack over one shared set of slots, so magnifying copies the curves aside before
 * Show loads the stretch, and LeaveView puts the copy back. Picked points and combinations wait as
 * requests until a later key takes them up. A view has to be opened with Show first, since without
 * one Press does nothing.
 */
#include "core/graphs/viewer_session.h"

#include <algorithm>
#include <utility>

#include "core/graphs/graph_titles.h"
#include "core/graphs/trace_cursor.h"

namespace zarvex {

void ViewerSession::Show(const GraphRequest& request) {
  // A view opened over a running trace ends the trace.
  EndTrace();
  views_.push_back(View{request.graphKind, request.crosses, std::nullopt});
  slots_->Show(request);
}

int ViewerSession::GraphKind() const {
  return views_.empty() ? 0 : views_.back().graphKind;
}

bool ViewerSession::Crosses() const {
  return !views_.empty() && views_.back().crosses;
}

std::optional<int> ViewerSession::TraceIndex() const {
  if (!Tracing()) return std::nullopt;
  return traceIndex_;
}

std::optional<std::pair<double, double>> ViewerSession::TracedPoint() const {
  // The slot may have been emptied or refilled since the last key, so the stored index is checked
  // against the curve as it is now: index 9 in a curve of 5 points gives no point.
  if (!Tracing() || !slots_->Filled(slots_->Current())) return std::nullopt;
  const Curve& curve = slots_->At(slots_->Current());
  const auto i = static_cast<std::size_t>(traceIndex_);
  if (i >= curve.Size()) return std::nullopt;
  return std::pair{curve.x[i], curve.y[i]};
}

void ViewerSession::AskCombine(int first, CurveOperation operation, int second) {
  combine_ = Combination{first, operation, second};
}

ViewerReaction ViewerSession::Press(int code) {
  if (views_.empty()) return {};
  return Tracing() ? TraceKey(code) : Browse(code);
}

ViewerReaction ViewerSession::Browse(int code) {
  ViewerReaction reaction;
  const int current = slots_->Current();
  switch (code) {
    case viewer_key::kEnter:
      reaction.openOrSave = true;
      break;
    case viewer_key::kTab:
    case viewer_key::kUp:
    case viewer_key::kDown:
      // The starting key only places the crosshair at the slot's remembered cursor; stepping
      // begins with the next key.
      if (slots_->Filled(current)) StartTrace(Mode::kTrace, reaction);
      break;
    case viewer_key::kLeft:
      slots_->SelectPrevious();
      reaction.selection = true;
      break;
    case viewer_key::kRight:
      slots_->SelectNext();
      reaction.selection = true;
      break;
    case viewer_key::kMagnifier:
    case 'l':
      // Inside a magnified stretch the magnifier key goes back to the whole curve.
      if (Depth() > 1) {
        LeaveView(viewer_key::kEscape, reaction);
        // LeaveView looks for a waiting combination itself once the hidden curves are back, so the
        // call at the end is skipped.
        return reaction;
      }
      if (slots_->Filled(current)) StartTrace(Mode::kMark, reaction);
      break;
    case viewer_key::kDelete:
      if (slots_->Filled(current)) {
        slots_->Clear(current);
        reaction.redraw = true;
      }
      break;
    default:
      if (viewer_key::IsExit(code)) {
        LeaveView(code, reaction);
        return reaction;
      }
      break;
  }
  CombineIfAsked(reaction);
  return reaction;
}

void ViewerSession::StartTrace(Mode mode, ViewerReaction& reaction) {
  const int count = static_cast<int>(slots_->At(slots_->Current()).Size());
  if (count == 0) {
    // Nothing to trace: the trace ends as soon as it starts.
    reaction.redraw = true;
    return;
  }
  mode_ = mode;
  marks_ = 0;
  firstMark_ = -1;
  // A cursor of 40 becomes 24 in a curve of 25 points. The empty curve is turned away above
  // because std::clamp needs a lower bound no greater than the upper one.
  traceIndex_ = std::clamp(slots_->Cursor(slots_->Current()), 0, count - 1);
  slots_->SetCursor(slots_->Current(), traceIndex_);
  reaction.crosshair = true;
  reaction.selectPoint = true;
}

// Leaves traceIndex_ as it was; TraceKey relies on that when it passes the second mark to Magnify
// after ending the trace.
void ViewerSession::EndTrace() {
  mode_ = Mode::kBrowse;
  marks_ = 0;
}

ViewerReaction ViewerSession::TraceKey(int code) {
  ViewerReaction reaction;
  const bool marking = mode_ == Mode::kMark;
  // A slot chosen on its button while tracing also ends the trace: the button posts Esc.
  const bool traceable =
      slots_->Filled(slots_->Current()) && slots_->At(slots_->Current()).Size() > 0;
  // A waiting combination ends the trace whatever the key, and is carried out at once. The code
  // below needs a current slot with at least one point, so an emptied slot has to leave here too.
  if (code == viewer_key::kEscape || combine_ || !traceable) {
    EndTrace();
    reaction.redraw = true;
    CombineIfAsked(reaction);
    return reaction;
  }
  const int count = static_cast<int>(slots_->At(slots_->Current()).Size());
  reaction.crosshair = true;
  reaction.selectPoint = true;
  // A pick is spent by the wake key that serves it: index 12 in a curve of 10 points lands on 9. A
  // wake without a pick reaches the switch and leaves the index alone.
  if (code == viewer_key::kWake && picked_) {
    traceIndex_ = std::clamp(*std::exchange(picked_, std::nullopt), 0, count - 1);
    reaction.selectPoint = false;
  } else if (marking && code == viewer_key::kEnter) {
    if (marks_ == 0) {
      firstMark_ = traceIndex_;
      marks_ = 1;
    } else {
      const int first = firstMark_;
      EndTrace();
      // The crosshair flags set above are dropped because the trace is over; Magnify sets redraw
      // and either a message or newView.
      reaction = {};
      Magnify(first, traceIndex_, reaction);
      return reaction;
    }
  } else {
    switch (code) {
      case viewer_key::kUp:
        traceIndex_ = TraceStep(traceIndex_, count, zarvex::TraceKey::kUp);
        break;
      case viewer_key::kDown:
        traceIndex_ = TraceStep(traceIndex_, count, zarvex::TraceKey::kDown);
        break;
      case viewer_key::kTab:
        traceIndex_ = TraceStep(traceIndex_, count, zarvex::TraceKey::kTab);
        break;
      case viewer_key::kEnter:
        traceIndex_ = TraceStep(traceIndex_, count, zarvex::TraceKey::kEnter);
        break;
      default:
        break;
    }
  }
  slots_->SetCursor(slots_->Current(), traceIndex_);
  return reaction;
}

void ViewerSession::Magnify(int firstMark, int secondMark, ViewerReaction& reaction) {
  const std::optional<Curve> part = MagnifiedCurve(slots_->At(slots_->Current()), firstMark,
                                                   secondMark, MagnifierSlotName(language_));
  reaction.redraw = true;
  if (!part) {
    reaction.message = std::string(TooFewPointsMessage(language_));
    return;
  }
  // The stretch is drawn as a line even where the whole curve had crosses.
  GraphRequest request;
  request.slots.push_back(*part);
  request.graphKind = GraphKind();
  // The copy must be taken before Show, which loads the stretch into the same slots object, and
  // stored after it, once the new view is on the stack.
  CurveSlots hidden = *slots_;
  Show(request);
  views_.back().hidden = std::move(hidden);
  reaction.newView = true;
}

void ViewerSession::LeaveView(int code, ViewerReaction& reaction) {
  EndTrace();
  // Moved out before the pop, which would destroy the hidden curves needed below.
  View view = std::move(views_.back());
  views_.pop_back();
  exitCode_ = code;
  if (!view.hidden) return;
  // Back from a magnified stretch: the whole curves return, and the loop over them goes on.
  *slots_ = std::move(*view.hidden);
  reaction.redraw = true;
  CombineIfAsked(reaction);
}

void ViewerSession::CombineIfAsked(ViewerReaction& reaction) {
  if (!combine_ || views_.empty()) return;
  // The request is emptied before the work, so a combination that fails gives one message and is
  // not tried again on the next key.
  const Combination asked = *std::exchange(combine_, std::nullopt);
  const CombineResult result =
      CombineIntoFreeSlot(*slots_, asked.first, asked.operation, asked.second);
  if (result.status != CombineResult::Status::kDone) {
    reaction.message = CombineMessage(result.status);
    return;
  }
  reaction.redraw = true;
}

ViewerReaction ViewerSession::Close() {
  // Nothing asked for is done any more.
  combine_.reset();
  picked_.reset();
  ViewerReaction reaction;
  // Each pass pops one view, so a depth of 3 takes three passes, the innermost first.
  while (!views_.empty())
    LeaveView(viewer_key::kEscape, reaction);
  return reaction;
}

}  // namespace zarvex
