<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ZARVEX</name>
    <message>
        <source>Введите описание блоков</source>
        <translation>Enter the block descriptions</translation>
    </message>
    <message>
        <source>№ Блока</source>
        <translation>Block No.</translation>
    </message>
    <message>
        <source>Пояснение</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Чтобы поставить пробел   нажмите Ctrl+Пробел</source>
        <translation>To type a space   press Ctrl+Space</translation>
    </message>
    <message>
        <source>Пояснение к элементам </source>
        <translation>Element descriptions </translation>
    </message>
    <message>
        <source>Название элементов</source>
        <translation>Element names</translation>
    </message>
    <message>
        <source>Подпись снизу</source>
        <translation>Label below</translation>
    </message>
    <message>
        <source>Подпись сверху</source>
        <translation>Label above</translation>
    </message>
    <message>
        <source>Пояснение элементов</source>
        <translation>Element descriptions</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>6 (рекомендуется)</source>
        <translation>6 (recommended)</translation>
    </message>
    <message>
        <source>Сумматоры и блоки перемножения являются блоками, но подписать их нельзя
Настоятельно рекомендуется вводить комментарии в окончательном варианте проекта</source>
        <translation>Summation and multiplication blocks are blocks, but they cannot be labelled
It is strongly recommended to enter the comments in the final version of the project</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Нажмите эту кнопку если вы добавили новые блоки
чтобы получить доступ к редактированию
незакрывая при этом это окно</source>
        <translation>Press this button if you have added new blocks
to edit them
without closing this window</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Нажмите эту кнопку если вы хотите просмотреть
 сделанные изменения не закрывая это окно</source>
        <translation>Press this button if you want to see
 the changes made without closing this window</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Выйти и сохранить изменения</source>
        <translation>Exit and keep the changes</translation>
    </message>
    <message>
        <source>Блок №%1</source>
        <translation>Block No.%1</translation>
    </message>
    <message>
        <source>Параметры можно вводить в единицах числа пи:
наберите число, а за ним "Pi" или "pi",
например 0.01Pi.

Parameters may be entered in units of pi:
type a number followed by "Pi" or "pi",
for example 0.01Pi.</source>
        <translation>Parameters may be entered in units of pi:
