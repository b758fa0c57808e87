/*
 * Turns one constant table into the menu bar's menus and their actions. A single pass over the
 * table creates a menu or an action for each row, puts the visible ones under the parent the row
 * names, connects the row's command to the main window and stores the result under its name. The
 * two name tables then serve the main window and the language wiring, while the enabling methods
 * walk the same rows again and pick them by flag. Adding a command therefore means adding one row,
 * placed below the row of its parent menu.
 */
#include "app/main/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "app/main/language_wiring.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/main/status_clock.h"

namespace zarvex::app {
namespace {

using F = MenuItem;
// These short names only keep a table row on one line; the values are the single-bit flags of
// MenuItem, so a row joins several with the bitwise or.
constexpr unsigned kHidden = F::kHidden;
constexpr unsigned kCheck = F::kCheckable;
// Two bits at once: 2 for checkable and 4 for checked make 6. A row with kHidden as well carries
// 7, and the constructor still tests each bit on its own.
constexpr unsigned kOn = F::kCheckable | F::kChecked;
constexpr unsigned kSep = F::kSeparator;
constexpr unsigned kSub = F::kSubmenu;
// Rows with this bit are switched together by SetRunModeCommands, so a new command that needs a
// prepared run only has to carry it.
constexpr unsigned kRun = F::kRunMode;
// SetEditCommands picks its rows by this bit, whether they are visible in the menu or hidden.
constexpr unsigned kEdit = F::kEditGroup;

// Solve dispatcher command codes.

// Editor command codes of the marked-area items.

// Languages by their numbers in the settings file, and the help commands.
constexpr int kRomanian = 0;
// The language numbers leave this table as plain integers through MainWindow::ChooseLanguage, so
// the compiler does not notice one that is mixed up with a help command of the same value.
constexpr int kRussian = 1;
constexpr int kEnglish = 2;
// These go to MainWindow::ShowHelp, which hands the number on unchanged.
constexpr int kHelpContents = 0;
constexpr int kHelpSearch = 1;
constexpr int kHelpOnHelp = 2;

using W = MainWindow;

// clang-format off
constexpr MenuItem kItems[] = {
    {"File1", nullptr, "&File", "", kSub, nullptr, nullptr},
    {"New1", "File1", "&New", "Ctrl+N", 0, nullptr, [](W& w, bool) { w.NewScheme(); }},
    {"Open1", "File1", "&Open...", "Ctrl+O", 0, nullptr, [](W& w, bool) { w.OpenScheme(); }},
    {"Save1", "File1", "&Save", "Ctrl+S", 0, nullptr, [](W& w, bool) { w.SaveScheme(); }},
    {"SaveAs1", "File1", "Save &As...", "", 0, nullptr, [](W& w, bool) { w.SaveSchemeAs(); }},
    {"PrintPrew1", "File1", "Print Preview", "", kSep, nullptr, [](W& w, bool) { w.ShowPrintPreview(); }},
    {"PrinterSetup1", "File1", "Printer Setup", "", 0, nullptr, [](W& w, bool) { w.SetUpPrinter(); }},
    {"Print1", "File1", "&Print...", "Ctrl+P", 0, nullptr, [](W& w, bool) { w.PrintScheme(); }},
    {"Exit1", "File1", "E&xit", "Alt+X", kSep, nullptr, [](W& w, bool) { w.close(); }},

    {"Edit1", nullptr, "&Edit", "", kSub, nullptr, nullptr},
    {"Undo1", "Edit1", "&Undo", "Ctrl+Z", 0, nullptr, [](W& w, bool) { w.Undo(); }},
    {"Redo1", "Edit1", "&Redo", "Ctrl+Y", 0, nullptr, [](W& w, bool) { w.Redo(); }},
    {"Edit2", "Edit1", "&Edit", "Ctrl+E", kSep, nullptr, [](W& w, bool) { w.StartEditing(); }},
    {"Banck1", "Edit1", "&Banck of Blocks", "F2", kEdit, nullptr, [](W& w, bool) { w.ShowOrHideBank(); }},
    {"N20", "Edit1", "Редактор схем", "Ctrl+A", 0, nullptr, [](W& w, bool) { w.SwitchAdvancedEditor(); }},
    {"MarkBegin1", "Edit1", "MarkBe&gin", "Ctrl+B", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kMarkBegin); }},
    {"MarkEnd1", "Edit1", "MarkEn&d", "Ctrl+K", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kMarkEnd); }},
    {"Cut1", "Edit1", "Dele&te", "Del", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kDelete); }},
    {"Copy1", "Edit1", "&Copy", "", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kCopy); }},
    {"Paste1", "Edit1", "&Move", "", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kMove); }},
    {"ReadBlockFrom1", "Edit1", "&Read block from ...", "", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kReadBlockFile); }},
    {"WriteBlockTo1", "Edit1", "&Write Block To...", "", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kWriteBlockFile); }},
    {"Zoom1", "Edit1", "&Zoom", "Ctrl+M", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kZoom); }},
    {"Delete1", "Edit1", "Clear &screen", "", kHidden | kEdit, nullptr, [](W& w, bool) { w.RunEditorCommand(EditorCommand::kClearScreen); }},
    {"N7", "Edit1", "Обновить экран", "F3", kSep, nullptr, [](W& w, bool) { w.RedrawScheme(); }},
    {"N26", "Edit1", "Надписи и текстовые комментарии", "F4", 0, nullptr, [](W& w, bool) { w.ShowDescriptionsWindow(); }},
    {"N24", "Edit1", "Подсказки к элементам", "", kHidden | kOn, nullptr, [](W& w, bool on) { w.ShowBlockNames(on); }},
    {"N25", "Edit1", "Пояснение к элементам", "", kHidden | kOn, nullptr, [](W& w, bool on) { w.ShowBlockDescriptions(on); }},
    {"N23", "Edit1", "Автоматическое проставление стрелок", "", kSep | kOn, nullptr, nullptr},
    {"N27", "Edit1", "Элемент в центре рабочей области ", "", kCheck, nullptr, nullptr},

    {"Run1", nullptr, "&Run", "", kSub, nullptr, nullptr},
    {"Run2", "Run1", "&Run", "Ctrl+R", 0, nullptr, [](W& w, bool) { w.RunScheme(); }},
    {"Solve1", "Run1", "&Solve", "F6", kRun, nullptr, [](W& w, bool) { w.SolveScheme(); }},
    {"ChangeParameters1", "Run1", "&Change Parameters", "", kHidden | kRun, nullptr, [](W& w, bool) { w.PressEnter(); }},
    {"Step1", "Run1", "Step: Constant", "", kSub | kSep | kRun, nullptr, nullptr},
    {"Constant1", "Step1", "&Constant", "", kOn, "step", [](W& w, bool) { w.ShowStepKind(false); }},
    {"Var1", "Step1", "&Variable", "", kCheck, "step", [](W& w, bool) { w.ShowStepKind(true); }},
    {"GarmonicLinearization1", "Run1", "Garmonic &Linearization", "", kSep | kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kHarmonicLinearisation); }},
    {"Popov1", "Run1", "&Popov", "", kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kPopov); }},
    {"OptimMethods1", "Run1", "Optim. Methods: Poisk 2", "", kSub | kHidden | kRun, nullptr, nullptr},
    {"Poisk21", "OptimMethods1", "Poisk &2", "", 0, nullptr, nullptr},
    {"Poisk41", "OptimMethods1", "Poisk &4", "", 0, nullptr, nullptr},
    {"NelderMid1", "OptimMethods1", "&Nelder-Mid", "", 0, nullptr, nullptr},
    {"HukJivs1", "OptimMethods1", "&Huk-Jivs", "", 0, nullptr, nullptr},
    {"Characteristics1", "Run1", "C&haracteristics", "F9", kSep | kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kCharacteristics); }},
    {"Stability1", "Run1", "S&tability", "", kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kStability); }},
    {"Quality1", "Run1", "&Quality", "", kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kQuality); }},
    {"Roots1", "Run1", "R&oots", "", kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kRoots); }},
    {"OptimMaxAw1", "Run1", "Optim &Max A(w)", "", kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kOptimiseMaxA); }},
    {"Sintez1", "Run1", "S&ynthesis", "", kRun, nullptr, [](W& w, bool) { w.Synthesise(); }},
    {"Other1", "Run1", "Oth&er", "", kRun, nullptr, [](W& w, bool) { w.Analyse(SolveCode::kOther); }},

    {"Tools1", nullptr, "&Tools", "", kSub, nullptr, nullptr},
    {"Calcul1", "Tools1", "&Calculator", "F8", 0, nullptr, [](W& w, bool) { w.StartCalculator(); }},

    // The zoom of the drawing area, which the small cells need on a modern screen.
    {"View1", nullptr, "&View", "", kSub, nullptr, nullptr},
    {"ZoomIn", "View1", "Zoom &In", "Ctrl++", 0, nullptr, [](W& w, bool) { w.ZoomIn(); }},
    {"ZoomOut", "View1", "Zoom &Out", "Ctrl+-", 0, nullptr, [](W& w, bool) { w.ZoomOut(); }},
    {"ZoomActual", "View1", "&Actual Size", "Ctrl+0", 0, nullptr, [](W& w, bool) { w.SetZoom(1.0); }},
    {"Zoom100", "View1", "100 %", "", kSep | kCheck, "zoom", [](W& w, bool) { w.SetZoom(1.0); }},
    {"Zoom125", "View1", "125 %", "", kCheck, "zoom", [](W& w, bool) { w.SetZoom(1.25); }},
    {"Zoom150", "View1", "150 %", "", kCheck, "zoom", [](W& w, bool) { w.SetZoom(1.5); }},
    {"Zoom200", "View1", "200 %", "", kCheck, "zoom", [](W& w, bool) { w.SetZoom(2.0); }},
    {"Zoom250", "View1", "250 %", "", kCheck, "zoom", [](W& w, bool) { w.SetZoom(2.5); }},
    {"Zoom300", "View1", "300 %", "", kCheck, "zoom", [](W& w, bool) { w.SetZoom(3.0); }},
    {"Zoom400", "View1", "400 %", "", kCheck, "zoom", [](W& w, bool) { w.SetZoom(4.0); }},

    {"Options1", nullptr, "&Options", "", kSub, nullptr, nullptr},
    {"Time1", "Options1", "&Time", "", kSub, nullptr, nullptr},
    {"CurrentTime1", "Time1", "&Current Time", "", 0, nullptr, [](W& w, bool) { w.Clock().ShowCurrentTime(); }},
    {"TimeOfWork1", "Time1", "&Time of  Work", "", 0, nullptr, [](W& w, bool) { w.Clock().ShowTimeOfWork(); }},
    {"TimeOfProgress1", "Time1", "Time of &Progress", "", kOn, nullptr, nullptr},
    {"Path1", "Options1", "&Path...", "", 0, nullptr, [](W& w, bool) { w.ShowPaths(); }},
    {"SpeedBar1", "Options1", "&Speed Bar", "", kSub, nullptr, nullptr},
    {"ShowSpeedBar1", "SpeedBar1", "&Speed Bar", "", kOn, nullptr, [](W& w, bool on) { w.ShowSpeedBar(on); }},
    {"ShowHints1", "SpeedBar1", "&Hints", "", kOn, nullptr, [](W& w, bool on) { w.ShowHints(on); }},
    {"Lang1", "Options1", "&Language", "", kSub, nullptr, nullptr},
    {"EnglishLang", "Lang1", "&English", "", kOn, "lang", [](W& w, bool) { w.ChooseLanguage(kEnglish); }},
    {"RussianLang", "Lang1", "&Russian", "", kCheck, "lang", [](W& w, bool) { w.ChooseLanguage(kRussian); }},
    {"RomanianLang", "Lang1", "R&omanian", "", kCheck, "lang", [](W& w, bool) { w.ChooseLanguage(kRomanian); }},
    {"RussianBlockNames1", "Lang1", "Russian &Block Names", "", kSep | kCheck, nullptr, [](W& w, bool on) { w.Parts().parameters.Languages().KeepRussianBlockNames(on); }},

    {"Help1", nullptr, "&Help", "", kSub, nullptr, nullptr},
    {"Contents1", "Help1", "&Contents", "", 0, nullptr, [](W& w, bool) { w.ShowHelp(kHelpContents); }},
    {"SearchforHelpOn1", "Help1", "&Search for Help On...", "", 0, nullptr, [](W& w, bool) { w.ShowHelp(kHelpSearch); }},
    {"HowtoUseHelp1", "Help1", "&How to Use Help", "", 0, nullptr, [](W& w, bool) { w.ShowHelp(kHelpOnHelp); }},
    {"About1", "Help1", "&About...", "", kSep, nullptr, [](W& w, bool) { w.ShowAbout(); }},
};
// clang-format on

