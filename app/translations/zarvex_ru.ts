<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZARVEX</name>
    <message>
        <source>Введите описание блоков</source>
        <translation>Введите описание блоков</translation>
    </message>
    <message>
        <source>№ Блока</source>
        <translation>№ Блока</translation>
    </message>
    <message>
        <source>Пояснение</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Чтобы поставить пробел   нажмите Ctrl+Пробел</source>
        <translation>Чтобы поставить пробел   нажмите Ctrl+Пробел</translation>
    </message>
    <message>
        <source>Пояснение к элементам </source>
        <translation>Пояснение к элементам </translation>
    </message>
    <message>
        <source>Название элементов</source>
        <translation>Название элементов</translation>
    </message>
    <message>
        <source>Подпись снизу</source>
        <translation>Подпись снизу</translation>
    </message>
    <message>
        <source>Подпись сверху</source>
        <translation>Подпись сверху</translation>
    </message>
    <message>
        <source>Пояснение элементов</source>
        <translation>Пояснение элементов</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>6 (рекомендуется)</source>
        <translation>6 (рекомендуется)</translation>
    </message>
    <message>
        <source>Сумматоры и блоки перемножения являются блоками, но подписать их нельзя
Настоятельно рекомендуется вводить комментарии в окончательном варианте проекта</source>
        <translation>Сумматоры и блоки перемножения являются блоками, но подписать их нельзя
Настоятельно рекомендуется вводить комментарии в окончательном варианте проекта</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Нажмите эту кнопку если вы добавили новые блоки
чтобы получить доступ к редактированию
незакрывая при этом это окно</source>
        <translation>Нажмите эту кнопку если вы добавили новые блоки
чтобы получить доступ к редактированию
незакрывая при этом это окно</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Нажмите эту кнопку если вы хотите просмотреть
 сделанные изменения не закрывая это окно</source>
        <translation>Нажмите эту кнопку если вы хотите просмотреть
 сделанные изменения не закрывая это окно</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Выйти и сохранить изменения</source>
        <translation>Выйти и сохранить изменения</translation>
    </message>
    <message>
        <source>Блок №%1</source>
        <translation>Блок №%1</translation>
    </message>
    <message>
        <source>Параметры можно вводить в единицах числа пи:
наберите число, а за ним "Pi" или "pi",
например 0.01Pi.

Parameters may be entered in units of pi:
type a number followed by "Pi" or "pi",
for example 0.01Pi.</source>
        <translation>Параметры можно вводить в единицах числа пи:
