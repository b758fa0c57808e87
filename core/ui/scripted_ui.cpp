/*
 * Stands in for a screen by taking replies from the front of per-kind queues and appending what
 * the logic shows to records for later inspection. Messages of the four kinds share one list, so
 * their relative order is kept, and Texts filters it. Dialog requests are recorded before the
 * reply is applied, so the records hold what was offered, not what was answered.
 */
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

// Returns nullopt on an empty queue, so callers choose their own fallback with value_or.
template <typename T>
std::optional<T> PopFront(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

std::vector<std::string> ScriptedUi::Texts(Message::Kind kind) const {
  std::vector<std::string> out;
  for (const Message& m : messages_) {
    if (m.kind == kind) out.push_back(m.text);
  }
  return out;
}

const std::vector<std::string>& ScriptedUi::MethodText(MethodArea area) const {
  // A lasting empty vector, so the returned reference stays valid for an area with no text and the
  // map gains no entry.
  static const std::vector<std::string> kNone;
  const auto found = methodText_.find(area);
  return found == methodText_.end() ? kNone : found->second;
}

void ScriptedUi::ErrorBox(const std::string& text) {
  messages_.push_back({Message::Kind::kError, text});
}

void ScriptedUi::InfoBox(const std::string& text) {
  messages_.push_back({Message::Kind::kInfo, text});
}

bool ScriptedUi::Confirm(const std::string& text, const std::string& /*caption*/) {
  messages_.push_back({Message::Kind::kConfirm, text});
  return PopFront(confirms_).value_or(false);
}

void ScriptedUi::ShowStatus(const std::string& text) {
  messages_.push_back({Message::Kind::kStatus, text});
}

// Shares its queue with WaitKey, so a poll uses up a key queued for a later wait.
std::optional<int> ScriptedUi::PollKey() {
  return PopFront(keys_);
}

int ScriptedUi::WaitKey() {
  return PopFront(keys_).value_or(key::kEscape);
}

void ScriptedUi::Progress(double fraction, const std::string& /*text*/) {
  lastProgress_ = fraction;
}

bool ScriptedUi::AskParameters(ParameterRequest& request) {
  dialogsShown_.push_back(request);
  if (dialogs_.empty()) return true;  // OK with the values as offered
  // An empty queue has already been accepted as OK; a queued nullopt is a separate case and means
  // Cancel.
  const std::optional<DialogAnswer> next = std::move(dialogs_.front());
  dialogs_.pop_front();
  if (!next) return false;
  const DialogAnswer& answer = *next;
  for (int k = 1; k <= request.count; ++k) {
    const auto i = static_cast<std::size_t>(k) - 1;
    // Rows beyond the answer keep their offered values: with count 3 and two values, row 3 is
    // untouched.
    if (i < answer.values.size()) request.Row(k).value = answer.values[i];
    if (i < answer.marks.size() && request.marksEnabled) request.Row(k).mark = answer.marks[i];
  }
  return true;
}

int ScriptedUi::AskCriterion(bool menuShown) {
  // Nothing chosen unless the script chose: the menu closed with no item.
  constexpr int kNothingChosen = 27;
  // Leaves before counting or taking an answer, so repeated calls for an open menu do not use up
  // the script.
  if (menuShown) return kNothingChosen;
  ++criterionMenus_;
  if (criteria_.empty()) return kNothingChosen;
  const int answer = criteria_.front();
  criteria_.pop_front();
  return answer;
}

void ScriptedUi::OpenOptimisation(int criterionBlock) {
  optimisations_.push_back(criterionBlock);
}

bool ScriptedUi::EditRegimeAreas(RegimeAreasRequest& request) {
  regimeAreasShown_.push_back(request);
  if (regimeAreas_.empty()) return true;  // OK with the tables as offered
  std::optional<RegimeAreasRequest> next = std::move(regimeAreas_.front());
  regimeAreas_.pop_front();
  if (!next) return false;
  // Replaces the whole request, names and area count included, where AskParameters changes single
  // rows.
  request = std::move(*next);
  return true;
}

int ScriptedUi::ShowGraphs(const GraphRequest& request) {
  graphs_.push_back(request);
  return PopFront(graphExits_).value_or(key::kEscape);
}

void ScriptedUi::SetMethodText(MethodArea area, const std::vector<std::string>& lines) {
  methodText_[area] = lines;
}

void ScriptedUi::DrawSchemeText(int x, int y, const std::string& text, int colour) {
  schemeTexts_.push_back({x, y, text, colour});
}

void ScriptedUi::FillSchemeRect(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*colour*/) {}

void ScriptedUi::RedrawCells(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {
  ++redraws_;
}

void ScriptedUi::RedrawScheme() {
  ++redraws_;
}

}  // namespace zarvex
