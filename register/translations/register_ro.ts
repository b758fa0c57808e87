<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>ZARVEX</name>
    <message>
        <source>      Регистрация файлов и расширений ZarvexFW</source>
        <translation>      Inregistrarea fisierelor si extensiilor ZarvexFW</translation>
    </message>
    <message>
        <source>Выберете тип регистрации</source>
        <translation>Alegeti tipul inregistrarii</translation>
    </message>
    <message>
        <source>Автоматически   (Рекомендуется)</source>
        <translation>Automat   (Recomandat)</translation>
    </message>
    <message>
        <source>Выборочно (по выбору пользователя)</source>
        <translation>Selectiv (la alegerea utilizatorului)</translation>
    </message>
    <message>
        <source>Сброс всех настроек</source>
        <translation>Anularea tuturor setarilor</translation>
    </message>
    <message>
        <source>Выберете параметры</source>
        <translation>Alegeti parametrii</translation>
    </message>
    <message>
        <source>Иконка Схемы Zarvex</source>
        <translation>Iconita schemei Zarvex</translation>
    </message>
    <message>
        <source>Иконка Графика Zarvex</source>
        <translation>Iconita graficului Zarvex</translation>
    </message>
    <message>
        <source>Открывать схемы в  Zarvex </source>
        <translation>Deschide schemele in  Zarvex </translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Inregistrare</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Автоматическая регистрация</source>
        <translation>Inregistrare automata</translation>
    </message>
    <message>
        <source>Выборочная регистрация</source>
        <translation>Inregistrare selectiva</translation>
    </message>
    <message>
        <source>        Сброс всех настроек</source>
        <translation>        Anularea tuturor setarilor</translation>
    </message>
    <message>
        <source>Регистрация прошла успешно</source>
        <translation>Inregistrarea a reusit</translation>
    </message>
    <message>
        <source>Отмена регистрации прошла</source>
        <translation>Anularea inregistrarii</translation>
    </message>
    <message>
        <source>                   успешно</source>
        <translation>                   a reusit</translation>
    </message>
    <message>
        <source>Ошибка инициализации</source>
        <translation>Eroare de initializare</translation>
    </message>
    <message>
        <source>Произошла ошибка инициализации программы.
Не найден один из компонентов приложения
         Переустановите программу</source>
        <translation>A aparut o eroare la initializarea programului.
Nu se gaseste una din componentele aplicatiei
         Reinstalati programul</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Atentie</translation>
    </message>
    <message>
        <source>Ни один из пунктов не отмечен</source>
        <translation>Nici un punct nu este marcat</translation>
    </message>
</context>
</TS>