наберите число, а за ним "Pi" или "pi",
например 0.01Pi.</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Вернуться в программу</source>
        <translation>&amp;Вернуться в программу</translation>
    </message>
    <message>
        <source>&amp;Опции</source>
        <translation>&amp;Опции</translation>
    </message>
    <message>
        <source>Всегда &amp;сверху</source>
        <translation>Всегда &amp;сверху</translation>
    </message>
    <message>
        <source>Высота &amp;рядов</source>
        <translation>Высота &amp;рядов</translation>
    </message>
    <message>
        <source>&amp;Нормальная</source>
        <translation>&amp;Нормальная</translation>
    </message>
    <message>
        <source>&amp;Большая</source>
        <translation>&amp;Большая</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Задайте рабочую папку</source>
        <translation>Задайте рабочую папку</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Схемы</source>
        <translation>Схемы</translation>
    </message>
    <message>
        <source>Диаграммы</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Тестовые схемы</source>
        <translation>Тестовые схемы</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;По умолчанию</source>
        <translation>&amp;По умолчанию</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Не задана папка в группе "%1".</source>
        <translation>Не задана папка в группе "%1".</translation>
    </message>
    <message>
        <source>Папка "%1" (%2) не найдена.</source>
        <translation>Папка "%1" (%2) не найдена.</translation>
    </message>
    <message>
        <source>"%1" (%2) не является папкой.</source>
        <translation>"%1" (%2) не является папкой.</translation>
    </message>
    <message>
        <source>Значение в начале расчёта</source>
        <translation>Значение в начале расчёта</translation>
    </message>
    <message>
        <source>Область %1: с момента времени</source>
        <translation>Область %1: с момента времени</translation>
    </message>
    <message>
        <source>Область %1: значение</source>
        <translation>Область %1: значение</translation>
    </message>
    <message>
        <source>Число областей</source>
        <translation>Число областей</translation>
    </message>
    <message>
        <source>t — значение в начале расчёта (пусто: значение из параметров блока); &gt;t — момент, с которого действует область; &lt;t&lt;t — значение параметра в области, до момента следующей.</source>
        <translation>t — значение в начале расчёта (пусто: значение из параметров блока); &gt;t — момент, с которого действует область; &lt;t&lt;t — значение параметра в области, до момента следующей.</translation>
    </message>
    <message>
        <source>В схеме нет варьируемых параметров: отметьте их в диалоге параметров блоков.</source>
        <translation>В схеме нет варьируемых параметров: отметьте их в диалоге параметров блоков.</translation>
    </message>
    <message>
        <source>Неверное число: %1, столбец %2</source>
        <translation>Неверное число: %1, столбец %2</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Копировать </source>
        <translation>Копировать </translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Записать в файл...</source>
        <translation>Записать в файл...</translation>
    </message>
    <message>
        <source>Считать из файла...</source>
        <translation>Считать из файла...</translation>
    </message>
    <message>
        <source>Очистить экран</source>
        <translation>Очистить экран</translation>
    </message>
    <message>
        <source>Пересечение без соединения (Num Lock)</source>
        <translation>Пересечение без соединения (Num Lock)</translation>
    </message>
    <message>
        <source>Стирание линий (Scroll Lock)</source>
        <translation>Стирание линий (Scroll Lock)</translation>
    </message>
    <message>
        <source>Denumirea elementului</source>
        <translation>Название элемента</translation>
    </message>
    <message>
        <source>&amp;Загрузить тестовую схему</source>
        <translation>&amp;Загрузить тестовую схему</translation>
    </message>
    <message>
        <source>&amp;Описание</source>
        <translation>&amp;Описание</translation>
    </message>
    <message>
        <source>&amp;About Help</source>
        <translation>&amp;О справке</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;Как...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редактор</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Banck of Blocks</source>
        <translation>&amp;Банк Блоков</translation>
    </message>
    <message>
        <source>Редактор схем</source>
        <translation>Редактор схем</translation>
    </message>
    <message>
        <source>MarkBe&amp;gin</source>
        <translation>Отметить &amp;Начало</translation>
    </message>
    <message>
        <source>MarkEn&amp;d</source>
        <translation>Отметить &amp;Конец</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>&amp;Удалить Блок</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Копирова&amp;ть Блок</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переместить Блок</translation>
    </message>
    <message>
        <source>&amp;Read block from ...</source>
        <translation>&amp;Читать Блок Из ...</translation>
    </message>
    <message>
        <source>&amp;Write Block To...</source>
        <translation>&amp;Записать Блок В...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Лупа</translation>
    </message>
    <message>
        <source>Clear &amp;screen</source>
        <translation>&amp;Очистить Экран</translation>
    </message>
    <message>
        <source>Обновить экран</source>
        <translation>Обновить экран</translation>
    </message>
    <message>
        <source>Надписи и текстовые комментарии</source>
        <translation>Надписи и текстовые комментарии</translation>
    </message>
    <message>
        <source>Подсказки к элементам</source>
        <translation>Подсказки к элементам</translation>
    </message>
    <message>
        <source>Пояснение к элементам</source>
        <translation>Пояснение к элементам</translation>
    </message>
    <message>
        <source>Автоматическое проставление стрелок</source>
        <translation>Автоматическое проставление стрелок</translation>
    </message>
    <message>
        <source>Элемент в центре рабочей области </source>
        <translation>Элемент в центре рабочей области </translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Расчет</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Решение</translation>
    </message>
    <message>
        <source>&amp;Change Parameters</source>
        <translation>&amp;Изменить Параметры</translation>
    </message>
    <message>
        <source>Step: Constant</source>
        <translation>Шаг: Постоянный</translation>
    </message>
    <message>
        <source>&amp;Constant</source>
        <translation>&amp;Постоянный</translation>
    </message>
    <message>
        <source>&amp;Variable</source>
        <translation>Пе&amp;ременный</translation>
    </message>
    <message>
        <source>Garmonic &amp;Linearization</source>
        <translation>Гармоническая &amp;Линеаризация</translation>
    </message>
    <message>
        <source>&amp;Popov</source>
        <translation>&amp;Попов</translation>
    </message>
    <message>
        <source>Optim. Methods: Poisk 2</source>
        <translation>Оптим. Мето&amp;д: Поиск 2</translation>
    </message>
    <message>
        <source>Poisk &amp;2</source>
        <translation>Поиск  &amp;2</translation>
    </message>
    <message>
        <source>Poisk &amp;4</source>
        <translation>Поиск  &amp;4</translation>
    </message>
    <message>
        <source>&amp;Nelder-Mid</source>
        <translation>&amp;Nelder-Mid</translation>
    </message>
    <message>
        <source>&amp;Huk-Jivs</source>
        <translation>&amp;Huk-Jivs</translation>
    </message>
    <message>
        <source>C&amp;haracteristics</source>
        <translation>&amp;Характеристики</translation>
    </message>
    <message>
        <source>S&amp;tability</source>
        <translation>&amp;Устойчивость</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>Ка&amp;чество</translation>
    </message>
    <message>
        <source>R&amp;oots</source>
        <translation>&amp;Корни</translation>
    </message>
    <message>
        <source>Optim &amp;Max A(w)</source>
        <translation>Оптимизация &amp;максимума A(w)</translation>
    </message>
    <message>
        <source>S&amp;ynthesis</source>
        <translation>&amp;Синтез</translation>
    </message>
    <message>
        <source>Oth&amp;er</source>
        <translation>Пр&amp;очее</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Калькулятор</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Уменьшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Опции</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Время</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>&amp;Текущее Время</translation>
    </message>
    <message>
        <source>&amp;Time of  Work</source>
        <translation>&amp;Время Работы</translation>
    </message>
    <message>
        <source>Time of &amp;Progress</source>
        <translation>Процесс &amp;Расчета</translation>
    </message>
    <message>
        <source>&amp;Path...</source>
        <translation>&amp;Путь...</translation>
    </message>
    <message>
        <source>&amp;Speed Bar</source>
        <translation>&amp;Панель Быстрого Доступа</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>Подска&amp;зка</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Английский</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>R&amp;omanian</source>
        <translation>&amp;Румынский</translation>
    </message>
    <message>
        <source>Russian &amp;Block Names</source>
        <translation>Русские &amp;названия блоков</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Поиск...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Как Использовать</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О Программе...</translation>
    </message>
    <message>
        <source>ZARVEX for Windows</source>
        <translation>ZARVEX for Windows</translation>
    </message>
    <message>
        <source>Graph viewer</source>
        <translation>Просмотр графиков</translation>
    </message>
    <message>
        <source>Input Parameters:</source>
        <translation>Введите значения параметров</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Методы</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Точки</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Текст под рисунком</source>
        <translation>Текст под рисунком</translation>
    </message>
    <message>
        <source>Текст над рисунком</source>
        <translation>Текст над рисунком</translation>
    </message>
    <message>
        <source>Polinom roots calculation</source>
        <translation>Вычисление корней полинома</translation>
    </message>
    <message>
        <source>Square Functional Calculation</source>
        <translation>Вычисление квадратичного функционала</translation>
    </message>
    <message>
        <source>System Parameters</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Regulators Main Calculating</source>
        <translation>Расчет регуляторов</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Синтез регулятора</source>
        <translation>Синтез регулятора</translation>
    </message>
    <message>
        <source>Задайте кол-во и значения  Тi </source>
        <translation>Задайте кол-во и значения  Тi </translation>
    </message>
    <message>
        <source>Я думаю !!!</source>
        <translation>Я думаю !!!</translation>
    </message>
    <message>
        <source>O...</source>
        <translation>О...</translation>
    </message>
    <message>
        <source>Создать новый файл (Ctrl+N)</source>
        <translation>Создать новый файл (Ctrl+N)</translation>
    </message>
    <message>
        <source>Открыть файл (Ctrl+O)</source>
        <translation>Открыть файл (Ctrl+O)</translation>
    </message>
    <message>
        <source>Сохранить файл (Ctrl+S)</source>
        <translation>Сохранить файл (Ctrl+S)</translation>
    </message>
    <message>
        <source>Сохранить файл под другим именем</source>
        <translation>Сохранить файл под другим именем</translation>
    </message>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Установка принтера</source>
        <translation>Установка принтера</translation>
    </message>
    <message>
        <source>Печать (Ctrl+P)</source>
        <translation>Печать (Ctrl+P)</translation>
    </message>
    <message>
        <source>Выход из программы (Alt+X)</source>
        <translation>Выход из программы (Alt+X)</translation>
    </message>
    <message>
        <source>Редактор (Ctrl+E)</source>
        <translation>Редактор (Ctrl+E)</translation>
    </message>
    <message>
        <source>Банк блоков (F2)</source>
        <translation>Банк блоков (F2)</translation>
    </message>
    <message>
        <source>Редактор Схем (Ctrl+A)</source>
        <translation>Редактор Схем (Ctrl+A)</translation>
    </message>
    <message>
        <source>Проверка ошибок и задание параметров (Ctrl+R)</source>
        <translation>Проверка ошибок и задание параметров (Ctrl+R)</translation>
    </message>
    <message>
        <source>Решение (F6)</source>
        <translation>Решение (F6)</translation>
    </message>
    <message>
        <source>Калькулятор (F8)</source>
        <translation>Калькулятор (F8)</translation>
    </message>
    <message>
        <source>Время (Ctrl+T)</source>
        <translation>Время (Ctrl+T)</translation>
    </message>
    <message>
        <source>Выбор языка</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Пути...</source>
        <translation>Пути...</translation>
    </message>
    <message>
        <source>Новая схема (Ctrl+N)</source>
        <translation>Новая схема (Ctrl+N)</translation>
    </message>
    <message>
        <source>Открыть (Ctrl+O)</source>
        <translation>Открыть (Ctrl+O)</translation>
    </message>
    <message>
        <source>Сохранить (Ctrl+S)</source>
        <translation>Сохранить (Ctrl+S)</translation>
    </message>
    <message>
        <source>Банк (F2)</source>
        <translation>Банк (F2)</translation>
    </message>
    <message>
        <source>Вырезать (Ctrl+X)</source>
        <translation>Вырезать (Ctrl+X)</translation>
    </message>
    <message>
        <source>Копировать в буфер (Ctrl+C)</source>
        <translation>Копировать в буфер (Ctrl+C)</translation>
    </message>
    <message>
        <source>Вставить из буфера (Ctrl+V)</source>
        <translation>Вставить из буфера (Ctrl+V)</translation>
    </message>
    <message>
        <source>Удалить (Del)</source>
        <translation>Удалить (Del)</translation>
    </message>
    <message>
        <source>Выход (Alt+X)</source>
        <translation>Выход (Alt+X)</translation>
    </message>
    <message>
        <source>Настройка печати</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>Масштаб листа</source>
        <translation>Масштаб листа</translation>
    </message>
    <message>
        <source>Масштаб объекта</source>
        <translation>Масштаб объекта</translation>
    </message>
    <message>
        <source>Копировать в буфер</source>
        <translation>Копировать в буфер</translation>
    </message>
    <message>
        <source>Вставить из буфера</source>
        <translation>Вставить из буфера</translation>
    </message>
    <message>
        <source>Время работы (Ctrl+T)</source>
        <translation>Время работы (Ctrl+T)</translation>
    </message>
    <message>
        <source>Текущее время (Ctrl+T)</source>
        <translation>Текущее время (Ctrl+T)</translation>
    </message>
    <message>
        <source>Пусто</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Одна из диаграмм не существует</source>
        <translation>Одна из диаграмм не существует</translation>
    </message>
    <message>
        <source>Нет обших точек</source>
        <translation>Нет обших точек</translation>
    </message>
    <message>
        <source> Какой параметр? </source>
        <translation> Какой параметр? </translation>
    </message>
    <message>
        <source> Ошибка не стремится к нулю </source>
        <translation> Ошибка не стремится к нулю </translation>
    </message>
    <message>
        <source>Файл не найден !</source>
        <translation>Файл не найден !</translation>
    </message>
    <message>
        <source>  Внимание! При загрузке тестовой схемы
