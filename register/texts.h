/*
 * Holds the texts as Russian source strings, which double as the lookup keys of their
 * translations. Code passes a constant through Shown at the moment of display, so the language is
 * the one installed at that time rather than at start-up. Changing a letter or a blank in a
 * constant changes its key, and existing translations then no longer match.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The utility's texts, in Russian as the window was designed; Shown() gives them in the
// language of the installed translation (see interface_language.h). The blanks inside some of
// them are part of the look: with the labels left-aligned they centre the shorter lines under the
// longer ones.
namespace zarvex::registration::texts {

// Returns the source text itself when no translation is found, so without a translator the window
// is in Russian. The context must equal the one in the QT_TRANSLATE_NOOP marks below. The
// temporary UTF-8 bytes live until translate has returned.
inline QString Shown(const QString& source) {
  return QCoreApplication::translate("ZARVEX", source.toUtf8().constData());
}

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it as it is; the
// lookup happens in Shown.
inline const QString kWindowCaption = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ZARVEX", "      Регистрация файлов и расширений ZarvexFW"));

inline const QString kKindGroup =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Выберете тип регистрации"));
inline const QString kAutomaticChoice =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Автоматически   (Рекомендуется)"));
inline const QString kSelectiveChoice =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Выборочно (по выбору пользователя)"));
inline const QString kRemovalChoice =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Сброс всех настроек"));

inline const QString kOptionsGroup =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Выберете параметры"));
inline const QString kSchemeIconOption =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Иконка Схемы Zarvex"));
inline const QString kGraphIconOption =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Иконка Графика Zarvex"));
inline const QString kOpenSchemesOption =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Открывать схемы в  Zarvex "));

inline const QString kRegisterButton =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Регистрация"));
inline const QString kCancelButton = QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Отмена"));

inline const QString kAutomaticStatus =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Автоматическая регистрация"));
inline const QString kSelectiveStatus =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Выборочная регистрация"));
// The same words as kRemovalChoice, but the leading blanks make it a separate key that needs its
// own translation.
inline const QString kRemovalStatus =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "        Сброс всех настроек"));
inline const QString kRegisteredStatus =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Регистрация прошла успешно"));
inline const QString kRemovedStatus =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Отмена регистрации прошла"));
// Goes into the second label, under kRemovedStatus; the blanks set its position there, and the
// text view trims them.
inline const QString kRemovedStatusSecondLine =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "                   успешно"));

inline const QString kInitErrorCaption =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Ошибка инициализации"));
// MissingMainProgramText adds a blank line and the path of the file looked for.
inline const QString kInitErrorText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX",
                                        "Произошла ошибка инициализации программы.\n"
                                        "Не найден один из компонентов приложения\n"
                                        "         Переустановите программу"));

inline const QString kWarningCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Внимание"));
inline const QString kNothingChosenText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Ни один из пунктов не отмечен"));

}  // namespace zarvex::registration::texts
