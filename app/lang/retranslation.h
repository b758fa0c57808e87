#pragma once

#include <QString>

class QObject;
class QWidget;

namespace zarvex::app {

// The windows are built once at start with their design texts. Each text-bearing property of a
// control (a button's or label's text, an action's text and status tip, a window's title, a
// tool tip, a tab, a table header, a list item) remembers the source it was translated from, so
// a language change translates the same source again. A text the code has put there since the
// last translation becomes the new source.

// Shows `source` on a button, label, group box or action in the current language, remembering it.
void SetUiText(QObject* object, const QString& source);
void SetUiToolTip(QWidget* widget, const QString& source);
void SetUiWindowTitle(QWidget* window, const QString& source);

// Translates every text of `root` and of all its children into the installed language.
void Retranslate(QObject* root);
// Every window of the program, the menus and pop-ups among them.
void RetranslateAll();

// The source a text property was last translated from; the shown text when there is none.
// `slot` is "text", "title", "tip" or "status".
QString UiSource(const QObject* object, const char* slot, const QString& shown);

}  // namespace zarvex::app