QString S(const char* text) {
  // Some captions are Cyrillic and stored as UTF-8; reading them as Latin-1 would turn each such
  // letter into two wrong characters.
  return QString::fromUtf8(text);
}

}  // namespace

// The span refers to the constant table in static storage, so it stays valid as long as the
// program runs.
std::span<const MenuItem> MainMenu::Items() {
  return kItems;
}

// The order of the rows matters, because a parent is looked up among the menus made so far. Menus
// and actions get Qt parents here (the bar, a parent menu or the window), so the name tables hold
// plain pointers and delete nothing.
MainMenu::MainMenu(QMenuBar& bar, MainWindow& window) {
  QHash<QString, QActionGroup*> groups;
  for (const MenuItem& item : kItems) {
    const QString name = S(item.name);
    // A parent name that has no menu yet gives nullptr, just like a row without a parent: a
    // submenu would then land on the bar itself, and a plain action would only be attached to the
    // window.
    QMenu* parent = item.parent != nullptr ? menus_.value(S(item.parent)) : nullptr;
    QAction* action = nullptr;
    if ((item.flags & F::kSubmenu) != 0) {
      // The parent is passed to the constructor because addMenu does not take ownership; without
      // it a menu would have no owner to delete it.
      auto* menu = new QMenu(S(item.caption), parent != nullptr ? static_cast<QWidget*>(parent)
                                                                : static_cast<QWidget*>(&bar));
      menu->setObjectName(name);
      menus_.insert(name, menu);
      // A submenu is represented by its own action, so it can be found, renamed and disabled by
      // name like a command. Disabling "Step1" this way closes the whole submenu.
      action = menu->menuAction();
      // A hidden menu stays out of its parent: an invisible action could not be enabled with
      // the other Run-mode commands.
      const bool hidden = (item.flags & F::kHidden) != 0;
      // The separator goes in before the menu, since both are appended at the end. A hidden menu
      // adds none, as it would leave a line with nothing behind it.
      if (parent != nullptr && !hidden && (item.flags & F::kSeparator) != 0) parent->addSeparator();
      if (parent == nullptr) {
        bar.addMenu(menu);
      } else if (!hidden) {
        parent->addMenu(menu);
      }
    } else {
      action = new QAction(S(item.caption), &window);
      if (parent != nullptr && (item.flags & F::kSeparator) != 0) parent->addSeparator();
      // An action attached to the window alone shows up in no menu, yet its shortcut is live:
      // "MarkBegin1" answers to Ctrl+B without being visible.
      if ((item.flags & F::kHidden) != 0 || parent == nullptr) {
        window.addAction(action);
      } else {
        parent->addAction(action);
        // Shortcuts act wherever the focus is in the main window, menus open or not.
        window.addAction(action);
      }
      // The first character is read without a null test, so a row without a shortcut must hold an
      // empty string and never nullptr.
      if (item.shortcut[0] != '\0') action->setShortcut(QKeySequence(S(item.shortcut)));
      // Checkable comes before checked because a check state only counts on a checkable action. No
      // command runs from this initial state: it is connected further down, and to a signal that
      // setChecked does not emit.
      action->setCheckable((item.flags & F::kCheckable) != 0);
      action->setChecked((item.flags & F::kChecked) != 0);
      if (item.radioGroup != nullptr) {
        // The reference points into the hash, where a group name seen for the first time starts as
        // nullptr. The first row of "zoom" creates the group and the later ones join it; a
        // QActionGroup is exclusive by default, so ticking one item unticks the others.
        QActionGroup*& group = groups[S(item.radioGroup)];
        if (group == nullptr) group = new QActionGroup(&window);
        group->addAction(action);
      }
      if (item.run != nullptr) {
        // The command hangs on triggered and not on toggled. Code may thus tick an item to match a
        // state, as MainWindow::SetZoom does, without running the command and coming back to
        // itself. With the window as context the connection ends when the window does.
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, run = item.run](bool checked) { run(window, checked); });
      }
    }
    // The object name equals the table name, for menus' own actions as well as for plain ones.
    action->setObjectName(name);
    // Names have to be unique across the whole table, menus included: a second row of the same
    // name would replace the first here. That is why the Edit menu is "Edit1" and its command
    // "Edit2".
    actions_.insert(name, action);
  }
}