текущая схема будет утеряна.   Продолжить?</source>
        <translation>  Внимание! При загрузке тестовой схемы
текущая схема будет утеряна.   Продолжить?</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Test scheme loaded.</source>
        <translation>Тестовая схема загружена.</translation>
    </message>
    <message>
        <source>Файл "Descript.dts" не найден !</source>
        <translation>Файл "Descript.dts" не найден !</translation>
    </message>
    <message>
        <source>Fisierul "Descriere.dts" nu se gaseste !</source>
        <translation>Файл "Descriere.dts" не найден !</translation>
    </message>
    <message>
        <source>Неверные входные параметры </source>
        <translation>Неверные входные параметры </translation>
    </message>
    <message>
        <source>Процесс нестабильный </source>
        <translation>Процесс нестабильный </translation>
    </message>
    <message>
        <source>Not ensure precision </source>
        <translation>Точность не обеспечена </translation>
    </message>
    <message>
        <source>Не хватает памяти для выыода результата </source>
        <translation>Не хватает памяти для выыода результата </translation>
    </message>
    <message>
        <source>Прервано пользователем </source>
        <translation>Прервано пользователем </translation>
    </message>
    <message>
        <source> Внимание! Ошибка в схеме </source>
        <translation> Внимание! Ошибка в схеме </translation>
    </message>
    <message>
        <source>Где нелинейный блок ?</source>
        <translation>Где нелинейный блок ?</translation>
    </message>
    <message>
        <source>Гармоническая линеаризация невозможна</source>
        <translation>Гармоническая линеаризация невозможна</translation>
    </message>
    <message>
        <source>Главная ОС должна быть разомкнута. Продолжить?</source>
        <translation>Главная ОС должна быть разомкнута. Продолжить?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Создан.</source>
        <translation>Создан.</translation>
    </message>
    <message>
        <source>Открыт.</source>
        <translation>Открыт.</translation>
    </message>
    <message>
        <source>Сохранен.</source>
        <translation>Сохранен.</translation>
    </message>
    <message>
        <source>Схема не была сохранена. Сохранить схему?</source>
        <translation>Схема не была сохранена. Сохранить схему?</translation>
    </message>
    <message>
        <source>Это тестовая схема, ее изменять нельзя. Для редактирования запомните ее под другим именем</source>
        <translation>Это тестовая схема, ее изменять нельзя. Для редактирования запомните ее под другим именем</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Очистить экран?</source>
        <translation>Очистить экран?</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Разработчики</source>
        <translation>Разработчики</translation>
    </message>
    <message>
        <source>Версии</source>
        <translation>Версии</translation>
    </message>
    <message>
        <source>Шаг: Переменный</source>
        <translation>Шаг: Переменный</translation>
    </message>
    <message>
        <source>Шаг: Постоянный</source>
        <translation>Шаг: Постоянный</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>Это окно пока недоступно.</translation>
    </message>
    <message>
        <source>New|</source>
        <translation>Новая схема|</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Открыть|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Сохранить|</translation>
    </message>
    <message>
        <source>Edit|</source>
        <translation>Редактор|</translation>
    </message>
    <message>
        <source>Bank|</source>
        <translation>Банк|</translation>
    </message>
    <message>
        <source>Run|</source>
        <translation>Расчет|</translation>
    </message>
    <message>
        <source>Solve|</source>
        <translation>Решение|</translation>
    </message>
    <message>
        <source>Отменить действие</source>
        <translation>Отменить действие</translation>
    </message>
    <message>
        <source>Вернуть действие</source>
        <translation>Вернуть действие</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Вырезать|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Копировать|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Вставить|</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source> Блок : </source>
        <translation> Блок : </translation>
    </message>
    <message>
        <source>С&amp;riteria</source>
        <translation>&amp;Критерии</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Открыть рисунок в Paint</source>
        <translation>Открыть рисунок в Paint</translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Значения &amp;Кр при различных &amp;Ти</source>
        <translation>Значения &amp;Кр при различных &amp;Ти</translation>
    </message>
    <message>
        <source>Показать график</source>
        <translation>Показать график</translation>
    </message>
    <message>
        <source>Комментарий %1</source>
        <translation>Комментарий %1</translation>
    </message>
    <message>
        <source>&amp;Новый</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>AdvRed</source>
        <translation>Ред. схем</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Расчет</translation>
    </message>
    <message>
        <source>ToEdit</source>
        <translation>В редактор</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор схем</translation>
    </message>
    <message>
        <source>Результат настройки п-регулятора</source>
        <translation>Результат настройки п-регулятора</translation>
    </message>
    <message>
        <source>Результат настройки ПИ-регулятора </source>
        <translation>Результат настройки ПИ-регулятора </translation>
    </message>
    <message>
        <source>В случии б если вы выбрали ПИД-регулиатор то </source>
        <translation>В случии б если вы выбрали ПИД-регулиатор то </translation>
    </message>
    <message>
        <source>Тд=альфа*Ти</source>
        <translation>Тд=альфа*Ти</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Корни</translation>
    </message>
    <message>
        <source>Functionals</source>
        <translation>Функционалы</translation>
    </message>
    <message>
        <source>Regulators</source>
        <translation>Регуляторы</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Polinom order</source>
        <translation>Порядок полинома</translation>
    </message>
    <message>
        <source>ZARVEX Help</source>
        <translation>Справка ZARVEX</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>ZARVEX for Linux

