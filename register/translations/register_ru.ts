<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZARVEX</name>
    <message>
        <source>      Регистрация файлов и расширений ZarvexFW</source>
        <translation>      Регистрация файлов и расширений ZarvexFW</translation>
    </message>
    <message>
        <source>Выберете тип регистрации</source>
        <translation>Выберете тип регистрации</translation>
    </message>
    <message>
        <source>Автоматически   (Рекомендуется)</source>
        <translation>Автоматически   (Рекомендуется)</translation>
    </message>
    <message>
        <source>Выборочно (по выбору пользователя)</source>
        <translation>Выборочно (по выбору пользователя)</translation>
    </message>
    <message>
        <source>Сброс всех настроек</source>
        <translation>Сброс всех настроек</translation>
    </message>
    <message>
        <source>Выберете параметры</source>
        <translation>Выберете параметры</translation>
    </message>
    <message>
        <source>Иконка Схемы Zarvex</source>
        <translation>Иконка Схемы Zarvex</translation>
    </message>
    <message>
        <source>Иконка Графика Zarvex</source>
        <translation>Иконка Графика Zarvex</translation>
    </message>
    <message>
        <source>Открывать схемы в  Zarvex </source>
        <translation>Открывать схемы в  Zarvex </translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Автоматическая регистрация</source>
        <translation>Автоматическая регистрация</translation>
    </message>
    <message>
        <source>Выборочная регистрация</source>
        <translation>Выборочная регистрация</translation>
    </message>
    <message>
        <source>        Сброс всех настроек</source>
        <translation>        Сброс всех настроек</translation>
    </message>
    <message>
        <source>Регистрация прошла успешно</source>
        <translation>Регистрация прошла успешно</translation>
    </message>
    <message>
        <source>Отмена регистрации прошла</source>
        <translation>Отмена регистрации прошла</translation>
    </message>
    <message>
        <source>                   успешно</source>
        <translation>                   успешно</translation>
    </message>
    <message>
        <source>Ошибка инициализации</source>
        <translation>Ошибка инициализации</translation>
    </message>
    <message>
        <source>Произошла ошибка инициализации программы.
Не найден один из компонентов приложения
         Переустановите программу</source>
        <translation>Произошла ошибка инициализации программы.
Не найден один из компонентов приложения
         Переустановите программу</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Ни один из пунктов не отмечен</source>
        <translation>Ни один из пунктов не отмечен</translation>
    </message>
</context>
</TS>
