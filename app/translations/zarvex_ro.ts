<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>ZARVEX</name>
    <message>
        <source>Введите описание блоков</source>
        <translation>Introduceti descrierea blocurilor</translation>
    </message>
    <message>
        <source>№ Блока</source>
        <translation>Nr. blocului</translation>
    </message>
    <message>
        <source>Пояснение</source>
        <translation>Explicatie</translation>
    </message>
    <message>
        <source>Чтобы поставить пробел   нажмите Ctrl+Пробел</source>
        <translation>Pentru a pune un spatiu   apasati Ctrl+Spatiu</translation>
    </message>
    <message>
        <source>Пояснение к элементам </source>
        <translation>Explicatiile elementelor </translation>
    </message>
    <message>
        <source>Название элементов</source>
        <translation>Denumirea elementelor</translation>
    </message>
    <message>
        <source>Подпись снизу</source>
        <translation>Eticheta dedesubt</translation>
    </message>
    <message>
        <source>Подпись сверху</source>
        <translation>Eticheta deasupra</translation>
    </message>
    <message>
        <source>Пояснение элементов</source>
        <translation>Explicatiile elementelor</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Marimea fontului</translation>
    </message>
    <message>
        <source>6 (рекомендуется)</source>
        <translation>6 (recomandat)</translation>
    </message>
    <message>
        <source>Сумматоры и блоки перемножения являются блоками, но подписать их нельзя
Настоятельно рекомендуется вводить комментарии в окончательном варианте проекта</source>
        <translation>Sumatoarele si blocurile de inmultire sunt blocuri, dar nu pot fi etichetate
Se recomanda insistent introducerea comentariilor in varianta finala a proiectului</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Нажмите эту кнопку если вы добавили новые блоки
чтобы получить доступ к редактированию
незакрывая при этом это окно</source>
        <translation>Apasati acest buton daca ati adaugat blocuri noi
pentru a le putea edita
fara a inchide aceasta fereastra</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Нажмите эту кнопку если вы хотите просмотреть
 сделанные изменения не закрывая это окно</source>
        <translation>Apasati acest buton daca doriti sa vedeti
 modificarile facute fara a inchide aceasta fereastra</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Iesire</translation>
    </message>
    <message>
        <source>Выйти и сохранить изменения</source>
        <translation>Iesire cu pastrarea modificarilor</translation>
    </message>
    <message>
        <source>Блок №%1</source>
        <translation>Blocul nr.%1</translation>
    </message>
    <message>
        <source>Параметры можно вводить в единицах числа пи:
наберите число, а за ним "Pi" или "pi",
например 0.01Pi.

Parameters may be entered in units of pi:
type a number followed by "Pi" or "pi",
for example 0.01Pi.</source>
        <translation>Parametrii pot fi introdusi in unitati ale lui pi:
