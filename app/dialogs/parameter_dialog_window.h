#pragma once

#include <QDialog>
#include <array>

#include "core/ui/parameter_request.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zarvex::app {

// TGMenu21Form, "Input Parameters:": one to seven named values with their marks. Only what can
// belong to a number (with "Pi" after it) may be typed, and a field cannot be left while its
// text is not a number, so a closed dialog always holds numbers.
class ParameterDialogWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 348;
  static constexpr int kHeight = 245;

  explicit ParameterDialogWindow(QWidget* parent = nullptr);

  // Shows the request modally; false when cancelled, the request then unchanged.
  bool Ask(ParameterRequest& request);
  // The two halves of Ask, for a caller that shows the dialog itself.
  void Fill(const ParameterRequest& request);
  void Read(ParameterRequest& request) const;

  // The note window the speed button shows, closed whenever the dialog is activated.
  void SetNoteWindow(QWidget* note) { note_ = note; }

  // Whether a character may be typed into the dialog at all.
  static bool AcceptsCharacter(QChar c);
  // Whether a field's text is a number, or a number of times pi.
  static bool IsNumberText(const QString& text);

  [[nodiscard]] QLineEdit* Field(int k) const { return rows_.at(Index(k)).edit; }
  [[nodiscard]] QCheckBox* Mark(int k) const { return rows_.at(Index(k)).mark; }
  [[nodiscard]] QLabel* Name(int k) const { return rows_.at(Index(k)).label; }

  void accept() override;

  // "Sweep…" is offered for the next request only when the caller can run one: the button
  // closes the dialog as OK does, with the one marked row to sweep noted.
  void OfferSweep(bool offered) { sweepOffered_ = offered; }
  // The marked row the dialog was closed with "Sweep…" for, or 0.
  [[nodiscard]] int SweepRow() const { return sweepRow_; }
  [[nodiscard]] QPushButton* SweepButton() const { return sweep_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Row {
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QCheckBox* mark = nullptr;
    QFrame* line = nullptr;
  };
  static std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }
  // The next shown field or check box after (or before) the given one, wrapping around.
  void MoveFocus(QWidget* from, int step);
  void CheckOnExit(QLineEdit* edit);
  // The one checked mark's row, or 0 when none or several are checked.
  [[nodiscard]] int MarkedRow() const;

  std::array<Row, ParameterRequest::kMaxRows> rows_{};
  int count_ = 1;
  QWidget* note_ = nullptr;
  bool refocusing_ = false;
  QPushButton* sweep_ = nullptr;
  bool sweepOffered_ = false;
  int sweepRow_ = 0;
};

}  // namespace zarvex::app
