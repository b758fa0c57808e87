/*
 * Keeps the texts of live controls translatable after they have been shown. For every text slot of
 * an object two dynamic properties are stored: the source, and the translation last shown for it.
 * The SetUi functions write both from a new source, while Retranslate walks an object tree and
 * renews each slot from what was stored. Comparing the stored translation with the text now on the
 * control tells whether other code has changed it in between.
 */
#include "app/lang/retranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include "app/lang/ui_text.h"

namespace zarvex::app {
namespace {

QByteArray SourceKey(const QByteArray& slot) {
  return "zarvexSource_" + slot;
}

QByteArray ShownKey(const QByteArray& slot) {
  return "zarvexShown_" + slot;
}

// tr() gives the source back when it finds no translation, so an unchanged result counts as "not
// found" in Translate.
QString TranslateExactly(const QString& source) {
  const QByteArray utf8 = source.toUtf8();
  return UiText::tr(utf8.constData());
}

// A text the code padded with blanks (the status line's " Создан.") is found without them and
// padded the same way again.
QString Translate(const QString& source) {
  const QString core = source.trimmed();
  if (core.isEmpty()) return source;
  // The whole text is tried first, so a source whose blanks belong to it is still found.
  const QString exact = TranslateExactly(source);
  if (exact != source || core == source) return exact;
  const QString inner = TranslateExactly(core);
  if (inner == core) return exact;
  // For " Создан." the core starts at 1 and is 7 characters long, so left(1) keeps the blank and
  // mid(8) adds nothing after the translation.
  const qsizetype lead = source.indexOf(core);
  return source.left(lead) + inner + source.mid(lead + core.size());
}

// The text for a slot now: the remembered source translated again, unless the code has shown
// something else there since, which then is the source.
QString Renew(QObject* object, const QByteArray& slot, const QString& current) {
  // The old pair has to be read before the two properties below are overwritten.
  const QString source = UiSource(object, slot.constData(), current);
  const QString text = Translate(source);
  object->setProperty(SourceKey(slot).constData(), source);
  object->setProperty(ShownKey(slot).constData(), text);
  return text;
}

// Unlike Renew, takes the given source as it is and replaces whatever was remembered.
QString Remember(QObject* object, const QByteArray& slot, const QString& source) {
  const QString text = Translate(source);
  object->setProperty(SourceKey(slot).constData(), source);
  object->setProperty(ShownKey(slot).constData(), text);
  return text;
}

// Returns false for any other kind of object, on which nothing is shown.
bool SetText(QObject* object, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
  } else if (auto* box = qobject_cast<QGroupBox*>(object)) {
    box->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(text);
  } else {
    return false;
  }
  return true;
}

void RenewAction(QAction* action) {
  if (action->isSeparator()) return;
  if (!action->text().isEmpty()) action->setText(Renew(action, "text", action->text()));
  if (!action->statusTip().isEmpty())
    action->setStatusTip(Renew(action, "status", action->statusTip()));
}

void RenewWidget(QWidget* widget) {
  if (widget->isWindow() && !widget->windowTitle().isEmpty())
    widget->setWindowTitle(Renew(widget, "title", widget->windowTitle()));
  if (!widget->toolTip().isEmpty()) widget->setToolTip(Renew(widget, "tip", widget->toolTip()));
  if (!widget->statusTip().isEmpty())
    widget->setStatusTip(Renew(widget, "status", widget->statusTip()));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (!button->text().isEmpty()) button->setText(Renew(button, "text", button->text()));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    // Labels set to rich text are left as they are.
    if (!label->text().isEmpty() && label->textFormat() != Qt::RichText)
      label->setText(Renew(label, "text", label->text()));
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    if (!box->title().isEmpty()) box->setTitle(Renew(box, "text", box->title()));
  } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
    // The index is part of the slot ("tab0", "tab1"), so the pages of one widget do not overwrite
    // each other's source; headers and list items do the same.
    for (int i = 0; i < tabs->count(); ++i)
      tabs->setTabText(i, Renew(tabs, "tab" + QByteArray::number(i), tabs->tabText(i)));
  } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
    for (int i = 0; i < table->columnCount(); ++i) {
      // A column without a header item of its own gives null here.
      if (QTableWidgetItem* item = table->horizontalHeaderItem(i))
        item->setText(Renew(table, "head" + QByteArray::number(i), item->text()));
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // The entries of an editable list may have been typed by the user, so they are not treated as
    // sources.
    if (!combo->isEditable()) {
      for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, Renew(combo, "item" + QByteArray::number(i), combo->itemText(i)));
    }
  }
}

void RenewObject(QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    RenewAction(action);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    RenewWidget(widget);
  }
}

}  // namespace

// With source "Описание" shown as "Description", a control still reading "Description" gives back
// "Описание". If code has since set "Stop", the comparison fails and "Stop" is the source. An
// object with nothing remembered also gives its shown text.
QString UiSource(const QObject* object, const char* slot, const QString& shown) {
  const QVariant source = object->property(SourceKey(slot).constData());
  const QVariant last = object->property(ShownKey(slot).constData());
  return source.isValid() && last.toString() == shown ? source.toString() : shown;
}

void SetUiText(QObject* object, const QString& source) {
  SetText(object, Remember(object, "text", source));
}

void SetUiToolTip(QWidget* widget, const QString& source) {
  widget->setToolTip(Remember(widget, "tip", source));
}

void SetUiWindowTitle(QWidget* window, const QString& source) {
  window->setWindowTitle(Remember(window, "title", source));
}

// findChildren searches the whole tree below root but leaves out root itself, hence the separate
// call.
void Retranslate(QObject* root) {
  RenewObject(root);
  for (QObject* child : root->findChildren<QObject*>())
    RenewObject(child);
}

// A dialog with a parent can be reached twice, as a top-level widget and as a child. The second
// pass gives the same texts, because Renew starts from the remembered source and not from the
// translation.
void RetranslateAll() {
  for (QWidget* window : QApplication::topLevelWidgets())
    Retranslate(window);
}

}  // namespace zarvex::app