tastati un numar urmat de "Pi" sau "pi",
de exemplu 0.01Pi.</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>&amp;Вернуться в программу</source>
        <translation>&amp;Inapoi in program</translation>
    </message>
    <message>
        <source>&amp;Опции</source>
        <translation>&amp;Optiuni</translation>
    </message>
    <message>
        <source>Всегда &amp;сверху</source>
        <translation>Mereu &amp;deasupra</translation>
    </message>
    <message>
        <source>Высота &amp;рядов</source>
        <translation>&amp;Inaltimea randurilor</translation>
    </message>
    <message>
        <source>&amp;Нормальная</source>
        <translation>&amp;Normala</translation>
    </message>
    <message>
        <source>&amp;Большая</source>
        <translation>&amp;Mare</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Tipar</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Denumire</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parametrul</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Задайте рабочую папку</source>
        <translation>Alegeti dosarul de lucru</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>Calea</translation>
    </message>
    <message>
        <source>Схемы</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>Диаграммы</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <source>Тестовые схемы</source>
        <translation>Scheme de test</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;По умолчанию</source>
        <translation>&amp;Implicit</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Rasfoire...</translation>
    </message>
    <message>
        <source>Не задана папка в группе "%1".</source>
        <translation>Nu este dat dosarul in grupul "%1".</translation>
    </message>
    <message>
        <source>Папка "%1" (%2) не найдена.</source>
        <translation>Dosarul "%1" (%2) nu se gaseste.</translation>
    </message>
    <message>
        <source>"%1" (%2) не является папкой.</source>
        <translation>"%1" (%2) nu este un dosar.</translation>
    </message>
    <message>
        <source>Значение в начале расчёта</source>
        <translation>Valoarea la inceputul calculului</translation>
    </message>
    <message>
        <source>Область %1: с момента времени</source>
        <translation>Zona %1: din momentul</translation>
    </message>
    <message>
        <source>Область %1: значение</source>
        <translation>Zona %1: valoarea</translation>
    </message>
    <message>
        <source>Число областей</source>
        <translation>Numarul de zone</translation>
    </message>
    <message>
        <source>t — значение в начале расчёта (пусто: значение из параметров блока); &gt;t — момент, с которого действует область; &lt;t&lt;t — значение параметра в области, до момента следующей.</source>
        <translation>t — valoarea la inceputul calculului (gol: valoarea din parametrii blocului); &gt;t — momentul din care actioneaza zona; &lt;t&lt;t — valoarea parametrului in zona, pana la urmatoarea.</translation>
    </message>
    <message>
        <source>В схеме нет варьируемых параметров: отметьте их в диалоге параметров блоков.</source>
        <translation>Schema nu are parametri variati: marcati-i in dialogul parametrilor blocurilor.</translation>
    </message>
    <message>
        <source>Неверное число: %1, столбец %2</source>
        <translation>Numar incorect: %1, coloana %2</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Inchidere</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Переместить</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Копировать </source>
        <translation>Copiere </translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Stergere</translation>
    </message>
    <message>
        <source>Записать в файл...</source>
        <translation>Scriere in fisier...</translation>
    </message>
    <message>
        <source>Считать из файла...</source>
        <translation>Citire din fisier...</translation>
    </message>
    <message>
        <source>Очистить экран</source>
        <translation>Curatirea ecranului</translation>
    </message>
    <message>
        <source>Пересечение без соединения (Num Lock)</source>
        <translation>Intersectie fara legatura (Num Lock)</translation>
    </message>
    <message>
        <source>Стирание линий (Scroll Lock)</source>
        <translation>Stergerea liniilor (Scroll Lock)</translation>
    </message>
    <message>
        <source>Denumirea elementului</source>
        <translation>Denumirea elementului</translation>
    </message>
    <message>
        <source>&amp;Загрузить тестовую схему</source>
        <translation>&amp;Incarcarea schemei de test</translation>
    </message>
    <message>
        <source>&amp;Описание</source>
        <translation>&amp;Descriere</translation>
    </message>
    <message>
        <source>&amp;About Help</source>
        <translation>&amp;Despre ajutor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fisier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Fisier Nou</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Deschide Fisier...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvare</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvare &amp;Ca...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Previzualizare tipar</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Ajustare tipar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tiparire...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iesire</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacere</translation>
    </message>
    <message>
        <source>&amp;Banck of Blocks</source>
        <translation>&amp;Bancul Elementelor</translation>
    </message>
    <message>
        <source>Редактор схем</source>
        <translation>Redactorul schemelor</translation>
    </message>
    <message>
        <source>MarkBe&amp;gin</source>
        <translation>&amp;MarcareInceput</translation>
    </message>
    <message>
        <source>MarkEn&amp;d</source>
        <translation>MarcareSfirsi&amp;t</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>&amp;Stergere</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiere</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mutare</translation>
    </message>
    <message>
        <source>&amp;Read block from ...</source>
        <translation>Citirea blocului &amp;din...</translation>
    </message>
    <message>
        <source>&amp;Write Block To...</source>
        <translation>&amp;Inscrierea blocului in...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Dimensionare</translation>
    </message>
    <message>
        <source>Clear &amp;screen</source>
        <translation>Curatirea &amp;Ecranului</translation>
    </message>
    <message>
        <source>Обновить экран</source>
        <translation>Reimprospatarea ecranului</translation>
    </message>
    <message>
        <source>Надписи и текстовые комментарии</source>
        <translation>Etichete si comentarii text</translation>
    </message>
    <message>
        <source>Подсказки к элементам</source>
        <translation>Denumirile elementelor</translation>
    </message>
    <message>
        <source>Пояснение к элементам</source>
        <translation>Explicatiile elementelor</translation>
    </message>
    <message>
        <source>Автоматическое проставление стрелок</source>
        <translation>Punerea automata a sagetilor</translation>
    </message>
    <message>
        <source>Элемент в центре рабочей области </source>
        <translation>Elementul in centrul zonei de lucru </translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Calculare</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Solutie</translation>
    </message>
    <message>
        <source>&amp;Change Parameters</source>
        <translation>&amp;Modificarea Parametrilor</translation>
    </message>
    <message>
        <source>Step: Constant</source>
        <translation>Pas: Constant</translation>
    </message>
    <message>
        <source>&amp;Constant</source>
        <translation>&amp;Constant</translation>
    </message>
    <message>
        <source>&amp;Variable</source>
        <translation>&amp;Variabil</translation>
    </message>
    <message>
        <source>Garmonic &amp;Linearization</source>
        <translation>&amp;Linearizarea armonica</translation>
    </message>
    <message>
        <source>&amp;Popov</source>
        <translation>&amp;Popov</translation>
    </message>
    <message>
        <source>Optim. Methods: Poisk 2</source>
        <translation>Metoda Optim.: Poisk 2</translation>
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
        <translation>C&amp;haracteristicile</translation>
    </message>
    <message>
        <source>S&amp;tability</source>
        <translation>S&amp;tabilitatea</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>Ca&amp;litatea</translation>
    </message>
    <message>
        <source>R&amp;oots</source>
        <translation>R&amp;adacini</translation>
    </message>
    <message>
        <source>Optim &amp;Max A(w)</source>
        <translation>Optim &amp;Max A(w)</translation>
    </message>
    <message>
        <source>S&amp;ynthesis</source>
        <translation>S&amp;inteza</translation>
    </message>
    <message>
        <source>Oth&amp;er</source>
        <translation>R&amp;estul</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Instrumentele</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculator</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Marire</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Micsorare</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Marimea &amp;reala</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optiuni</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Timpul</translation>
    </message>
    <message>
        <source>&amp;Current Time</source>
        <translation>Timpul &amp;curent</translation>
    </message>
    <message>
        <source>&amp;Time of  Work</source>
        <translation>&amp;Timpul de lucru</translation>
    </message>
    <message>
        <source>Time of &amp;Progress</source>
        <translation>Timpul &amp;Procesului</translation>
    </message>
    <message>
        <source>&amp;Path...</source>
        <translation>&amp;Calea...</translation>
    </message>
    <message>
        <source>&amp;Speed Bar</source>
        <translation>&amp;Panelul cu instrumente</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Sfaturi</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Limba</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engleza</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Rusa</translation>
    </message>
    <message>
        <source>R&amp;omanian</source>
        <translation>Romana</translation>
    </message>
    <message>
        <source>Russian &amp;Block Names</source>
        <translation>Denumirile &amp;blocurilor in rusa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Cuprins</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>C&amp;autare...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utilizare...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Despre...</translation>
    </message>
    <message>
        <source>ZARVEX for Windows</source>
        <translation>ZARVEX for Windows</translation>
    </message>
    <message>
        <source>Graph viewer</source>
        <translation>Privirea diagramelor</translation>
    </message>
    <message>
        <source>Input Parameters:</source>
        <translation>Introduceti valoarea parametrilor</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Точки</source>
        <translation>Puncte</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimizare</translation>
    </message>
    <message>
        <source>Текст под рисунком</source>
        <translation>Textul sub desen</translation>
    </message>
    <message>
        <source>Текст над рисунком</source>
        <translation>Textul deasupra desenului</translation>
    </message>
    <message>
        <source>Polinom roots calculation</source>
        <translation>Calculul radacinilor polinomului</translation>
    </message>
    <message>
        <source>Square Functional Calculation</source>
        <translation>Calculul functionalei patratice</translation>
    </message>
    <message>
        <source>System Parameters</source>
        <translation>Parametrii sistemului</translation>
    </message>
    <message>
        <source>Regulators Main Calculating</source>
        <translation>Calculul regulatoarelor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Синтез регулятора</source>
        <translation>Sinteza regulatorului</translation>
    </message>
    <message>
        <source>Задайте кол-во и значения  Тi </source>
        <translation>Dati numarul si valorile lui  Ti </translation>
    </message>
    <message>
        <source>Я думаю !!!</source>
        <translation>Ma gindesc !!!</translation>
    </message>
    <message>
        <source>O...</source>
        <translation>D...</translation>
    </message>
    <message>
        <source>Создать новый файл (Ctrl+N)</source>
        <translation>Crearea unui fisier nou (Ctrl+N)</translation>
    </message>
    <message>
        <source>Открыть файл (Ctrl+O)</source>
        <translation>Deschiderea unui fisier (Ctrl+O)</translation>
    </message>
    <message>
        <source>Сохранить файл (Ctrl+S)</source>
        <translation>Salvarea fisierului (Ctrl+S)</translation>
    </message>
    <message>
        <source>Сохранить файл под другим именем</source>
        <translation>Salvarea fisierului sub alt nume</translation>
    </message>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Previzualizare tipar</translation>
    </message>
    <message>
        <source>Установка принтера</source>
        <translation>Ajustarea imprimantei</translation>
    </message>
    <message>
        <source>Печать (Ctrl+P)</source>
        <translation>Tipar (Ctrl+P)</translation>
    </message>
    <message>
        <source>Выход из программы (Alt+X)</source>
        <translation>Iesirea din program (Alt+X)</translation>
    </message>
    <message>
        <source>Редактор (Ctrl+E)</source>
        <translation>Redactor (Ctrl+E)</translation>
    </message>
    <message>
        <source>Банк блоков (F2)</source>
        <translation>Bancul elementelor (F2)</translation>
    </message>
    <message>
        <source>Редактор Схем (Ctrl+A)</source>
        <translation>Redactorul schemelor (Ctrl+A)</translation>
    </message>
    <message>
        <source>Проверка ошибок и задание параметров (Ctrl+R)</source>
        <translation>Verificarea erorilor si introducerea parametrilor (Ctrl+R)</translation>
    </message>
    <message>
        <source>Решение (F6)</source>
        <translation>Rezolvare (F6)</translation>
    </message>
    <message>
        <source>Калькулятор (F8)</source>
        <translation>Calculator (F8)</translation>
    </message>
    <message>
        <source>Время (Ctrl+T)</source>
        <translation>Timpul (Ctrl+T)</translation>
    </message>
    <message>
        <source>Выбор языка</source>
        <translation>Alegerea limbii</translation>
    </message>
    <message>
        <source>Пути...</source>
        <translation>Cai...</translation>
    </message>
    <message>
        <source>Новая схема (Ctrl+N)</source>
        <translation>Schema noua (Ctrl+N)</translation>
    </message>
    <message>
        <source>Открыть (Ctrl+O)</source>
        <translation>Deschide (Ctrl+O)</translation>
    </message>
    <message>
        <source>Сохранить (Ctrl+S)</source>
        <translation>Salvare (Ctrl+S)</translation>
    </message>
    <message>
        <source>Банк (F2)</source>
        <translation>Bancul (F2)</translation>
    </message>
    <message>
        <source>Вырезать (Ctrl+X)</source>
        <translation>Decupare (Ctrl+X)</translation>
    </message>
    <message>
        <source>Копировать в буфер (Ctrl+C)</source>
        <translation>Copiere in Clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>Вставить из буфера (Ctrl+V)</source>
        <translation>Pune din Clipboard (Ctrl+V)</translation>
    </message>
    <message>
        <source>Удалить (Del)</source>
        <translation>Stergere (Del)</translation>
    </message>
    <message>
        <source>Выход (Alt+X)</source>
        <translation>Iesire (Alt+X)</translation>
    </message>
    <message>
        <source>Настройка печати</source>
        <translation>Parametrii imprimantei</translation>
    </message>
    <message>
        <source>Масштаб листа</source>
        <translation>Scara pagina</translation>
    </message>
    <message>
        <source>Масштаб объекта</source>
        <translation>Scara obiect</translation>
    </message>
    <message>
        <source>Копировать в буфер</source>
        <translation>Copiere in Clipboard</translation>
    </message>
    <message>
        <source>Вставить из буфера</source>
        <translation>Pune din Clipboard</translation>
    </message>
    <message>
        <source>Время работы (Ctrl+T)</source>
        <translation>Timpul de lucru (Ctrl+T)</translation>
    </message>
    <message>
        <source>Текущее время (Ctrl+T)</source>
        <translation>Timpul curent (Ctrl+T)</translation>
    </message>
    <message>
        <source>Пусто</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>Одна из диаграмм не существует</source>
        <translation>Una din diagrame nu exista</translation>
    </message>
    <message>
        <source>Нет обших точек</source>
        <translation>Nu sunt puncte comune</translation>
    </message>
    <message>
        <source> Какой параметр? </source>
        <translation> Care parametru? </translation>
    </message>
    <message>
        <source> Ошибка не стремится к нулю </source>
        <translation> Eroarea nu tinde spre zero </translation>
    </message>
    <message>
        <source>Файл не найден !</source>
        <translation>Fisierul nu se gaseste !</translation>
    </message>
    <message>
        <source>  Внимание! При загрузке тестовой схемы
