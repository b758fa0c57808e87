#include "app/main/language_wiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QWidget>

#include "app/editor/scheme_view.h"
#include "app/lang/ui_text.h"
#include "app/main/main_window.h"
#include "app/main/speed_bar.h"
#include "app/main/window_set.h"
#include "app/printing/print_preview_window.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/config/language_settings.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

const char* RadioItem(Language language) {
  switch (language) {
    case Language::kEnglish:
      return "EnglishLang";
    case Language::kRussian:
      return "RussianLang";
    case Language::kRomanian:
      return "RomanianLang";
  }
  return "EnglishLang";
}

bool SetText(QObject* object, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
    return true;
  }
  if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
    return true;
  }
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(text);
    return true;
  }
  return false;
}

}  // namespace

LanguageWiring::LanguageWiring(MainWindow& main, WindowSet& windows, ProfileFile* ini)
    : main_(main), windows_(windows), ini_(ini), state_(main.GetSession().language) {
  windows_.Viewer().ReadLanguageFrom(state_.checked);
  windows_.Preview().ReadLanguageFrom(state_.checked);
}

QWidget* LanguageWiring::WindowNamed(const QString& name) const {
  if (name == QLatin1String(kGraphViewerWindow.data(), kGraphViewerWindow.size()))
    return &windows_.Viewer();
  if (name == main_.objectName()) return &main_;
  // The tables name the other windows by their design names.
  for (QWidget* window : windows_.Created()) {
    if (window->objectName() == name) return window;
  }
  return nullptr;
}

void LanguageWiring::ApplyCaption(const std::string& control, const QString& text) {
  const QString name = Q(control);
  const int dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) {
    if (QWidget* window = WindowNamed(name.left(dot)))
      SetText(window->findChild<QObject*>(name.mid(dot + 1)), text);
    return;
  }
  if (QAction* action = main_.Action(name)) {
    action->setText(text);
    return;
  }
  if (QWidget* window = WindowNamed(name); window != nullptr && window != &main_) {
    window->setWindowTitle(text);
    return;
  }
  // A control of one of the other windows (the parameter dialog's headers, the graph viewer's
  // buttons): the first one of that name.
  for (QWidget* window : windows_.Created()) {
    if (SetText(window->findChild<QObject*>(name), text)) return;
  }
}

void LanguageWiring::ApplyHint(const std::string& control, const QString& text) {
  const QString name = Q(control);
  const int dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) {
    if (QWidget* window = WindowNamed(name.left(dot))) {
      if (auto* widget = window->findChild<QWidget*>(name.mid(dot + 1))) widget->setToolTip(text);
    }
    return;
  }
  if (QAction* action = main_.Action(name)) action->setStatusTip(text);
  if (main_.Button(name) != nullptr) main_.Bar().SetHint(name, text);
}

void LanguageWiring::SetLanguage(Language language) {
  state_.Apply(zarvex::SetLanguage(language));
  ApplyToWindows(language);
}

void LanguageWiring::Choose(Language language) {
  ChooseLanguage(state_, ini_, language);
  ApplyToWindows(language);
}

void LanguageWiring::ApplyToWindows(Language language) {
  // The translation first: the language tables then put their own captions on top.
  translator_.Switch(language);
  if (QAction* item = main_.Action(QString::fromLatin1(RadioItem(language))))
    item->setChecked(true);
  // The tables' texts pass through the translation too: a text an earlier language left behind
  // (Russian menu hints, a caption Romanian leaves as it is) then reads in this one.
  for (const auto& [control, text] : state_.captions)
    ApplyCaption(control, CoreText(text));
  for (const auto& [control, text] : state_.hints)
    ApplyHint(control, CoreText(text));
  // After the tables: the viewer's caption carries the graph's title behind the viewer's name.
  windows_.Viewer().ShowLanguage();
  main_.Labels().names = state_.BlockNames();
  if (QAction* item = main_.Action(QStringLiteral("RussianBlockNames1")))
    item->setChecked(state_.keepRussianBlockNames);
  main_.View().RedrawScheme();
}

void LanguageWiring::ReadLanguage() {
  if (ini_ == nullptr) return;
  // Another window may have written the file since.
  ini_->Reload();
  state_.keepRussianBlockNames = ReadRussianBlockNames(*ini_);
  // The settings accumulate in the state; the windows need only the last one.
  const std::vector<Language> languages = zarvex::ReadLanguage(*ini_);
  for (const Language language : languages)
    state_.Apply(zarvex::SetLanguage(language));
  if (!languages.empty()) ApplyToWindows(languages.back());
}

void LanguageWiring::KeepRussianBlockNames(bool keep) {
  state_.keepRussianBlockNames = keep;
  if (ini_ != nullptr) WriteRussianBlockNames(*ini_, keep);
  ApplyToWindows(state_.checked);
}

void LanguageWiring::WriteLanguage() {
  if (ini_ != nullptr) zarvex::WriteLanguage(*ini_, state_.checked);
}

}  // namespace zarvex::app
