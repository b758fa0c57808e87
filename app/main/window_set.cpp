/*
 * Creates the program's secondary windows in one pass and keeps typed pointers to them beside a
 * plain list. Create must run once before an accessor is used, since the pointers are null until
 * then. The list follows kTable from its third entry, so Created()[i] belongs to kTable[i + 2]:
 * the viewer, order 2, is at 0 and the regulators, order 14, are at 12.
 */
#include "app/main/window_set.h"

#include "app/analysis/method_window.h"
#include "app/analysis/roots_calculator_window.h"
#include "app/dialogs/descriptions_window.h"
#include "app/dialogs/parameter_dialog_window.h"
#include "app/dialogs/parameter_note_window.h"
#include "app/dialogs/parameter_table_window.h"
#include "app/dialogs/test_description_window.h"
#include "app/main/about_window.h"
#include "app/main/language_wiring.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/main/placeholder_window.h"
#include "app/optim/optimisation_window.h"
#include "app/port/qt_ui.h"
#include "app/printing/print_preview_window.h"
#include "app/synthesis/regulators_window.h"
#include "app/synthesis/square_functional_window.h"
#include "app/synthesis/system_parameters_window.h"
#include "app/synthesis/tuning_table_window.h"
#include "app/viewer/graph_viewer_window.h"
#include "app/viewer/points_table_window.h"
#include "app/viewer/text_pad_window.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

// The index is the creation order, and Create picks entries 9, 10, 18 and 19 by number. A row
// inserted or moved here needs those numbers and the order of the add calls changed with it.
constexpr WindowSet::Entry kTable[] = {
    {"TSplashForm", ""},
    {"TFormMain", "ZARVEX for Windows"},
    {"TFormGraphPg", "Graph viewer"},
    {"TGMenu21Form", "Input Parameters:"},
    {"TMethodForm", "Methods"},
    {"TPrePrnForm", "Preview"},
    {"TGridForm", "Параметры"},
    {"TPntGridForm", "Точки"},
    {"TOptimizationForm", "Optimization"},
    {"TFormTextPad", "Текст под рисунком"},
    {"TFormTopComments", "Текст над рисунком"},
    {"TFormRooter", "Polinom roots calculation"},
    {"TFormIntegral", "Square Functional Calculation"},
    {"TformSysP", "System Parameters"},
    {"TFormRegMain", "Regulators Main Calculating"},
    {"THintForm", "Description"},
    {"TDiscrip", "Введите описание блоков"},
    {"TForm2", "Синтез регулятора"},
    {"Tvatun2", "Задайте кол-во и значения  Тi "},
    {"Tvatun", "Я думаю !!!"},
    {"TAbout3", "?..."},
    {"TForm4", "O..."},
};

}  // namespace

std::span<const WindowSet::Entry> WindowSet::Table() {
  return kTable;
}

// Deletes no window: windows_ holds plain pointers, and the windows are left to their Qt parents.
WindowSet::~WindowSet() = default;

void WindowSet::Create(MainWindow& main) {
  QWidget* parent = &main;
  const auto placeholder = [this, parent](std::size_t order) {
    auto* window = new PlaceholderWindow(QString::fromUtf8(kTable[order].className),
                                         QString::fromUtf8(kTable[order].caption), parent);
    windows_.push_back(window);
    return window;
  };
  // Returns the argument with its own type, so one expression both lists the window and sets the
  // typed member.
  const auto add = [this](auto* window) {
    windows_.push_back(window);
    return window;
  };
  viewer_ = add(new GraphViewerWindow(parent));
  parameterDialog_ = add(new ParameterDialogWindow(parent));
  methods_ = add(new MethodWindow(parent));
  preview_ = add(new PrintPreviewWindow(parent));
  // Block names are fetched through main when the callback is called, not copied at creation.
  parameterTable_ = add(new ParameterTableWindow(
      main.GetSession(),
      [&main] { return main.Parts().parameters.Languages().State().BlockNames(); }, parent));
  pointsTable_ = add(new PointsTableWindow(parent));
  optimisation_ = add(new OptimisationWindow(main.GetSession(), main.Keys(), parent));
  // The callback holds this set's address, so the set has to live as long as the callback can be
  // called.
  main.Ui().MutableWindows().openOptimisation = [this](int block) {
    optimisation_->OpenFor(block);
  };
  commentsPad_ = add(new TextPadWindow(QString::fromUtf8(kTable[9].className),
                                       QString::fromUtf8(kTable[9].caption), parent));
  titlePad_ = add(new TextPadWindow(QString::fromUtf8(kTable[10].className),
                                    QString::fromUtf8(kTable[10].caption), parent));
  roots_ = add(new RootsCalculatorWindow(main.Ui(), parent));
  integral_ = add(new SquareFunctionalWindow(main.Ui(), parent));
  // "Next >>" of the system parameters opens the regulators, so they come first.
  auto* regulators = new RegulatorsWindow(main.Ui(), parent);
  systemParameters_ = add(new SystemParametersWindow(main.Ui(), *regulators, parent));
  // Added only now, after the system parameters, to keep order 14 although it was built before
  // order 13.
  regulators_ = add(regulators);
  testDescription_ = add(new TestDescriptionWindow(parent));
  descriptions_ = add(new DescriptionsWindow(main, parent));
  synthesis_ = add(new TuningTableWindow(main.Ui(), parent));
  synthesisTimes_ = placeholder(18);
  synthesisProgress_ = placeholder(19);
  // The note is opened from the modal dialog; only as the dialog's own window does it open over it.
  parameterNote_ = add(new ParameterNoteWindow(parameterDialog_));
  parameterDialog_->SetNoteWindow(parameterNote_);
  about_ = add(new AboutWindow(parent));
}

// Hides the windows but does not destroy them; the splash and main windows are not in the list.
void WindowSet::HideAll() const {
  for (QWidget* w : windows_)
    w->hide();
}

}  // namespace zarvex::app
