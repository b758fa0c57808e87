#pragma once

#include <QTranslator>
#include <memory>
#include <optional>

#include "core/lang/language.h"

namespace zarvex::app {

// The program's translation for the interface language, installed into the application. Only
// one is installed at a time; it goes when this object does, so a later program starts from the
// design texts.
class InterfaceTranslator {
 public:
  InterfaceTranslator() = default;
  InterfaceTranslator(const InterfaceTranslator&) = delete;
  InterfaceTranslator& operator=(const InterfaceTranslator&) = delete;
  ~InterfaceTranslator();

  // Installs the language's translation and translates the texts of every window into it.
  // Nothing happens when the language is the installed one.
  void Switch(Language language);
  [[nodiscard]] std::optional<Language> Installed() const { return installed_; }

  // The embedded translation file of a language (":/i18n/zarvex_en.qm").
  static QString FileOf(Language language);

 private:
  void Remove();

  std::unique_ptr<QTranslator> program_;
  std::unique_ptr<QTranslator> qtBase_;
  std::optional<Language> installed_;
};

}  // namespace zarvex::app
