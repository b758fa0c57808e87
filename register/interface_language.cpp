/*
 * Picks a translation by the locale's language alone, ignoring the country, and installs it.
 */
#include "register/interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zarvex::registration {

QString TranslationFileFor(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Russian:
      return QStringLiteral(":/i18n/register_ru.qm");
    case QLocale::Romanian:
      return QStringLiteral(":/i18n/register_ro.qm");
    default:
      return QStringLiteral(":/i18n/register_en.qm");
  }
}

void InstallTranslation(QCoreApplication& application, const QLocale& locale) {
  auto* translator = new QTranslator(&application);
  // A file that fails to load is not installed, so the source texts show; the application, as
  // parent, still frees the translator.
  if (translator->load(TranslationFileFor(locale))) QCoreApplication::installTranslator(translator);
}

}  // namespace zarvex::registration
