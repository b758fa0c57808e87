/*
 * Builds one context menu in the constructor and adapts it to a block type on every opening.
 * OpenFor stores the type, sets the first item's text and decides what is enabled or visible, and
 * the click handlers read the stored type when an item is triggered. The commands are callbacks
 * plugged in from outside, so each is tested for presence before it is called.
 */
#include "app/help/help_popup.h"

#include <optional>
#include <string>

#include "app/help/help_browser.h"
#include "app/lang/ui_text.h"
#include "core/config/help_context.h"
#include "core/config/test_schemes.h"

namespace zarvex::app {

HelpPopup::HelpPopup(HelpBrowser& help, QWidget* parent) : QMenu(parent), help_(help) {
  setObjectName(QStringLiteral("PopupMenuHelp"));
  // popup() returns without waiting for a choice, so the block type has to stay in blockType_ for
  // the handlers.
  openMenu = [](QMenu& menu, QPoint global) { menu.popup(global); };
  name_ = addAction(UiText::tr("Denumirea elementului"));
  name_->setObjectName(QStringLiteral("Denumirea"));
  tests_ = addAction(UiText::tr("&Загрузить тестовую схему"));
  tests_->setObjectName(QStringLiteral("Tests1"));
  descriptionSeparator_ = addSeparator();
  description_ = addAction(UiText::tr("&Описание"));
  description_->setObjectName(QStringLiteral("Description1"));
  addSeparator();
  QAction* about = addAction(UiText::tr("&About Help"));
  about->setObjectName(QStringLiteral("AboutHelp1"));

  connect(name_, &QAction::triggered, this, [this] {
    // A block type without a help topic gives nullopt, and the click does nothing.
    if (const std::optional<int> topic = HelpContextOf(blockType_, Mode())) help_.ShowTopic(*topic);
  });
  connect(tests_, &QAction::triggered, this, [this] {
    if (loadTestScheme) loadTestScheme(blockType_);
  });
  connect(description_, &QAction::triggered, this, [this] {
    if (describeTestScheme) describeTestScheme();
  });
  connect(about, &QAction::triggered, this, [this] {
    if (const std::optional<int> topic = AboutHelpContext(Mode())) help_.ShowTopic(*topic);
  });
}

SchemeMode HelpPopup::Mode() const {
  // Without a callback the mode is kNew, which also keeps the description item hidden, as that
  // needs kRun.
  return mode ? mode() : SchemeMode::kNew;
}

void HelpPopup::OpenFor(int blockType, const QString& name, QPoint global, Source source) {
  blockType_ = blockType;
  name_->setText(name);
  tests_->setEnabled(loadTestScheme && TestSchemeEnabled(blockType));
  const bool describable = source == Source::kScheme && describeTestScheme &&
                           Mode() == SchemeMode::kRun && testSchemeOpen && testSchemeOpen();
  descriptionSeparator_->setVisible(describable);
  description_->setVisible(describable);
  openMenu(*this, global);
}

// Matches the object names, which stay fixed while OpenFor and language changes alter the texts;
// null when none matches.
QAction* HelpPopup::Item(const QString& itemName) const {
  for (QAction* action : actions()) {
    if (action->objectName() == itemName) return action;
  }
  return nullptr;
}

}  // namespace zarvex::app
