#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace zarvex::app {

// Every text the program shows goes through one translation context. The texts in the code are
// the windows' own design texts (English menus, Russian dialogs and messages); each language's
// .ts file in app/translations carries all of them in that language, and lupdate collects them
// from the calls UiText::tr("...") and from QT_TRANSLATE_NOOP("ZARVEX", "...").
class UiText {
  Q_DECLARE_TR_FUNCTIONS(ZARVEX)
};

// A text the core hands over (a message, a caption, a slot's "Пусто") in the current language;
// texts that are no translation source (file names, numbers) come back as they are.
QString CoreText(std::string_view text);

}  // namespace zarvex::app
