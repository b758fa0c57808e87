/*
 * Swaps the application's translators when the interface language changes. Switch takes out the
 * old pair, installs the program's and Qt's own translation where they load, and then has the open
 * windows look up their texts again.
 */
#include "app/lang/interface_translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "app/lang/retranslation.h"

namespace zarvex::app {

InterfaceTranslator::~InterfaceTranslator() {
  Remove();
}

QString InterfaceTranslator::FileOf(Language language) {
  return QStringLiteral(":/i18n/zarvex_%1.qm").arg(QLatin1String(LanguageCode(language)));
}

// Each translator is taken out of the application before it is destroyed; a null pointer is
// skipped, so repeated calls do no harm.
void InterfaceTranslator::Remove() {
  if (program_) QCoreApplication::removeTranslator(program_.get());
  if (qtBase_) QCoreApplication::removeTranslator(qtBase_.get());
  program_.reset();
  qtBase_.reset();
  installed_.reset();
}

void InterfaceTranslator::Switch(Language language) {
  if (installed_ == language) return;
  Remove();
  program_ = std::make_unique<QTranslator>();
  if (program_->load(FileOf(language))) QCoreApplication::installTranslator(program_.get());
  // Qt's own texts (the standard buttons of message boxes, the file dialog), where the system
  // has Qt's translations.
  qtBase_ = std::make_unique<QTranslator>();
  // Qt's built-in texts are English already, so English needs no file.
  if (language != Language::kEnglish &&
      qtBase_->load(QStringLiteral("qtbase_") + QLatin1String(LanguageCode(language)),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtBase_.get());
  installed_ = language;
  // Comes last because the lookups go through the translators installed above.
  RetranslateAll();
}

}  // namespace zarvex::app