текущая схема будет утеряна.   Продолжить?</source>
        <translation>  Atentie! La incarcarea schemei de test
schema curenta se pierde.   Continuati?</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Avertizare</translation>
    </message>
    <message>
        <source>Test scheme loaded.</source>
        <translation>Schema de test incarcata.</translation>
    </message>
    <message>
        <source>Файл "Descript.dts" не найден !</source>
        <translation>Fisierul "Descript.dts" nu se gaseste !</translation>
    </message>
    <message>
        <source>Fisierul "Descriere.dts" nu se gaseste !</source>
        <translation>Fisierul "Descriere.dts" nu se gaseste !</translation>
    </message>
    <message>
        <source>Неверные входные параметры </source>
        <translation>Parametri de intrare incorecti </translation>
    </message>
    <message>
        <source>Процесс нестабильный </source>
        <translation>Procesul nu este stabil </translation>
    </message>
    <message>
        <source>Not ensure precision </source>
        <translation>Precizia nu este asigurata </translation>
    </message>
    <message>
        <source>Не хватает памяти для выыода результата </source>
        <translation>Memorie insuficienta pentru rezultat </translation>
    </message>
    <message>
        <source>Прервано пользователем </source>
        <translation>Intrerupt de utilizator </translation>
    </message>
    <message>
        <source> Внимание! Ошибка в схеме </source>
        <translation> Atentie! Eroare in schema </translation>
    </message>
    <message>
        <source>Где нелинейный блок ?</source>
        <translation>Unde este blocul neliniar ?</translation>
    </message>
    <message>
        <source>Гармоническая линеаризация невозможна</source>
        <translation>Linearizarea armonica este imposibila</translation>
    </message>
    <message>
        <source>Главная ОС должна быть разомкнута. Продолжить?</source>
        <translation>Reactia principala trebuie sa fie deschisa. Continuati?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Создан.</source>
        <translation>Creat.</translation>
    </message>
    <message>
        <source>Открыт.</source>
        <translation>Deschis.</translation>
    </message>
    <message>
        <source>Сохранен.</source>
        <translation>Salvat.</translation>
    </message>
    <message>
        <source>Схема не была сохранена. Сохранить схему?</source>
        <translation>Schema nu a fost salvata. Salvati schema?</translation>
    </message>
    <message>
        <source>Это тестовая схема, ее изменять нельзя. Для редактирования запомните ее под другим именем</source>
        <translation>Aceasta este o schema de test si nu poate fi modificata. Pentru redactare salvati-o sub alt nume</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Atentie</translation>
    </message>
    <message>
        <source>Очистить экран?</source>
        <translation>Curatati ecranul?</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Despre program</translation>
    </message>
    <message>
        <source>Разработчики</source>
        <translation>Autori</translation>
    </message>
    <message>
        <source>Версии</source>
        <translation>Versiuni</translation>
    </message>
    <message>
        <source>Шаг: Переменный</source>
        <translation>Pas: Variabil</translation>
    </message>
    <message>
        <source>Шаг: Постоянный</source>
        <translation>Pas: Constant</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>Aceasta fereastra nu este disponibila inca.</translation>
    </message>
    <message>
        <source>New|</source>
        <translation>Nou|</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Deschide|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Salvare|</translation>
    </message>
    <message>
        <source>Edit|</source>
        <translation>Editare|</translation>
    </message>
    <message>
        <source>Bank|</source>
        <translation>Bancul|</translation>
    </message>
    <message>
        <source>Run|</source>
        <translation>Calcul|</translation>
    </message>
    <message>
        <source>Solve|</source>
        <translation>Solutionare|</translation>
    </message>
    <message>
        <source>Отменить действие</source>
        <translation>Anularea actiunii</translation>
    </message>
    <message>
        <source>Вернуть действие</source>
        <translation>Refacerea actiunii</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Decupare|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Copiere|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Pune|</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iesire</translation>
    </message>
    <message>
        <source> Блок : </source>
        <translation> Blocul : </translation>
    </message>
    <message>
        <source>С&amp;riteria</source>
        <translation>C&amp;riterii</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progres</translation>
    </message>
    <message>
        <source>Открыть рисунок в Paint</source>
        <translation>Deschiderea desenului in Paint</translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation>Progres</translation>
    </message>
    <message>
        <source>Значения &amp;Кр при различных &amp;Ти</source>
        <translation>Valorile &amp;Kr pentru diferite &amp;Ti</translation>
    </message>
    <message>
        <source>Показать график</source>
        <translation>Afisare grafic</translation>
    </message>
    <message>
        <source>Комментарий %1</source>
        <translation>Comentariul %1</translation>
    </message>
    <message>
        <source>&amp;Новый</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fisier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bancul</translation>
    </message>
    <message>
        <source>AdvRed</source>
        <translation>RedAv</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>ToEdit</source>
        <translation>Spre editare</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Redactorul schemelor</translation>
    </message>
    <message>
        <source>Результат настройки п-регулятора</source>
        <translation>Rezultatul acordarii regulatorului P</translation>
    </message>
    <message>
        <source>Результат настройки ПИ-регулятора </source>
        <translation>Rezultatul acordarii regulatorului PI </translation>
    </message>
    <message>
        <source>В случии б если вы выбрали ПИД-регулиатор то </source>
        <translation>Daca ati ales regulatorul PID, atunci </translation>
    </message>
    <message>
        <source>Тд=альфа*Ти</source>
        <translation>Td=alfa*Ti</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Radacini</translation>
    </message>
    <message>
        <source>Functionals</source>
        <translation>Functionale</translation>
    </message>
    <message>
        <source>Regulators</source>
        <translation>Regulatoare</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Inchidere</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solutionare</translation>
    </message>
    <message>
        <source>Polinom order</source>
        <translation>Ordinul polinomului</translation>
    </message>
    <message>
        <source>ZARVEX Help</source>
        <translation>Ajutor ZARVEX</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Inapoi</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cautare</translation>
    </message>
    <message>
        <source>ZARVEX for Linux

