#pragma once

#include <QString>
#include <memory>

#include "app/lang/interface_translator.h"
#include "core/config/ini_file.h"
#include "core/lang/interface_texts.h"

class QWidget;

namespace zarvex::app {

class MainWindow;
class WindowSet;

// Puts the language tables on the widgets: captions and hints by control name, the radio item
// of the language, the block-name language of the labels, and the INI file's language keys. The
// language itself is the session's; the viewer, the print preview and the help read it there.
class LanguageWiring {
 public:
  // ini may be null: a program without a settings file keeps its design captions.
  LanguageWiring(MainWindow& main, WindowSet& windows, ProfileFile* ini);

  void SetLanguage(Language language);
  // The menu's choice: applied and written to the INI file at once.
  void Choose(Language language);
  // At activation: the languages whose keys are true, applied in order.
  void ReadLanguage();
  // At exit: the checked language.
  void WriteLanguage();

  [[nodiscard]] const InterfaceLanguage& State() const { return state_; }

  // The option keeping the Russian block names in every language: applied to the labels and
  // written to the INI file at once.
  void KeepRussianBlockNames(bool keep);

 private:
  void ApplyToWindows(Language language);
  void ApplyCaption(const std::string& control, const QString& text);
  void ApplyHint(const std::string& control, const QString& text);
  [[nodiscard]] QWidget* WindowNamed(const QString& name) const;

  MainWindow& main_;
  WindowSet& windows_;
  ProfileFile* ini_;
  InterfaceLanguage& state_;
  InterfaceTranslator translator_;
};

}  // namespace zarvex::app
