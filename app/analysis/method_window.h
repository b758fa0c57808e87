#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/method_lists.h"
#include "core/analysis/method_runner.h"
#include "core/ui/ui.h"

class QEventLoop;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace zarvex::app {

class FormulaView;

// TMethodForm, "Methods": the transfer function of the analysis block as a fraction, its
// coefficients and the criteria's working in three text areas, and the method lists of the group
// the Run menu chose. Choosing an item hands its code to the analysis block; while a method of the
// "root" or "sintez" group (or another caller's loop) waits for codes, a choice answers that wait
// instead. Closing the window ends every wait with code 27 and gives the main window back.
class MethodWindow : public QWidget {
  Q_OBJECT

 public:
  // The tool windows of the synthesis mode's panel.
  enum class Tool { kRoots, kFunctionals, kRegulators };

  // What the window reaches outside itself, made once by the program's wiring.
  struct Services {
    // A method code chosen: the analysis block is opened again and runs it.
    std::function<void(int code)> chooseCode;
    // One of the criteria that run at once on the block's transfer function.
    std::function<void(ImmediateCriterion)> runCriterion;
    // The main window's controls, taken while the window is open and given back when it closes.
    std::function<void(bool enabled)> enableMain;
    // "CfFile.txt", where the analysis block writes W(s) for the function panel.
    std::function<std::filesystem::path()> coefficientFile;
    std::function<void(Tool)> openTool;
  };

  static constexpr int kWidth = 630;
  static constexpr int kHeight = 470;

  explicit MethodWindow(QWidget* parent = nullptr);
  ~MethodWindow() override;

  void SetServices(Services services) { services_ = std::move(services); }

  // The analysis block's operation opens the window for a method group: the text areas cleared,
  // the group's lists shown (the others hidden), the tool panel in synthesis mode, the main
  // window's controls taken. Opening it again while open changes the group.
  void Open(std::string_view group, bool synthesis);
  [[nodiscard]] const std::string& Group() const { return group_; }
  [[nodiscard]] bool SynthesisMode() const { return synthesis_; }

  // The text areas, as the port's SetMethodText fills them.
  void SetText(MethodArea area, const std::vector<std::string>& lines);
  [[nodiscard]] QStringList Text(MethodArea area) const;
  [[nodiscard]] QPlainTextEdit& Memo(MethodArea area) const;

  // The function panel: W(s) read again from the coefficient file, or a picture of a method.
  void ReloadFormula();
  // After the analysis block's dialogs: W(s) read again and the window brought to the front.
  void Refresh();
  void ShowPicture(const QImage& picture);
  // The picture the function panel shows once the item of `code` is chosen (the formulas of an
  // estimate beside its list).
  void SetPictureFor(int code, QImage picture) { pictures_[code] = std::move(picture); }
  [[nodiscard]] FormulaView& Formula() const { return *formula_; }

  // The lists by their control names (method_list::...). Items replaced here keep the codes of
  // their rows (a harmonic sweep names its two items after its parameter).
  void SetListItems(std::string_view list, const QStringList& items);
  void ShowList(std::string_view list, bool shown);
  [[nodiscard]] QListWidget* List(std::string_view list) const;
  [[nodiscard]] bool ListShown(std::string_view list) const;

  // What a click or Enter on an item does: the item's code goes to the waiting loop when one
  // waits, else it is carried out (its criterion first, when it has one). Ignored while another
  // choice is being carried out.
  void Choose(std::string_view list, int row);

  // The waiting loop of the "root" and "sintez" groups: the next code chosen, 27 on Esc or when
  // the window closes (at once when it is not open).
  int WaitForCode();
  [[nodiscard]] bool Waiting() const { return loop_ != nullptr; }
  [[nodiscard]] bool Running() const { return running_; }

  [[nodiscard]] QGroupBox& ToolPanel() const { return *toolPanel_; }
  void SelectTool(Tool tool);
  // BitBtn1: opens the selected tool window.
  void OpenTool();

 Q_SIGNALS:
  // The waiting loop is about to wait: the tests choose their next item here.
  void codeAwaited();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  QListWidget* AddList(const MethodList& list, QVBoxLayout* column);
  void FitList(QListWidget* list) const;
  // The closing rules: waits end with 27, the lists go, the group becomes " "; the main window
  // gets its controls back once no choice is being carried out.
  void CloseDown();
  void Deliver(int code);

  Services services_;
  QWidget* panel_ = nullptr;
  FormulaView* formula_ = nullptr;
  QLabel* title_ = nullptr;
  std::map<MethodArea, QPlainTextEdit*> memos_;
  std::map<std::string, QListWidget*, std::less<>> lists_;
  QGroupBox* toolPanel_ = nullptr;
  std::vector<QRadioButton*> tools_;
  QPushButton* close_ = nullptr;
  std::string group_ = " ";
  bool synthesis_ = false;
  bool running_ = false;
  bool closePending_ = false;
  QEventLoop* loop_ = nullptr;
  std::optional<int> chosen_;
  std::map<int, QImage> pictures_;
};

}  // namespace zarvex::app
