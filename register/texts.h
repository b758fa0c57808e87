#pragma once

#include <QString>

// The utility's texts. The blanks inside some of them are part of the look: with the labels
// left-aligned they centre the shorter lines under the longer ones.
namespace zarvex::registration::texts {

inline const QString kWindowCaption =
    QStringLiteral("      Регистрация файлов и расширений ZarvexFW");

inline const QString kKindGroup = QStringLiteral("Выберете тип регистрации");
inline const QString kAutomaticChoice = QStringLiteral("Автоматически   (Рекомендуется)");
inline const QString kSelectiveChoice = QStringLiteral("Выборочно (по выбору пользователя)");
inline const QString kRemovalChoice = QStringLiteral("Сброс всех настроек");

inline const QString kOptionsGroup = QStringLiteral("Выберете параметры");
inline const QString kSchemeIconOption = QStringLiteral("Иконка Схемы Zarvex");
inline const QString kGraphIconOption = QStringLiteral("Иконка Графика Zarvex");
inline const QString kOpenSchemesOption = QStringLiteral("Открывать схемы в  Zarvex ");

inline const QString kRegisterButton = QStringLiteral("Регистрация");
inline const QString kCancelButton = QStringLiteral("Отмена");

inline const QString kAutomaticStatus = QStringLiteral("Автоматическая регистрация");
inline const QString kSelectiveStatus = QStringLiteral("Выборочная регистрация");
inline const QString kRemovalStatus = QStringLiteral("        Сброс всех настроек");
inline const QString kRegisteredStatus = QStringLiteral("Регистрация прошла успешно");
inline const QString kRemovedStatus = QStringLiteral("Отмена регистрации прошла");
inline const QString kRemovedStatusSecondLine = QStringLiteral("                   успешно");

inline const QString kInitErrorCaption = QStringLiteral("Ошибка инициализации");
inline const QString kInitErrorText = QStringLiteral(
    "Произошла ошибка инициализации программы.\n"
    "Не найден один из компонентов приложения\n"
    "         Переустановите программу");

inline const QString kWarningCaption = QStringLiteral("Внимание");
inline const QString kNothingChosenText = QStringLiteral("Ни один из пунктов не отмечен");

}  // namespace zarvex::registration::texts