The ZARVEX project: the scheme model and its files, the block catalogue,
the simulation and analyses, and the Qt program.</source>
        <translation>ZARVEX для Linux

Проект ZARVEX: модель схемы и ее файлы, каталог блоков,
моделирование и анализ, программа на Qt.</translation>
    </message>
    <message>
        <source>Version %1

The desktop program on Qt: the main window, the scheme view with its
pictograms and zoom, the bank of blocks, and the file commands.</source>
        <translation>Версия %1

Настольная программа на Qt: главное окно, вид схемы с пиктограммами
и масштабом, банк блоков и команды файлов.</translation>
    </message>
    <message>
        <source>Integral(e^2)</source>
        <translation>Интеграл(e^2)</translation>
    </message>
    <message>
        <source>Int(e^2+tau^2*(de/dt)^2)</source>
        <translation>Int(e^2+tau^2*(de/dt)^2)</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>T1max(c)</source>
        <translation>T1max(c)</translation>
    </message>
    <message>
        <source>Integral(x^2)</source>
        <translation>Интеграл(x^2)</translation>
    </message>
    <message>
        <source>User Criterion</source>
        <translation>Критерий пользователя</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Градиент</translation>
    </message>
    <message>
        <source>Coordinate &amp;Down</source>
        <translation>&amp;Покоординатный спуск</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Метод</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Критерии</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Оптимизировать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>По ширине листа</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Весь лист</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Вставить из буфера</translation>
    </message>
    <message>
        <source>P    regulator</source>
        <translation>П    регулятор</translation>
    </message>
    <message>
        <source>PI   regulator</source>
        <translation>ПИ   регулятор</translation>
    </message>
    <message>
        <source>PID regulator</source>
        <translation>ПИД регулятор</translation>
    </message>
    <message>
        <source>P    regulator </source>
        <translation>П    регулятор </translation>
    </message>
    <message>
        <source>PI   regulator </source>
        <translation>ПИ   регулятор </translation>
    </message>
    <message>
        <source>PID regulator </source>
        <translation>ПИД регулятор </translation>
    </message>
    <message>
        <source>Regulator 1</source>
        <translation>Регулятор 1</translation>
    </message>
    <message>
        <source>Regulator 2</source>
        <translation>Регулятор 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Coeficients</source>
        <translation>Коэффициенты</translation>
    </message>
    <message>
        <source>Roots number /  Polinom order</source>
        <translation>Число корней /  порядок полинома</translation>
    </message>
    <message>
        <source>Caracteristic Polinom Roots/Coeficients</source>
        <translation>Корни/коэффициенты характеристического полинома</translation>
    </message>
    <message>
        <source>Square Functional Coeficients</source>
        <translation>Коэффициенты квадратичного функционала</translation>
    </message>
    <message>
        <source>M1(s) order</source>
        <translation>Порядок M1(s)</translation>
    </message>
    <message>
        <source>N1(s) order</source>
        <translation>Порядок N1(s)</translation>
    </message>
    <message>
        <source>M3(s) order</source>
        <translation>Порядок M3(s)</translation>
    </message>
    <message>
        <source>N3(s) order</source>
        <translation>Порядок N3(s)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>&amp;Esc</source>
        <translation>&amp;Возврат</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>У&amp;далить</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Точки</translation>
    </message>
    <message>
        <source>&amp;Arithmetic</source>
        <translation>&amp;Арифмет.</translation>
    </message>
    <message>
        <source>Export picture as P&amp;NG...</source>
        <translation>Экспорт рисунка в P&amp;NG...</translation>
    </message>
    <message>
        <source>Export picture as S&amp;VG...</source>
        <translation>Экспорт рисунка в S&amp;VG...</translation>
    </message>
    <message>
        <source>Export curve as &amp;CSV...</source>
        <translation>Экспорт кривой в &amp;CSV...</translation>
    </message>
    <message>
        <source>Print to P&amp;DF...</source>
        <translation>Печать в P&amp;DF...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Настройка печати...</translation>
    </message>
    <message>
        <source>Unwrapped phase</source>
        <translation>Развернутая фаза</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>Всегда &amp;сверху</translation>
    </message>
    <message>
        <source>Top &amp;right</source>
        <translation>Сверху с&amp;права</translation>
    </message>
    <message>
        <source>Top &amp;left</source>
        <translation>Сверху &amp;слева</translation>
    </message>
    <message>
        <source>&amp;Normal rows</source>
        <translation>&amp;Обычные строки</translation>
    </message>
    <message>
        <source>&amp;Large rows</source>
        <translation>&amp;Высокие строки</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек "%1".</source>
        <translation>Не удалось записать файл настроек "%1".</translation>
    </message>
    <message>
        <source>Sweep…</source>
        <translation>Серия расчетов…</translation>
    </message>
    <message>
        <source>Run the scheme for a range of the marked parameter</source>
        <translation>Рассчитать схему для ряда значений отмеченного параметра</translation>
    </message>
    <message>
        <source>Logarithmic spacing</source>
        <translation>Логарифмический шаг</translation>
    </message>
    <message>
        <source>True values on axes</source>
        <translation>Истинные значения на осях</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Серия расчетов</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Число значений</translation>
    </message>
    <message>
        <source>Sweep %1 over:</source>
        <translation>Серия расчетов по %1:</translation>
    </message>
    <message>
        <source>FROM is not a number</source>
        <translation>Значение «От» не является числом</translation>
    </message>
    <message>
        <source>TO is not a number</source>
        <translation>Значение «До» не является числом</translation>
    </message>
    <message>
        <source>COUNT is not a whole number</source>
        <translation>Число значений должно быть целым</translation>
    </message>
    <message>
        <source>%1 (block %2)</source>
        <translation>%1 (блок %2)</translation>
    </message>
    <message>
        <source>Sweeping %1 over %2 values…</source>
        <translation>Серия расчетов: %1, значений: %2…</translation>
    </message>
    <message>
        <source>Family: %1 (%2)</source>
        <translation>Семейство: %1 (%2)</translation>
    </message>
</context>
</TS>
