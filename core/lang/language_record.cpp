/*
 * Supplies the numbered texts of one language, picked from a constant table with English, Russian
 * and Romanian side by side. The constructor turns the language number into a Language and copies
 * that language's column into the record; operator[] then serves the texts by index after a range
 * check. The position of a row is its index, so rows must not be inserted, removed or reordered
 * without changing the callers that use the numbers. The numbers in the comments after the rows
 * are for the reader alone.
 */
#include "core/lang/language_record.h"

#include <stdexcept>
#include <string>

#include "core/lang/language.h"

namespace zarvex {
namespace {

// One row of the table. A text may be empty: rows 30 and 38 are blank in all three languages, and
// row 79 has only its English text, so a caller must be ready for an empty view. Size counts chars
// and not letters: in UTF-8 the six characters of " Файл " take ten.
struct Entry {
  std::string_view english;
  std::string_view russian;
  std::string_view romanian;
};

// Leading and trailing blanks belong to the texts: the plotting code lays them out by length.
// clang-format off
constexpr std::array<Entry, LanguageRecord::kSize> kEntries = {{
    {"F1-Help    F2-Menu    Space-HoldBlock    ENTER-PutBlock    ESC-MainMenu", "F1-Помощь  F2-Mеню  Пробел-Захват  ENTER-Закрепление  ESC-Выход", "F1-Ajutor  F2-Meniu  Пробел-Захват  ENTER-Закрепление  ESC-Выход"},  // 0
    {"F1-Help    F6-Solve   ENTER-ChangeParameters/Zoom          ESC-MainMenu", "F1-Помощь  F6-Вычисление    ENTER-Ввод параметров     ESC-Выход", "F1-Помощь  F6-Вычисление    ENTER-Ввод параметров     ESC-Выход"},  // 1
    {" File ", " Файл ", " Fisier "},  // 2
    {" Load ", " Загрузить ", " Incarcare "},  // 3
    {" Save ", " Запомнить ", " Memorizare "},  // 4
    {" New ", " Новый файл ", " Fisier Nou "},  // 5
    {" Write To ", " Запомнить в... ", " A memoriza in ... "},  // 6
    {" DOS Shell ", " Выход в ДОС ", " Iesirea in DOS "},  // 7
    {" Quit ", " Конец ", " Terminarea "},  // 8
    {" Edit ", " Редактор ", " Redactor "},  // 9
    {" BankOfBlock       F2 ", " БанкЗвеньев           F2 ", " Bancul Elementelor  F2 "},  // 10
    {" MarkBeginOfBlock   B ", " ОтметитьНачалоБлока    B ", " Marcarea Inceputului Blocului B "},  // 11
    {" MarkEndOfBlock     K ", " ОтметитьКонецБлока     K ", " Marcarea Terminarii Blocului K "},  // 12
    {" CopyBlock          C ", " СкопироватьБлок        C ", " Copierea Blocului        C "},  // 13
    {" MoveBlock          V ", " ПереместиьБлок         V ", " Transmiterea Blocului    V "},  // 14
    {" DeleteBlock        Y ", " УдалитьБлок            Y ", " Eliminarea Blocului      Y "},  // 15
    {" Zoom               M ", " Лупа                   M ", " Marirea                  M "},  // 16
    {" Read Blok From ... F ", " Прочитать Блок Из ...  F ", " De Citit Un Bloc Din ... F "},  // 17
    {" Write Blok To ...  W ", " Записать Блок В ...    W ", " A Inscrie Blocul In ...  W "},  // 18
    {" Clear screen...Del+Del", " Очистить экран... Del+Del", " Stergerea ecranului...Del+Del"},  // 19
    {" Run ", " Расчет ", " Calculare"},  // 20
    {" Solve            F6", " Решение ", " Rezolvare "},  // 21
    {" ChangeParam <Enter>", " Ввод параметров ", " Introducerea Parametrilor "},  // 22
    {" GarmonicLinearization ", " Гармоническая линеаризация ", " Linearizarea Armonica "},  // 23
    {" Popov ", " K критическое по Попову ", " K critic dupa Popov "},  // 24
    {" Step     ", " Шаг расчета     ", " Pasul de calcul     "},  // 25
    {" OptimMethods    ", " Методы Оптимизации  ", " Metodele Optimizarii  "},  // 26
    {" Print            P", " Вывод На Печать     P ", " Tiparirea               P "},  // 27
    {" Destination    ", " Назначение   ", " Destinarea   "},  // 28
    {" Calculator     ", " Калькулятор      ", " Calculator    "},  // 29
    {"", "", ""},  // 30
    {" Option ", " Опции ", " Optiuni "},  // 31
    {" Language ", " Язык ", " Limbajul "},  // 32
    {" Roman   ", " Румынский ", "   Romana   "},  // 33
    {" English ", " Английский ", "   Engleza"},  // 34
    {" Russian ", " Русский ", "   Rusa "},  // 35
    {" About ...    ", " Об ...   ", " Despre ... "},  // 36
    {" Time: ", " Время: ", " Timpul: "},  // 37
    {"", "", ""},  // 38
    {" Graphics", " Графики ", " Grafice "},  // 39
    {" Transient process ", " Переходный процесс", " Procesul tranzient"},  // 40
    {" Phase  plane ", " Фазовая плоскость", " Planul de faza"},  // 41
    {" Amplitude phase frequency characteristic", " А Ф Ч Х ", " C A F f "},  // 42
    {" Amplitude phase characteristic", " А Ф Х ", " C A F"},  // 43
    {" Amplitude frequency characteristic", " А Ч Х ", " C A f"},  // 44
    {" Logarithmic amplitude frequency response curve", " Л А Ч Х ", " C L A f "},  // 45
    {" Phase frequency characteristic", " Ф Ч Х ", " C F F "},  // 46
    {"  Ariphm.", "  Арифм.", "  Aritm."},  // 47
    {"Magnifer", "  Лупа", "   Lupa"},  // 48
    {" Select", "  Выбор", "  Alegerea"},  // 49
    {"    L/S", "    С/З", "    P/I"},  // 50
    {"  Delete", "  Стереть", "  Eliminare "},  // 51
    {" Points", "  Точки", "  Puncte "},  // 52
    {"    Exit", "        Выход", "     Esire "},  // 53
    {" n i l ", "н е т ", "N U "},  // 54
    {"Malovato bydet!", "Мало точек", "Putine Puncte "},  // 55
    {"Not enough space", "Hет места", "Nu-i loc "},  // 56
    {"Uncorrectly", "Hеверно!", "Incorect!"},  // 57
    {"From what", "Из какого", "Din Care"},  // 58
    {"What", "Kакой", "Care"},  // 59
    {"Point 1", "Точка 1", "Punctul 1"},  // 60
    {"Point 2", "Точка 2", "Punctul 2"},  // 61
    {"Input File Name To Save", "Имя сохраняемого файла", "Numele fisierului pastrat "},  // 62
    {"Input File Name To Load", "Имя загружаемого файла", "Numele fisierului introdus "},  // 63
    {"Message", "Сообщение", "Mesage"},  // 64
    {"Invalid driver namber", "Hеверный номер дисковода", "Numarul incorect al discului"},  // 65
    {"Drive not ready", "Дисковод не готов", "Discul nu-i pregatit"},  // 66
    {"Unknown command", "Hеизвестная команда", "Comanda nu-i definita"},  // 67
    {"CRC error", "Ошибка контрольной суммы", "Suma de control este gresita"},  // 68
    {"Unknown error", "Hеизвестная ошибка", "Gresala nu-i cunoscuta"},  // 69
    {"Unknown disk format", "Формат диска не распознан", "formatul discului nu-i definit"},  // 70
    {"Sector not found", "Сектор не найден", "Sectorul nu-i gasit"},  // 71
    {"Printer not ready", "Принтер не готов", "Imprimanta nu-i gata"},  // 72
    {"Writing error", "Ошибка записи", "Gresala la inscriere"},  // 73
    {"Reading error", "Ошибка считывания", "Gresala la citire "},  // 74
    {"Common error", "Общая ошибка", "gresala comuna "},  // 75
    {"Disk is protected!", "Диск защищен от записи!", "Discul este aparat de inscriere!"},  // 76
    {"Not enought memory", "Hе хватает памяти", "Putina memorie "},  // 77
    {"Help", "Помощь", "Ajutor"},  // 78
    {"Roots field", "", ""},  // 79
    {" Characteristics", " Характеристики   ", " Caracteristice"},  // 80
    {" Stability", " Устойчивость  ", " Stabilitatea"},  // 81
    {" Quality", " Качество  ", " Calitate"},  // 82
    {" Sintez", " Синтез  ", " Sintez"},  // 83
    {" Other", " Прочее  ", " Alte"},  // 84
    {" Root ", " Корни   ", " Radacinile "},  // 85
    {" Optim Max A(w)", " Optim Max A(w) ", " Optim Max A(w)"},  // 86
}};
// clang-format on

}  // namespace

// Fills the whole record at once, so later reads need no language test. Neither method here
// changes the texts afterwards; showing another language means building another record.
LanguageRecord::LanguageRecord(int languageNumber) : number_(languageNumber) {
  // Checks the number as well as converting it. Anything but 0, 1 or 2 throws out of the
  // constructor, so no record with an unknown language can exist. The number is not the enum's
  // value: 2 stands for English here, while Language::kEnglish is 0.
  const Language language = LanguageOfNumber(languageNumber);
  for (int i = 0; i < kSize; ++i) {
    // The table is declared with kSize rows, so this index stays inside it. If kSize were raised
    // without adding rows, the extra ones would hold empty texts; with more rows than kSize the
    // table would not compile.
    const Entry& e = kEntries[static_cast<std::size_t>(i)];
    // Romanian is the remaining case and is not tested for, so a fourth language would silently
    // get Romanian texts until it had a branch of its own. For number 1, row 4 gives " Запомнить
    // "; for number 0 it gives " Memorizare ".
    entries_[static_cast<std::size_t>(i)] = language == Language::kEnglish   ? e.english
                                            : language == Language::kRussian ? e.russian
                                                                             : e.romanian;
  }
}

// Returns a view, so reading a text copies no characters. Blanks at either end are handed over
// untouched, as in " Edit " at index 9, and the caller must not expect trimmed text.
std::string_view LanguageRecord::operator[](int index) const {
  // Valid indexes run from 0 to kSize - 1, and kSize itself is already refused. The test for
  // negatives has to come before the cast below, which would turn -1 into a huge unsigned
  // position.
  if (index < 0 || index >= kSize) {
    // The message carries the refused index, which helps to find the caller that used a wrong
    // number.
    throw std::out_of_range("language record index " + std::to_string(index));
  }
  return entries_[static_cast<std::size_t>(index)];
}

}  // namespace zarvex