// An unknown name gives nullptr. Callers with names from outside, or built from a number, must
// test for it; those with a fixed name of the table may use the result directly.
QAction* MainMenu::Action(const QString& name) const {
  return actions_.value(name, nullptr);
}

// Holds submenus only; the name of a plain command gives nullptr here although Action finds it.
QMenu* MainMenu::Menu(const QString& name) const {
  return menus_.value(name, nullptr);
}

// Disabling an action also silences its shortcut, so F6 and F9 do nothing until a run is prepared.
// The lookup needs no null test because the names come from the table that filled the hash.
void MainMenu::SetRunModeCommands(bool enabled) {
  for (const MenuItem& item : kItems) {
    if ((item.flags & F::kRunMode) != 0) Action(S(item.name))->setEnabled(enabled);
  }
  // "Run2" carries no Run-mode flag, so the loop leaves it alone and this line alone decides its
  // state.
  Action(QStringLiteral("Run2"))->setEnabled(!enabled);
}

// This reaches the hidden rows too: with false, Ctrl+B, Ctrl+K, Del and Ctrl+M stop working
// together with the visible bank command on F2.
void MainMenu::SetEditCommands(bool enabled) {
  for (const MenuItem& item : kItems) {
    if ((item.flags & F::kEditGroup) != 0) Action(S(item.name))->setEnabled(enabled);
  }
}

}  // namespace zarvex::app
