<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ZARVEX</name>
    <message>
        <source>      Регистрация файлов и расширений ZarvexFW</source>
        <translation>      Registering the files and extensions of ZarvexFW</translation>
    </message>
    <message>
        <source>Выберете тип регистрации</source>
        <translation>Choose the kind of registration</translation>
    </message>
    <message>
        <source>Автоматически   (Рекомендуется)</source>
        <translation>Automatic   (Recommended)</translation>
    </message>
    <message>
        <source>Выборочно (по выбору пользователя)</source>
        <translation>Selective (as the user chooses)</translation>
    </message>
    <message>
        <source>Сброс всех настроек</source>
        <translation>Reset all settings</translation>
    </message>
    <message>
        <source>Выберете параметры</source>
        <translation>Choose the options</translation>
    </message>
    <message>
        <source>Иконка Схемы Zarvex</source>
        <translation>Zarvex scheme icon</translation>
    </message>
    <message>
        <source>Иконка Графика Zarvex</source>
        <translation>Zarvex graph icon</translation>
    </message>
    <message>
        <source>Открывать схемы в  Zarvex </source>
        <translation>Open schemes in  Zarvex </translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Автоматическая регистрация</source>
        <translation>Automatic registration</translation>
    </message>
    <message>
        <source>Выборочная регистрация</source>
        <translation>Selective registration</translation>
    </message>
    <message>
        <source>        Сброс всех настроек</source>
        <translation>        Resetting all settings</translation>
    </message>
    <message>
        <source>Регистрация прошла успешно</source>
        <translation>Registration succeeded</translation>
    </message>
    <message>
        <source>Отмена регистрации прошла</source>
        <translation>The registration was</translation>
    </message>
    <message>
        <source>                   успешно</source>
        <translation>                   removed</translation>
    </message>
    <message>
        <source>Ошибка инициализации</source>
        <translation>Initialisation error</translation>
    </message>
    <message>
        <source>Произошла ошибка инициализации программы.
Не найден один из компонентов приложения
         Переустановите программу</source>
        <translation>The program could not initialise.
One of the components of the application is missing
         Reinstall the program</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Ни один из пунктов не отмечен</source>
        <translation>None of the items is checked</translation>
    </message>
</context>
</TS>