type a number followed by "Pi" or "pi",
for example 0.01Pi.</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>&amp;Вернуться в программу</source>
        <translation>&amp;Back to the program</translation>
    </message>
    <message>
        <source>&amp;Опции</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Всегда &amp;сверху</source>
        <translation>Always on &amp;top</translation>
    </message>
    <message>
        <source>Высота &amp;рядов</source>
        <translation>Row &amp;height</translation>
    </message>
    <message>
        <source>&amp;Нормальная</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Большая</source>
        <translation>&amp;Large</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Задайте рабочую папку</source>
        <translation>Choose the working folder</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Схемы</source>
        <translation>Schemes</translation>
    </message>
    <message>
        <source>Диаграммы</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>Тестовые схемы</source>
        <translation>Test schemes</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;По умолчанию</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Не задана папка в группе "%1".</source>
        <translation>No folder is given in the group "%1".</translation>
    </message>
    <message>
        <source>Папка "%1" (%2) не найдена.</source>
        <translation>The folder "%1" (%2) is not found.</translation>
    </message>
    <message>
        <source>"%1" (%2) не является папкой.</source>
        <translation>"%1" (%2) is not a folder.</translation>
    </message>
    <message>
        <source>Значение в начале расчёта</source>
        <translation>Value at the start of the run</translation>
    </message>
    <message>
        <source>Область %1: с момента времени</source>
        <translation>Area %1: from the time</translation>
    </message>
    <message>
        <source>Область %1: значение</source>
        <translation>Area %1: value</translation>
    </message>
    <message>
        <source>Число областей</source>
        <translation>Number of areas</translation>
    </message>
    <message>
        <source>t — значение в начале расчёта (пусто: значение из параметров блока); &gt;t — момент, с которого действует область; &lt;t&lt;t — значение параметра в области, до момента следующей.</source>
        <translation>t — the value at the start of the run (empty: the value from the block's parameters); &gt;t — the time from which the area holds; &lt;t&lt;t — the parameter's value in the area, until the next one.</translation>
    </message>
    <message>
        <source>В схеме нет варьируемых параметров: отметьте их в диалоге параметров блоков.</source>
        <translation>The scheme has no varied parameters: mark them in the block parameter dialog.</translation>
    </message>
    <message>
        <source>Неверное число: %1, столбец %2</source>
        <translation>Invalid number: %1, column %2</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Копировать </source>
        <translation>Copy </translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Записать в файл...</source>
        <translation>Write to file...</translation>
    </message>
    <message>
        <source>Считать из файла...</source>
        <translation>Read from file...</translation>
    </message>
    <message>
        <source>Очистить экран</source>
        <translation>Clear screen</translation>
    </message>
    <message>
        <source>Пересечение без соединения (Num Lock)</source>
        <translation>Crossing without connection (Num Lock)</translation>
    </message>
    <message>
        <source>Стирание линий (Scroll Lock)</source>
        <translation>Erasing lines (Scroll Lock)</translation>
    </message>
    <message>
        <source>Denumirea elementului</source>
        <translation>Element name</translation>
    </message>
    <message>
        <source>&amp;Загрузить тестовую схему</source>
        <translation>&amp;Load test scheme</translation>
    </message>
    <message>
        <source>&amp;Описание</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>&amp;About Help</source>
        <translation>&amp;About Help</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Banck of Blocks</source>
        <translation>&amp;Banck of Blocks</translation>
    </message>
    <message>
        <source>Редактор схем</source>
        <translation>Scheme editor</translation>
    </message>
    <message>
        <source>MarkBe&amp;gin</source>
        <translation>MarkBe&amp;gin</translation>
    </message>
    <message>
        <source>MarkEn&amp;d</source>
        <translation>MarkEn&amp;d</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Read block from ...</source>
        <translation>&amp;Read block from ...</translation>
    </message>
    <message>
        <source>&amp;Write Block To...</source>
        <translation>&amp;Write Block To...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Clear &amp;screen</source>
        <translation>Clear &amp;screen</translation>
    </message>
    <message>
        <source>Обновить экран</source>
        <translation>Refresh screen</translation>
    </message>
    <message>
        <source>Надписи и текстовые комментарии</source>
        <translation>Labels and text comments</translation>
    </message>
    <message>
        <source>Подсказки к элементам</source>
        <translation>Element names</translation>
    </message>
    <message>
        <source>Пояснение к элементам</source>
        <translation>Element descriptions</translation>
    </message>
    <message>
        <source>Автоматическое проставление стрелок</source>
        <translation>Automatic arrows</translation>
    </message>
    <message>
        <source>Элемент в центре рабочей области </source>
        <translation>Element in the centre of the work area </translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Change Parameters</source>
        <translation>&amp;Change Parameters</translation>
    </message>
    <message>
        <source>Step: Constant</source>
        <translation>Step: Constant</translation>
    </message>
    <message>
        <source>&amp;Constant</source>
        <translation>&amp;Constant</translation>
    </message>
    <message>
        <source>&amp;Variable</source>
        <translation>&amp;Variable</translation>
    </message>
    <message>
        <source>Garmonic &amp;Linearization</source>
        <translation>Garmonic &amp;Linearization</translation>
    </message>
    <message>
        <source>&amp;Popov</source>
        <translation>&amp;Popov</translation>
    </message>
    <message>
        <source>Optim. Methods: Poisk 2</source>
        <translation>Optim. Methods: Poisk 2</translation>
    </message>
    <message>
        <source>Poisk &amp;2</source>
        <translation>Poisk &amp;2</translation>
    </message>
    <message>
        <source>Poisk &amp;4</source>
        <translation>Poisk &amp;4</translation>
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
        <translation>C&amp;haracteristics</translation>
    </message>
    <message>
        <source>S&amp;tability</source>
        <translation>S&amp;tability</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Quality</translation>
    </message>
    <message>
        <source>R&amp;oots</source>
        <translation>R&amp;oots</translation>
    </message>
    <message>
        <source>Optim &amp;Max A(w)</source>
        <translation>Optim &amp;Max A(w)</translation>
    </message>
    <message>
        <source>S&amp;ynthesis</source>
        <translation>S&amp;ynthesis</translation>
    </message>
    <message>
        <source>Oth&amp;er</source>
        <translation>Oth&amp;er</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculator</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>&amp;Current Time</translation>
    </message>
    <message>
        <source>&amp;Time of  Work</source>
        <translation>&amp;Time of  Work</translation>
    </message>
    <message>
        <source>Time of &amp;Progress</source>
        <translation>Time of &amp;Progress</translation>
    </message>
    <message>
        <source>&amp;Path...</source>
        <translation>&amp;Path...</translation>
    </message>
    <message>
        <source>&amp;Speed Bar</source>
        <translation>&amp;Speed Bar</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Hints</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Russian</translation>
    </message>
    <message>
        <source>R&amp;omanian</source>
        <translation>R&amp;omanian</translation>
    </message>
    <message>
        <source>Russian &amp;Block Names</source>
        <translation>Russian &amp;Block Names</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Search for Help On...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;How to Use Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>ZARVEX for Windows</source>
        <translation>ZARVEX for Windows</translation>
    </message>
    <message>
        <source>Graph viewer</source>
        <translation>Graph viewer</translation>
    </message>
    <message>
        <source>Input Parameters:</source>
        <translation>Input Parameters:</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Точки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimization</translation>
    </message>
    <message>
        <source>Текст под рисунком</source>
        <translation>Text below the picture</translation>
    </message>
    <message>
        <source>Текст над рисунком</source>
        <translation>Text above the picture</translation>
    </message>
    <message>
        <source>Polinom roots calculation</source>
        <translation>Polinom roots calculation</translation>
    </message>
    <message>
        <source>Square Functional Calculation</source>
        <translation>Square Functional Calculation</translation>
    </message>
    <message>
        <source>System Parameters</source>
        <translation>System Parameters</translation>
    </message>
    <message>
        <source>Regulators Main Calculating</source>
        <translation>Regulators Main Calculating</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Синтез регулятора</source>
        <translation>Regulator synthesis</translation>
    </message>
    <message>
        <source>Задайте кол-во и значения  Тi </source>
        <translation>Give the number and the values of  Ti </translation>
    </message>
    <message>
        <source>Я думаю !!!</source>
        <translation>Thinking !!!</translation>
    </message>
    <message>
        <source>O...</source>
        <translation>O...</translation>
    </message>
    <message>
        <source>Создать новый файл (Ctrl+N)</source>
        <translation>Create a new file (Ctrl+N)</translation>
    </message>
    <message>
        <source>Открыть файл (Ctrl+O)</source>
        <translation>Open a file (Ctrl+O)</translation>
    </message>
    <message>
        <source>Сохранить файл (Ctrl+S)</source>
        <translation>Save the file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Сохранить файл под другим именем</source>
        <translation>Save the file under another name</translation>
    </message>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Установка принтера</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Печать (Ctrl+P)</source>
        <translation>Print (Ctrl+P)</translation>
    </message>
    <message>
        <source>Выход из программы (Alt+X)</source>
        <translation>Exit the program (Alt+X)</translation>
    </message>
    <message>
        <source>Редактор (Ctrl+E)</source>
        <translation>Editor (Ctrl+E)</translation>
    </message>
    <message>
        <source>Банк блоков (F2)</source>
        <translation>Bank of blocks (F2)</translation>
    </message>
    <message>
        <source>Редактор Схем (Ctrl+A)</source>
        <translation>Scheme editor (Ctrl+A)</translation>
    </message>
    <message>
        <source>Проверка ошибок и задание параметров (Ctrl+R)</source>
        <translation>Check for errors and set the parameters (Ctrl+R)</translation>
    </message>
    <message>
        <source>Решение (F6)</source>
        <translation>Solve (F6)</translation>
    </message>
    <message>
        <source>Калькулятор (F8)</source>
        <translation>Calculator (F8)</translation>
    </message>
    <message>
        <source>Время (Ctrl+T)</source>
        <translation>Time (Ctrl+T)</translation>
    </message>
    <message>
        <source>Выбор языка</source>
        <translation>Choice of language</translation>
    </message>
    <message>
        <source>Пути...</source>
        <translation>Paths...</translation>
    </message>
    <message>
        <source>Новая схема (Ctrl+N)</source>
        <translation>New scheme (Ctrl+N)</translation>
    </message>
    <message>
        <source>Открыть (Ctrl+O)</source>
        <translation>Open (Ctrl+O)</translation>
    </message>
    <message>
        <source>Сохранить (Ctrl+S)</source>
        <translation>Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>Банк (F2)</source>
        <translation>Bank (F2)</translation>
    </message>
    <message>
        <source>Вырезать (Ctrl+X)</source>
        <translation>Cut (Ctrl+X)</translation>
    </message>
    <message>
        <source>Копировать в буфер (Ctrl+C)</source>
        <translation>Copy to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>Вставить из буфера (Ctrl+V)</source>
        <translation>Paste from the clipboard (Ctrl+V)</translation>
    </message>
    <message>
        <source>Удалить (Del)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Выход (Alt+X)</source>
        <translation>Exit (Alt+X)</translation>
    </message>
    <message>
        <source>Настройка печати</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Масштаб листа</source>
        <translation>Page zoom</translation>
    </message>
    <message>
        <source>Масштаб объекта</source>
        <translation>Object zoom</translation>
    </message>
    <message>
        <source>Копировать в буфер</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Вставить из буфера</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>Время работы (Ctrl+T)</source>
        <translation>Time of work (Ctrl+T)</translation>
    </message>
    <message>
        <source>Текущее время (Ctrl+T)</source>
        <translation>Current time (Ctrl+T)</translation>
    </message>
    <message>
        <source>Пусто</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Одна из диаграмм не существует</source>
        <translation>One of the diagrams does not exist</translation>
    </message>
    <message>
        <source>Нет обших точек</source>
        <translation>No common points</translation>
    </message>
    <message>
        <source> Какой параметр? </source>
        <translation> Which parameter? </translation>
    </message>
    <message>
        <source> Ошибка не стремится к нулю </source>
        <translation> The error does not tend to zero </translation>
    </message>
    <message>
        <source>Файл не найден !</source>
        <translation>File not found !</translation>
    </message>
    <message>
        <source>  Внимание! При загрузке тестовой схемы
текущая схема будет утеряна.   Продолжить?</source>
        <translation>  Attention! Loading the test scheme
loses the current scheme.   Continue?</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Test scheme loaded.</source>
        <translation>Test scheme loaded.</translation>
    </message>
    <message>
        <source>Файл "Descript.dts" не найден !</source>
        <translation>File "Descript.dts" not found !</translation>
    </message>
    <message>
        <source>Fisierul "Descriere.dts" nu se gaseste !</source>
        <translation>File "Descriere.dts" not found !</translation>
    </message>
    <message>
        <source>Неверные входные параметры </source>
        <translation>Invalid input parameters </translation>
    </message>
    <message>
        <source>Процесс нестабильный </source>
        <translation>The process is not stable </translation>
    </message>
    <message>
        <source>Not ensure precision </source>
        <translation>Not ensure precision </translation>
    </message>
    <message>
        <source>Не хватает памяти для выыода результата </source>
        <translation>Not enough memory for the result </translation>
    </message>
    <message>
        <source>Прервано пользователем </source>
        <translation>Interrupted by the user </translation>
    </message>
    <message>
        <source> Внимание! Ошибка в схеме </source>
        <translation> Attention! Error in the scheme </translation>
    </message>
    <message>
        <source>Где нелинейный блок ?</source>
        <translation>Where is the nonlinear block ?</translation>
    </message>
    <message>
        <source>Гармоническая линеаризация невозможна</source>
        <translation>Harmonic linearisation is impossible</translation>
    </message>
    <message>
        <source>Главная ОС должна быть разомкнута. Продолжить?</source>
        <translation>The main feedback must be open. Continue?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Создан.</source>
        <translation>Created.</translation>
    </message>
    <message>
        <source>Открыт.</source>
        <translation>Opened.</translation>
    </message>
    <message>
        <source>Сохранен.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Схема не была сохранена. Сохранить схему?</source>
        <translation>The scheme has not been saved. Save the scheme?</translation>
    </message>
    <message>
        <source>Это тестовая схема, ее изменять нельзя. Для редактирования запомните ее под другим именем</source>
        <translation>This is a test scheme and cannot be changed. To edit it, save it under another name</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Очистить экран?</source>
        <translation>Clear the screen?</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Разработчики</source>
        <translation>Developers</translation>
    </message>
    <message>
        <source>Версии</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Шаг: Переменный</source>
        <translation>Step: Variable</translation>
    </message>
    <message>
        <source>Шаг: Постоянный</source>
        <translation>Step: Constant</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>This window is not available yet.</translation>
    </message>
    <message>
        <source>New|</source>
        <translation>New|</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Open|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Save|</translation>
    </message>
    <message>
        <source>Edit|</source>
        <translation>Edit|</translation>
    </message>
    <message>
        <source>Bank|</source>
        <translation>Bank|</translation>
    </message>
    <message>
        <source>Run|</source>
        <translation>Run|</translation>
    </message>
    <message>
        <source>Solve|</source>
        <translation>Solve|</translation>
    </message>
    <message>
        <source>Отменить действие</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вернуть действие</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Cut|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Copy|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Paste|</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> Блок : </source>
        <translation> Block : </translation>
    </message>
    <message>
        <source>С&amp;riteria</source>
        <translation>C&amp;riteria</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Открыть рисунок в Paint</source>
        <translation>Open the picture in Paint</translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Значения &amp;Кр при различных &amp;Ти</source>
        <translation>Values of &amp;Kr for different &amp;Ti</translation>
    </message>
    <message>
        <source>Показать график</source>
        <translation>Show graph</translation>
    </message>
    <message>
        <source>Комментарий %1</source>
        <translation>Comment %1</translation>
    </message>
    <message>
        <source>&amp;Новый</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>AdvRed</source>
        <translation>AdvRed</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ToEdit</source>
        <translation>ToEdit</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Результат настройки п-регулятора</source>
        <translation>Result of the P regulator tuning</translation>
    </message>
    <message>
        <source>Результат настройки ПИ-регулятора </source>
        <translation>Result of the PI regulator tuning </translation>
    </message>
    <message>
        <source>В случии б если вы выбрали ПИД-регулиатор то </source>
        <translation>If you have chosen the PID regulator, then </translation>
    </message>
    <message>
        <source>Тд=альфа*Ти</source>
        <translation>Td=alpha*Ti</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Roots</translation>
    </message>
    <message>
        <source>Functionals</source>
        <translation>Functionals</translation>
    </message>
    <message>
        <source>Regulators</source>
        <translation>Regulators</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Polinom order</source>
        <translation>Polinom order</translation>
    </message>
    <message>
        <source>ZARVEX Help</source>
        <translation>ZARVEX Help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>ZARVEX for Linux

The ZARVEX project: the scheme model and its files, the block catalogue,
the simulation and analyses, and the Qt program.</source>
        <translation>ZARVEX for Linux

The ZARVEX project: the scheme model and its files, the block catalogue,
the simulation and analyses, and the Qt program.</translation>
    </message>
    <message>
        <source>Version %1

The desktop program on Qt: the main window, the scheme view with its
pictograms and zoom, the bank of blocks, and the file commands.</source>
        <translation>Version %1

The desktop program on Qt: the main window, the scheme view with its
pictograms and zoom, the bank of blocks, and the file commands.</translation>
    </message>
    <message>
        <source>Integral(e^2)</source>
        <translation>Integral(e^2)</translation>
    </message>
    <message>
        <source>Int(e^2+tau^2*(de/dt)^2)</source>
        <translation>Int(e^2+tau^2*(de/dt)^2)</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>T1max(c)</source>
        <translation>T1max(c)</translation>
    </message>
    <message>
        <source>Integral(x^2)</source>
        <translation>Integral(x^2)</translation>
    </message>
    <message>
        <source>User Criterion</source>
        <translation>User Criterion</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Gradient</translation>
    </message>
    <message>
        <source>Coordinate &amp;Down</source>
        <translation>Coordinate &amp;Down</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Method</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimize</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Print to PDF</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Paste from Clipboard</translation>
    </message>
    <message>
        <source>P    regulator</source>
        <translation>P    regulator</translation>
    </message>
    <message>
        <source>PI   regulator</source>
        <translation>PI   regulator</translation>
    </message>
    <message>
        <source>PID regulator</source>
        <translation>PID regulator</translation>
    </message>
    <message>
        <source>P    regulator </source>
        <translation>P    regulator </translation>
    </message>
    <message>
        <source>PI   regulator </source>
        <translation>PI   regulator </translation>
    </message>
    <message>
        <source>PID regulator </source>
        <translation>PID regulator </translation>
    </message>
    <message>
        <source>Regulator 1</source>
        <translation>Regulator 1</translation>
    </message>
    <message>
        <source>Regulator 2</source>
        <translation>Regulator 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Coeficients</source>
        <translation>Coeficients</translation>
    </message>
    <message>
        <source>Roots number /  Polinom order</source>
        <translation>Roots number /  Polinom order</translation>
    </message>
    <message>
        <source>Caracteristic Polinom Roots/Coeficients</source>
        <translation>Caracteristic Polinom Roots/Coeficients</translation>
    </message>
    <message>
        <source>Square Functional Coeficients</source>
        <translation>Square Functional Coeficients</translation>
    </message>
    <message>
        <source>M1(s) order</source>
        <translation>M1(s) order</translation>
    </message>
    <message>
        <source>N1(s) order</source>
        <translation>N1(s) order</translation>
    </message>
    <message>
        <source>M3(s) order</source>
        <translation>M3(s) order</translation>
    </message>
    <message>
        <source>N3(s) order</source>
        <translation>N3(s) order</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>&amp;Esc</source>
        <translation>&amp;Esc</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>&amp;Arithmetic</source>
        <translation>&amp;Arithmetic</translation>
    </message>
    <message>
        <source>Export picture as P&amp;NG...</source>
        <translation>Export picture as P&amp;NG...</translation>
    </message>
    <message>
        <source>Export picture as S&amp;VG...</source>
        <translation>Export picture as S&amp;VG...</translation>
    </message>
    <message>
        <source>Export curve as &amp;CSV...</source>
        <translation>Export curve as &amp;CSV...</translation>
    </message>
    <message>
        <source>Print to P&amp;DF...</source>
        <translation>Print to P&amp;DF...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>Unwrapped phase</source>
        <translation>Unwrapped phase</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>Always on &amp;top</translation>
    </message>
    <message>
        <source>Top &amp;right</source>
        <translation>Top &amp;right</translation>
    </message>
    <message>
        <source>Top &amp;left</source>
        <translation>Top &amp;left</translation>
    </message>
    <message>
        <source>&amp;Normal rows</source>
        <translation>&amp;Normal rows</translation>
    </message>
    <message>
        <source>&amp;Large rows</source>
        <translation>&amp;Large rows</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек "%1".</source>
        <translation>Could not write the settings file "%1".</translation>
    </message>
    <message>
        <source>Sweep…</source>
        <translation>Sweep…</translation>
    </message>
    <message>
        <source>Run the scheme for a range of the marked parameter</source>
        <translation>Run the scheme for a range of the marked parameter</translation>
    </message>
    <message>
        <source>Logarithmic spacing</source>
        <translation>Logarithmic spacing</translation>
    </message>
    <message>
        <source>True values on axes</source>
        <translation>True values on axes</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Sweep %1 over:</source>
        <translation>Sweep %1 over:</translation>
    </message>
    <message>
        <source>FROM is not a number</source>
        <translation>FROM is not a number</translation>
    </message>
    <message>
        <source>TO is not a number</source>
        <translation>TO is not a number</translation>
    </message>
    <message>
        <source>COUNT is not a whole number</source>
        <translation>COUNT is not a whole number</translation>
    </message>
    <message>
        <source>%1 (block %2)</source>
        <translation>%1 (block %2)</translation>
    </message>
    <message>
        <source>Sweeping %1 over %2 values…</source>
        <translation>Sweeping %1 over %2 values…</translation>
    </message>
    <message>
        <source>Family: %1 (%2)</source>
        <translation>Family: %1 (%2)</translation>
    </message>
</context>
</TS>
