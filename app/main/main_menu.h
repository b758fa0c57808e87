#pragma once

#include <QHash>
#include <QString>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace zarvex::app {

class MainWindow;

// One item of the main menu as designed: its name, parent menu, caption, shortcut and state,
// and what it does.
struct MenuItem {
  enum Flag : unsigned {
    kHidden = 1U << 0,     // not in the menu; its shortcut still works
    kCheckable = 1U << 1,  // a check item
    kChecked = 1U << 2,
    kSeparator = 1U << 3,  // a separator before it
    kSubmenu = 1U << 4,    // opens a menu of its own
    kRunMode = 1U << 5,    // enabled only while a run is prepared
    kEditGroup = 1U << 6,  // enabled only while editing
  };
  const char* name;
  const char* parent;  // nullptr for the menu bar's own menus
  const char* caption;
  const char* shortcut;
  unsigned flags;
  const char* radioGroup;  // items of one group exclude each other
  // The command, with the item's check state after the click; none for menus and for items
  // whose state others read.
  void (*run)(MainWindow& window, bool checked);
};

// The main menu built from its table, each item connected to its command. Every item is
// reachable by its name.
class MainMenu {
 public:
  static std::span<const MenuItem> Items();

  // Builds the menus into the bar; hidden items go to the window, so their shortcuts work.
  MainMenu(QMenuBar& bar, MainWindow& window);

  [[nodiscard]] QAction* Action(const QString& name) const;
  [[nodiscard]] QMenu* Menu(const QString& name) const;

  // The thirteen Run-mode commands together, "Run" itself the other way.
  void SetRunModeCommands(bool enabled);
  // The commands on the grid and the marked area.
  void SetEditCommands(bool enabled);

 private:
  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
};

}  // namespace zarvex::app
