#include "app/main/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace zarvex::app {
namespace {

using F = MenuItem;
constexpr unsigned kHidden = F::kHidden;
constexpr unsigned kCheck = F::kCheckable;
constexpr unsigned kOn = F::kCheckable | F::kChecked;
constexpr unsigned kSep = F::kSeparator;
constexpr unsigned kSub = F::kSubmenu;
constexpr unsigned kRun = F::kRunMode;
constexpr unsigned kEdit = F::kEditGroup;

// clang-format off
constexpr MenuItem kItems[] = {
    {"File1", nullptr, "&File", "", kSub, nullptr},
    {"New1", "File1", "&New", "Ctrl+N", 0, nullptr},
    {"Open1", "File1", "&Open...", "Ctrl+O", 0, nullptr},
    {"Save1", "File1", "&Save", "Ctrl+S", 0, nullptr},
    {"SaveAs1", "File1", "Save &As...", "", 0, nullptr},
    {"PrintPrew1", "File1", "Print Preview", "", kSep, nullptr},
    {"PrinterSetup1", "File1", "Printer Setup", "", 0, nullptr},
    {"Print1", "File1", "&Print...", "Ctrl+P", 0, nullptr},
    {"Exit1", "File1", "E&xit", "Alt+X", kSep, nullptr},

    {"Edit1", nullptr, "&Edit", "", kSub, nullptr},
    {"Undo1", "Edit1", "&Undo", "Ctrl+Z", 0, nullptr},
    {"Redo1", "Edit1", "&Redo", "Ctrl+Y", 0, nullptr},
    {"Edit2", "Edit1", "&Edit", "Ctrl+E", kSep, nullptr},
    {"Banck1", "Edit1", "&Banck of Blocks", "F2", kEdit, nullptr},
    {"N20", "Edit1", "Редактор схем", "Ctrl+A", 0, nullptr},
    {"MarkBegin1", "Edit1", "MarkBe&gin", "Ctrl+B", kHidden | kEdit, nullptr},
    {"MarkEnd1", "Edit1", "MarkEn&d", "Ctrl+K", kHidden | kEdit, nullptr},
    {"Cut1", "Edit1", "Dele&te", "Del", kHidden | kEdit, nullptr},
    {"Copy1", "Edit1", "&Copy", "", kHidden | kEdit, nullptr},
    {"Paste1", "Edit1", "&Move", "", kHidden | kEdit, nullptr},
    {"ReadBlockFrom1", "Edit1", "&Read block from ...", "", kHidden | kEdit, nullptr},
    {"WriteBlockTo1", "Edit1", "&Write Block To...", "", kHidden | kEdit, nullptr},
    {"Zoom1", "Edit1", "&Zoom", "Ctrl+M", kHidden | kEdit, nullptr},
    {"Delete1", "Edit1", "Clear &screen", "", kHidden | kEdit, nullptr},
    {"N7", "Edit1", "Обновить экран", "F3", kSep, nullptr},
    {"N26", "Edit1", "Надписи и текстовые комментарии", "F4", 0, nullptr},
    {"N24", "Edit1", "Подсказки к элементам", "", kHidden | kOn, nullptr},
    {"N25", "Edit1", "Пояснение к элементам", "", kHidden | kOn, nullptr},
    {"N23", "Edit1", "Автоматическое проставление стрелок", "", kSep | kOn, nullptr},
    {"N27", "Edit1", "Элемент в центре рабочей области ", "", kCheck, nullptr},

    {"Run1", nullptr, "&Run", "", kSub, nullptr},
    {"Run2", "Run1", "&Run", "Ctrl+R", 0, nullptr},
    {"Solve1", "Run1", "&Solve", "F6", kRun, nullptr},
    {"ChangeParameters1", "Run1", "&Change Parameters", "", kHidden | kRun, nullptr},
    {"Step1", "Run1", "Step: Constant", "", kSub | kSep | kRun, nullptr},
    {"Constant1", "Step1", "&Constant", "", kOn, "step"},
    {"Var1", "Step1", "&Variable", "", kCheck, "step"},
    {"GarmonicLinearization1", "Run1", "Garmonic &Linearization", "", kSep | kRun, nullptr},
    {"Popov1", "Run1", "&Popov", "", kRun, nullptr},
    {"OptimMethods1", "Run1", "Optim. Methods: Poisk 2", "", kSub | kHidden | kRun, nullptr},
    {"Poisk21", "OptimMethods1", "Poisk &2", "", 0, nullptr},
    {"Poisk41", "OptimMethods1", "Poisk &4", "", 0, nullptr},
    {"NelderMid1", "OptimMethods1", "&Nelder-Mid", "", 0, nullptr},
    {"HukJivs1", "OptimMethods1", "&Huk-Jivs", "", 0, nullptr},
    {"Characteristics1", "Run1", "C&haracteristics", "F9", kSep | kRun, nullptr},
    {"Stability1", "Run1", "S&tability", "", kRun, nullptr},
    {"Quality1", "Run1", "&Quality", "", kHidden | kRun, nullptr},
    {"Roots1", "Run1", "R&oots", "", kRun, nullptr},
    {"OptimMaxAw1", "Run1", "Optim &Max A(w)", "", kHidden | kRun, nullptr},
    {"Sintez1", "Run1", "S&ynthesis", "", kRun, nullptr},
    {"Other1", "Run1", "Oth&er", "", kRun, nullptr},

    {"Tools1", nullptr, "&Tools", "", kSub, nullptr},
    {"Calcul1", "Tools1", "&Calculator", "F8", 0, nullptr},

    // The zoom of the drawing area, which the small cells need on a modern screen.
    {"View1", nullptr, "&View", "", kSub, nullptr},
    {"ZoomIn", "View1", "Zoom &In", "Ctrl++", 0, nullptr},
    {"ZoomOut", "View1", "Zoom &Out", "Ctrl+-", 0, nullptr},
    {"ZoomActual", "View1", "&Actual Size", "Ctrl+0", 0, nullptr},
    {"Zoom100", "View1", "100 %", "", kSep | kCheck, "zoom"},
    {"Zoom125", "View1", "125 %", "", kCheck, "zoom"},
    {"Zoom150", "View1", "150 %", "", kCheck, "zoom"},
    {"Zoom200", "View1", "200 %", "", kCheck, "zoom"},
    {"Zoom250", "View1", "250 %", "", kCheck, "zoom"},
    {"Zoom300", "View1", "300 %", "", kCheck, "zoom"},
    {"Zoom400", "View1", "400 %", "", kCheck, "zoom"},

    {"Options1", nullptr, "&Options", "", kSub, nullptr},
    {"Time1", "Options1", "&Time", "", kSub, nullptr},
    {"CurrentTime1", "Time1", "&Current Time", "", 0, nullptr},
    {"TimeOfWork1", "Time1", "&Time of  Work", "", 0, nullptr},
    {"TimeOfProgress1", "Time1", "Time of &Progress", "", kOn, nullptr},
    {"Path1", "Options1", "&Path...", "", 0, nullptr},
    {"SpeedBar1", "Options1", "&Speed Bar", "", kSub, nullptr},
    {"ShowSpeedBar1", "SpeedBar1", "&Speed Bar", "", kOn, nullptr},
    {"ShowHints1", "SpeedBar1", "&Hints", "", kOn, nullptr},
    {"Lang1", "Options1", "&Language", "", kSub, nullptr},
    {"EnglishLang", "Lang1", "&English", "", kOn, "lang"},
    {"RussianLang", "Lang1", "&Russian", "", kCheck, "lang"},
    {"RomanianLang", "Lang1", "R&omanian", "", kCheck, "lang"},

    {"Help1", nullptr, "&Help", "", kSub, nullptr},
    {"Contents1", "Help1", "&Contents", "", 0, nullptr},
    {"SearchforHelpOn1", "Help1", "&Search for Help On...", "", 0, nullptr},
    {"HowtoUseHelp1", "Help1", "&How to Use Help", "", 0, nullptr},
    {"About1", "Help1", "&About...", "", kSep, nullptr},
};
// clang-format on

QString S(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

std::span<const MenuItem> MainMenu::Items() {
  return kItems;
}

MainMenu::MainMenu(QMenuBar& bar, QWidget& window) {
  QHash<QString, QActionGroup*> groups;
  for (const MenuItem& item : kItems) {
    const QString name = S(item.name);
    QMenu* parent = item.parent != nullptr ? menus_.value(S(item.parent)) : nullptr;
    QAction* action = nullptr;
    if ((item.flags & F::kSubmenu) != 0) {
      auto* menu = new QMenu(S(item.caption), parent != nullptr ? static_cast<QWidget*>(parent)
                                                                : static_cast<QWidget*>(&bar));
      menu->setObjectName(name);
      menus_.insert(name, menu);
      action = menu->menuAction();
      // A hidden menu stays out of its parent: an invisible action could not be enabled with
      // the other Run-mode commands.
      const bool hidden = (item.flags & F::kHidden) != 0;
      if (parent != nullptr && !hidden && (item.flags & F::kSeparator) != 0) parent->addSeparator();
      if (parent == nullptr) {
        bar.addMenu(menu);
      } else if (!hidden) {
        parent->addMenu(menu);
      }
    } else {
      action = new QAction(S(item.caption), &window);
      if (parent != nullptr && (item.flags & F::kSeparator) != 0) parent->addSeparator();
      if ((item.flags & F::kHidden) != 0 || parent == nullptr) {
        window.addAction(action);
      } else {
        parent->addAction(action);
        // Shortcuts act wherever the focus is in the main window, menus open or not.
        window.addAction(action);
      }
      if (item.shortcut[0] != '\0') action->setShortcut(QKeySequence(S(item.shortcut)));
      action->setCheckable((item.flags & F::kCheckable) != 0);
      action->setChecked((item.flags & F::kChecked) != 0);
      if (item.radioGroup != nullptr) {
        QActionGroup*& group = groups[S(item.radioGroup)];
        if (group == nullptr) group = new QActionGroup(&window);
        group->addAction(action);
      }
    }
    action->setObjectName(name);
    actions_.insert(name, action);
  }
}

QAction* MainMenu::Action(const QString& name) const {
  return actions_.value(name, nullptr);
}

QMenu* MainMenu::Menu(const QString& name) const {
  return menus_.value(name, nullptr);
}

void MainMenu::SetRunModeCommands(bool enabled) {
  for (const MenuItem& item : kItems) {
    if ((item.flags & F::kRunMode) != 0) Action(S(item.name))->setEnabled(enabled);
  }
  Action(QStringLiteral("Run2"))->setEnabled(!enabled);
}

void MainMenu::SetEditCommands(bool enabled) {
  for (const MenuItem& item : kItems) {
    if ((item.flags & F::kEditGroup) != 0) Action(S(item.name))->setEnabled(enabled);
  }
}

}  // namespace zarvex::app