The ZARVEX project: the scheme model and its files, the block catalogue,
the simulation and analyses, and the Qt program.</source>
        <translation>ZARVEX pentru Linux

Proiectul ZARVEX: modelul schemei si fisierele ei, catalogul blocurilor,
simularea si analizele, programul pe Qt.</translation>
    </message>
    <message>
        <source>Version %1

The desktop program on Qt: the main window, the scheme view with its
pictograms and zoom, the bank of blocks, and the file commands.</source>
        <translation>Versiunea %1

Programul de birou pe Qt: fereastra principala, vederea schemei cu
pictogramele si scara ei, bancul elementelor si comenzile fisierelor.</translation>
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
        <translation>Maxim</translation>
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
        <translation>Criteriul utilizatorului</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Gradient</translation>
    </message>
    <message>
        <source>Coordinate &amp;Down</source>
        <translation>Coborire pe &amp;coordonate</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Metoda</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criterii</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimizare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Latimea paginii</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Toata pagina</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipar</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Tipar in PDF</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiere in Clipboard</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pune din Clipboard</translation>
    </message>
    <message>
        <source>P    regulator</source>
        <translation>Regulator P</translation>
    </message>
    <message>
        <source>PI   regulator</source>
        <translation>Regulator PI</translation>
    </message>
    <message>
        <source>PID regulator</source>
        <translation>Regulator PID</translation>
    </message>
    <message>
        <source>P    regulator </source>
        <translation>Regulator P </translation>
    </message>
    <message>
        <source>PI   regulator </source>
        <translation>Regulator PI </translation>
    </message>
    <message>
        <source>PID regulator </source>
        <translation>Regulator PID </translation>
    </message>
    <message>
        <source>Regulator 1</source>
        <translation>Regulatorul 1</translation>
    </message>
    <message>
        <source>Regulator 2</source>
        <translation>Regulatorul 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Inchidere</translation>
    </message>
    <message>
        <source>Coeficients</source>
        <translation>Coeficienti</translation>
    </message>
    <message>
        <source>Roots number /  Polinom order</source>
        <translation>Numarul radacinilor /  ordinul polinomului</translation>
    </message>
    <message>
        <source>Caracteristic Polinom Roots/Coeficients</source>
        <translation>Radacinile/coeficientii polinomului caracteristic</translation>
    </message>
    <message>
        <source>Square Functional Coeficients</source>
        <translation>Coeficientii functionalei patratice</translation>
    </message>
    <message>
        <source>M1(s) order</source>
        <translation>Ordinul M1(s)</translation>
    </message>
    <message>
        <source>N1(s) order</source>
        <translation>Ordinul N1(s)</translation>
    </message>
    <message>
        <source>M3(s) order</source>
        <translation>Ordinul M3(s)</translation>
    </message>
    <message>
        <source>N3(s) order</source>
        <translation>Ordinul N3(s)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Inainte &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Inapoi</translation>
    </message>
    <message>
        <source>&amp;Esc</source>
        <translation>I&amp;esire</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Stergere</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Puncte</translation>
    </message>
    <message>
        <source>&amp;Arithmetic</source>
        <translation>&amp;Aritmetic</translation>
    </message>
    <message>
        <source>Export picture as P&amp;NG...</source>
        <translation>Exportul desenului in P&amp;NG...</translation>
    </message>
    <message>
        <source>Export picture as S&amp;VG...</source>
        <translation>Exportul desenului in S&amp;VG...</translation>
    </message>
    <message>
        <source>Export curve as &amp;CSV...</source>
        <translation>Exportul curbei in &amp;CSV...</translation>
    </message>
    <message>
        <source>Print to P&amp;DF...</source>
        <translation>Tipar in P&amp;DF...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Parametrii imprimantei...</translation>
    </message>
    <message>
        <source>Unwrapped phase</source>
        <translation>Faza desfasurata</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>Mereu &amp;deasupra</translation>
    </message>
    <message>
        <source>Top &amp;right</source>
        <translation>Sus in &amp;dreapta</translation>
    </message>
    <message>
        <source>Top &amp;left</source>
        <translation>Sus in &amp;stinga</translation>
    </message>
    <message>
        <source>&amp;Normal rows</source>
        <translation>Randuri &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Large rows</source>
        <translation>Randuri &amp;mari</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Grafic</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек "%1".</source>
        <translation>Fisierul de setari "%1" nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Sweep…</source>
        <translation>Baleiaj…</translation>
    </message>
    <message>
        <source>Run the scheme for a range of the marked parameter</source>
        <translation>Calculul schemei pentru un sir de valori ale parametrului marcat</translation>
    </message>
    <message>
        <source>Logarithmic spacing</source>
        <translation>Pas logaritmic</translation>
    </message>
    <message>
        <source>True values on axes</source>
        <translation>Valorile reale pe axe</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Serie de calcule</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Pana la</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numar de valori</translation>
    </message>
    <message>
        <source>Sweep %1 over:</source>
        <translation>Serie de calcule pentru %1:</translation>
    </message>
    <message>
        <source>FROM is not a number</source>
        <translation>Valoarea De la nu este un numar</translation>
    </message>
    <message>
        <source>TO is not a number</source>
        <translation>Valoarea Pana la nu este un numar</translation>
    </message>
    <message>
        <source>COUNT is not a whole number</source>
        <translation>Numarul de valori nu este intreg</translation>
    </message>
    <message>
        <source>%1 (block %2)</source>
        <translation>%1 (blocul %2)</translation>
    </message>
    <message>
        <source>Sweeping %1 over %2 values…</source>
        <translation>Serie de calcule: %1, valori: %2…</translation>
    </message>
    <message>
        <source>Family: %1 (%2)</source>
        <translation>Familie: %1 (%2)</translation>
    </message>
</context>
</TS>
