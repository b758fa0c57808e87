#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui.h"

namespace zarvex {

// A screenless Ui: answers come from queues filled beforehand, everything shown is recorded.
// With an empty queue it answers as a user who wants to get on: no to questions, OK to dialogs,
// Esc to key waits and to the graph viewer.
class ScriptedUi : public Ui {
 public:
  struct Message {
    enum class Kind { kError, kInfo, kConfirm, kStatus } kind;
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
  };
  struct SchemeText {
    int x;
    int y;
    std::string text;
    int colour;
  };
  // One dialog answer: the values (and marks) of rows 1..n in order, or nullopt for Cancel.
  struct DialogAnswer {
    std::vector<long double> values;
    std::vector<std::uint8_t> marks;  // optional; missing marks stay as offered
  };

  // Script.
  void QueueKey(int key) { keys_.push_back(key); }
  void QueueConfirm(bool yes) { confirms_.push_back(yes); }
  void QueueDialog(DialogAnswer answer) { dialogs_.emplace_back(std::move(answer)); }
  void QueueDialogCancel() { dialogs_.emplace_back(std::nullopt); }
  // The areas dialog: the request as the answer has it, or nullopt for Cancel.
  void QueueRegimeAreas(std::optional<RegimeAreasRequest> answer) {
    regimeAreas_.push_back(std::move(answer));
  }
  void QueueGraphExit(int key) { graphExits_.push_back(key); }
  void QueueCriterion(int answer) { criteria_.push_back(answer); }

  // Record.
  [[nodiscard]] const std::vector<Message>& Messages() const { return messages_; }
  [[nodiscard]] std::vector<std::string> Texts(Message::Kind kind) const;
  [[nodiscard]] const std::vector<ParameterRequest>& Dialogs() const { return dialogsShown_; }
  [[nodiscard]] const std::vector<RegimeAreasRequest>& RegimeAreasShown() const {
    return regimeAreasShown_;
  }
  [[nodiscard]] const std::vector<GraphRequest>& Graphs() const { return graphs_; }
  [[nodiscard]] const std::vector<std::string>& MethodText(MethodArea area) const;
  [[nodiscard]] const std::vector<SchemeText>& SchemeTexts() const { return schemeTexts_; }
  [[nodiscard]] int RedrawCount() const { return redraws_; }
  [[nodiscard]] double LastProgress() const { return lastProgress_; }
  // The blocks whose Enter opened the optimisation form, in order.
  [[nodiscard]] const std::vector<int>& OptimisationsOpened() const { return optimisations_; }
  [[nodiscard]] int CriterionMenus() const { return criterionMenus_; }

  void ErrorBox(const std::string& text) override;
  void InfoBox(const std::string& text) override;
  bool Confirm(const std::string& text, const std::string& caption) override;
  void ShowStatus(const std::string& text) override;
  std::optional<int> PollKey() override;
  int WaitKey() override;
  void ProcessEvents() override {}
  void Progress(double fraction, const std::string& text) override;
  bool AskParameters(ParameterRequest& request) override;
  bool EditRegimeAreas(RegimeAreasRequest& request) override;
  int AskCriterion(bool menuShown) override;
  void OpenOptimisation(int criterionBlock) override;
  int ShowGraphs(const GraphRequest& request) override;
  void SetMethodText(MethodArea area, const std::vector<std::string>& lines) override;
  void DrawSchemeText(int x, int y, const std::string& text, int colour) override;
  void FillSchemeRect(int x1, int y1, int x2, int y2, int colour) override;
  void RedrawCells(int x1, int y1, int x2, int y2) override;
  void RedrawScheme() override;

 private:
  std::deque<int> keys_;
  std::deque<bool> confirms_;
  std::deque<std::optional<DialogAnswer>> dialogs_;
  std::deque<std::optional<RegimeAreasRequest>> regimeAreas_;
  std::deque<int> graphExits_;
  std::deque<int> criteria_;

  std::vector<Message> messages_;
  std::vector<ParameterRequest> dialogsShown_;
  std::vector<RegimeAreasRequest> regimeAreasShown_;
  std::vector<GraphRequest> graphs_;
  std::map<MethodArea, std::vector<std::string>> methodText_;
  std::vector<SchemeText> schemeTexts_;
  int redraws_ = 0;
  double lastProgress_ = -1.0;
  std::vector<int> optimisations_;
  int criterionMenus_ = 0;
};

}  // namespace zarvex
