#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace zarvex::registration {

// The utility has no language menu: it speaks the system's language, Russian or Romanian where
// the locale says so and English everywhere else, like the main program's first start.
QString TranslationFileFor(const QLocale& locale);

// Installs that translation into the application, which then owns it.
void InstallTranslation(QCoreApplication& application, const QLocale& locale = QLocale());

}  // namespace zarvex::registration
