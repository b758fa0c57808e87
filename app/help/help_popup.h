#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>

#include "core/scheme/scheme_mode.h"

namespace zarvex::app {

class HelpBrowser;

// The help pop-up of a block type: its name, which opens the block's help page, the test scheme
// of the type where there is one, and help on help.
class HelpPopup : public QMenu {
  Q_OBJECT

 public:
  HelpPopup(HelpBrowser& help, QWidget* parent);

  // Where the right click was: the big bank, or a large block of the scheme in "Run".
  enum class Source { kBank, kScheme };

  // Opens the pop-up for a block type at a screen position, its name shown as the first item.
  void OpenFor(int blockType, const QString& name, QPoint global, Source source = Source::kBank);
  [[nodiscard]] int BlockType() const { return blockType_; }
  // An item by its name ("Denumirea", "Tests1", "Description1", "AboutHelp1").
  [[nodiscard]] QAction* Item(const QString& name) const;

  // Loads the test scheme of a block type; the item is offered only when this is set.
  std::function<void(int blockType)> loadTestScheme;
  // Describes the open test scheme; offered only over the scheme in "Run" while testSchemeOpen
  // says a test scheme is open.
  std::function<void()> describeTestScheme;
  std::function<bool()> testSchemeOpen;
  // The scheme mode, for the topic of help on help.
  std::function<SchemeMode()> mode;
  // Where the pop-up opens; replaced by the tests, which have no screen to show a menu on.
  std::function<void(QMenu&, QPoint global)> openMenu;

 private:
  [[nodiscard]] SchemeMode Mode() const;

  HelpBrowser& help_;
  int blockType_ = 0;
  QAction* name_;
  QAction* tests_;
  QAction* descriptionSeparator_;
  QAction* description_;
};

}  // namespace zarvex::app
