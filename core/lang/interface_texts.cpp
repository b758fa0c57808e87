/*
 * Holds the interface captions and hints in three languages and works out what each control shows
 * after a language is chosen. SetLanguage gathers one language's texts from the constant tables
 * into a LanguageSetting without touching any state. InterfaceLanguage then keeps the running
 * result: AtStart gives the design texts, and each Apply lays a setting over what is already
 * there. Because Apply merges and does not clear, the texts on show can depend on the order in
 * which languages were applied. Caption, Hint and BlockNames read that merged state.
 */
#include "core/lang/interface_texts.h"

#include <array>
#include <optional>
#include <string>

namespace zarvex {
namespace {

// One control's caption in the three languages, keyed by the exact control name that Caption looks
// up later. The ampersands are part of the stored text and nothing here strips them, so File1 in
// English is returned as "&File".
struct Caption {
  std::string_view control;
  std::string_view english;
  std::string_view russian;
  std::optional<std::string_view> romanian;  // none: Romanian leaves the caption as it is
};

// clang-format off
constexpr Caption kCaptions[] = {
    {"File1", "&File", "&Файл", "&Fisier"},
    {"New1", "&New", "&Новый", "&Fisier Nou"},
    {"Open1", "&Open...", "&Открыть...", "&Deschide Fisier..."},
    {"Save1", "&Save", "&Сохранить", "&Salvare"},
    {"SaveAs1", "Save &As...", "Сохранить &Как...", "Salvare &Ca..."},
    {"PrintPrew1", "Print Preview...", "Предварительный просмотр...", "&Previzualizare tipar"},
    {"PrinterSetup1", "Printer Setup...", "Настройка печати...", "&Ajustare tipar"},
    {"Print1", "&Print...", "&Печать...", "&Tiparire..."},
    {"Exit1", "E&xit", "&Выход", "&Iesire"},
    {"Edit1", "&Edit", "Р&едактор", "&Redactor"},
    {"Undo1", "&Undo", "&Отменить", "&Anulare"},
    {"Redo1", "&Redo", "&Вернуть", "&Refacere"},
    {"Edit2", "&Edit", "&Редактор", "&Editare"},
    {"Banck1", "&Banck of Blocks", "&Банк Блоков", "&Bancul Elementelor"},
    {"MarkBegin1", "MarkBe&gin", "Отметить &Начало", "&MarcareInceput"},
    {"MarkEnd1", "MarkEn&d", "Отметить &Конец", "MarcareSfirsi&t"},
    {"Cut1", "Dele&te", "&Удалить Блок", "&Stergere"},
    {"Copy1", "&Copy", "Копирова&ть Блок", "&Copiere"},
    {"Paste1", "&Move", "&Переместить Блок", "&Mutare"},
    {"Zoom1", "&Zoom", "&Лупа", "&Dimensionare"},
    {"ReadBlockFrom1", "&Read block from ...", "&Читать Блок Из ...", "Citirea blocului &din..."},
    {"WriteBlockTo1", "&Write Block To...", "&Записать Блок В...", "&Inscrierea blocului in..."},
    {"Delete1", "Clear &Screen", "&Очистить Экран", "Curatirea &Ecranului"},
    {"Run1", "&Run", "&Расчет", "&Calculare"},
    {"Run2", "&Run", "&Расчет", "&Calculare"},
    {"Solve1", "&Solve", "&Решение", "&Solutie"},
    {"ChangeParameters1", "&Change Parameters", "&Изменить Параметры", "&Modificarea Parametrilor"},
    {"Constant1", "&Constant", "&Постоянный", "&Constant"},
    {"Var1", "&Variable", "Пе&ременный", "&Variabil"},
    {"GarmonicLinearization1", "Garmonic &Linearization", "Гармоническая &Линеаризация", "&Linearizarea armonica"},
    {"Popov1", "&Popov", "&Попов", "&Popov"},
    {"OptimMethods1", "Optim. Methods: Poisk 2", "Оптим. Мето&д: Поиск 2", "Metoda Optim.: Poisk 2"},
    {"Poisk21", "Poisk &2", "Поиск  &2", "Poisk &2"},
    {"Poisk41", "Poisk &4", "Поиск  &4", "Poisk &4"},
    {"NelderMid1", "&Nelder-Mid", "&Nelder-Mid", "&Nelder-Mid"},
    {"HukJivs1", "&Huk-Jivs", "&Huk-Jivs", "&Huk-Jivs"},
    {"Characteristics1", "C&haracteristics", "&Характеристики", "C&haracteristicile"},
    {"Stability1", "S&tability", "&Устойчивость", "S&tabilitatea"},
    {"Quality1", "&Quality", "Ка&чество", "Ca&litatea"},
    {"Roots1", "R&oots", "&Корни", "R&oots"},
    {"OptimMaxAw1", "Optim &Max A(w)", "Оптимизация &максимума A(w)", "Optim &Max A(w)"},
    {"Sintez1", "S&ynthesis", "&Синтез", "S&inteza"},
    {"Other1", "Oth&er", "Пр&очее", "R&estul"},
    {"Tools1", "&Tools", "&Инструменты", "&Instrumentele"},
    {"Calcul1", "&Calculator", "&Калькулятор", "&Calculator"},
    {"Options1", "&Options", "&Опции", "&Optiuni"},
    {"Time1", "&Time", "&Время", "&Timpul"},
    {"CurrentTime1", "&Current Time", "&Текущее Время", "Timpul &curent"},
    {"TimeOfWork1", "&Time of  Work", "&Время Работы", "&Timpul de lucru"},
    {"TimeOfProgress1", "Time of &Progress", "Процесс &Расчета", "Timpul &Procesului"},
    {"Path1", "&Path...", "&Путь...", "&Calea..."},
    {"SpeedBar1", "&Speed Bar", "&Панель Быстрого Доступа", "&Panelul cu instrumente"},
    {"ShowSpeedBar1", "&Speed Bar", "&Панель Быстрого Доступа", "&Panelul cu instrumente"},
    {"ShowHints1", "&Hints", "Подска&зка", "&Sfaturi"},
    {"Lang1", "&Language", "&Язык", "&Limba"},
    {"EnglishLang", "&English", "&Английский", "&Engleza"},
    {"RussianLang", "&Russian", "Русский", "&Rusa"},
    {"RomanianLang", "R&omanian", "&Румынский", "Romana"},
    {"Help1", "&Help", "&Справка", "&Ajutor"},
    {"Contents1", "&Contents", "&Содержание", "&Cuprins"},
    {"SearchforHelpOn1", "&Search for Help On...", "&Поиск...", "C&autare..."},
    {"HowtoUseHelp1", "&How to Use Help", "&Как Использовать", "&Utilizare..."},
    {"About1", "&About...", "&О Программе...", "&Despre..."},
    {"TPrePrnForm", "Preview", "Предварительный просмотр", std::nullopt},
    {"OpenPNT", "&Open...", "&Открыть...", "&Deschide..."},
    {"SavePNT", "&Save", "&Сохранить", "&Salvare"},
    {"SaveAsPNT", "Save &As...", "Сохранить &Как...", "Salvare &Ca..."},
    {"PrintPreview1", "Print Preview...", "Предварительный просмотр...", "Previzualizare tipar..."},
    {"PrintSetupPNT", "Print Setup...", "Настройка печати...", "Parametrii imprimantei..."},
    {"PrintPNT", "&Print...", "&Печать...", "&Tipar..."},
    {"ExitPNT", "E&xit", "&Выход", "&Iesire"},
    {"Comments1", "Comme&nts", "Комме&нтарии", "Come&ntarii"},
    {"Create1", "C&reate", "&Создать", "C&reare"},
    {"Destroy1", "Des&troy", "&Уничтожить", "Dis&trugere"},
    {"Title1", "&Title", "&Текст над рисунком", "&Titlul"},
    {"Text1", "&Main Comments", "&Текст под рисунком", "&Comentarii de baza"},
    {"Font1", "Fo&nt", "&Шрифт", "Fo&ntul"},
    {"ArithmeticSpBtn", "&Arithmetic", "&Арифмет.", "&Aritmetic"},
    {"MagnifierBtn", "&Magnifier", "&Лупа", "&Lupa"},
    {"SpeedButton10", "&Points", "&Точки", "&Puncte"},
    {"CommentsSpBtn", "&Comments", "Ко&ммент.", "&Comentarii"},
    {"SpeedButton8", "&Delete", "У&далить", "&Stergere"},
    {"SpeedButton9", "&Esc", "&Возврат", "I&esire"},
    {"SolveSpBtn", "&Solve", "&Решение", "&Solutionare"},
    {"CreateSpBtn", "C&reate", "&Создать", "C&reare"},
    {"DestroySpBtn", "Des&troy", "&Удалить", "Dis&trugere"},
    {"TGMenu21Form", "Input Parameters:", "Введите значения параметров", "Introduceti valoarea parametrilor"},
    {"LabelPar", "Parameter", "Параметр", "Parametrul"},
    {"LabelValue", "Value", "Значение", "Valoare"},
    {"LabelMark", "Mark", "Маркер", "Flag"},
    {"LabelRF", "Gear function", "Передаточная функция", "Functia de transfer"},
    {"CloseBitBtn", "&Close", "&Выход", "&Iesire"},
    {"Step1", "Step: Constant", "Шаг: Постоянный", "Pas: Constant"},
};
// clang-format on

struct Hint {
  // Either a bare control name or window and control joined by a dot. "CopyBtn" and
  // "TPrePrnForm.CopyBtn" are separate keys with separate hints, so dropping the prefix would make
  // one overwrite the other.
  std::string_view control;
  std::string_view english;
  std::string_view romanian;
};

// English and Romanian set only the hints of speed buttons.
constexpr Hint kButtonHints[] = {
    {"NewBtn", "New", "Nou"},
    {"OpenBtn", "Open", "Deschide"},
    {"SaveBtn", "Save", "Salvare"},
    {"EditBtn", "Edit", "Editare"},
    {"BankBtn", "Bank", "Bancul"},
    {"RunBtn", "Run", "Calcul"},
    {"SolveBtn", "Solve", "Solutionare"},
    {"CutBtn", "Cut", "Decupare"},
    {"CopyBtn", "Copy", "Copiere"},
    {"PasteBtn", "Paste", "Pune"},
    {"ExitBtn", "Exit", "Iesire"},
    {"TPrePrnForm.PrintBtn", "Print", "Tipar"},
    {"TPrePrnForm.PrintSetBtn", "Printer Setup", "Parametrii imprimantei..."},
    {"TPrePrnForm.ZoomComboBox", "Page Zoom", "Scara pagina"},
    {"TPrePrnForm.ComboBox1", "Object Zoom", "Scara obiect"},
    {"TPrePrnForm.CopyBtn", "Copy to Clipboard", "Copiere in Clipboard"},
    {"TPrePrnForm.PasteBtn", "Paste from Clipboard", "Pune din Clipboard"},
    {"TPrePrnForm.ExitBtn", "Exit", "Iesire"},
};

// Kept apart from Hint because the Russian list covers other controls than the English and
// Romanian one: it has menu items such as New1 and the two clocks, for which kButtonHints has no
// row.
struct RussianHint {
  std::string_view control;
  std::string_view text;
};

// Russian also sets menu-item hints, which no other language touches afterwards.
constexpr RussianHint kRussianHints[] = {
    {"New1", "Создать новый файл (Ctrl+N)"},
    {"Open1", "Открыть файл (Ctrl+O)"},
    {"Save1", "Сохранить файл (Ctrl+S)"},
    {"SaveAs1", "Сохранить файл под другим именем"},
    {"PrintPrew1", "Предварительный просмотр"},
    {"PrinterSetup1", "Установка принтера"},
    {"Print1", "Печать (Ctrl+P)"},
    {"Exit1", "Выход из программы (Alt+X)"},
    {"Edit2", "Редактор (Ctrl+E)"},
    {"Banck1", "Банк блоков (F2)"},
    {"N20", "Редактор Схем (Ctrl+A)"},
    {"editor", "Редактор Схем (Ctrl+A)"},
    {"Run2", "Проверка ошибок и задание параметров (Ctrl+R)"},
    {"RunBtn", "Проверка ошибок и задание параметров (Ctrl+R)"},
    {"Solve1", "Решение (F6)"},
    {"SolveBtn", "Решение (F6)"},
    {"Calcul1", "Калькулятор (F8)"},
    {"Time1", "Время (Ctrl+T)"},
    {"Lang1", "Выбор языка"},
    {"Path1", "Пути..."},
    {"SpeedButton1", "Параметры"},
    {"NewBtn", "Новая схема (Ctrl+N)"},
    {"OpenBtn", "Открыть (Ctrl+O)"},
    {"SaveBtn", "Сохранить (Ctrl+S)"},
    {"EditBtn", "Редактор (Ctrl+E)"},
    {"BankBtn", "Банк (F2)"},
    {"CutBtn", "Вырезать (Ctrl+X)"},
    {"CopyBtn", "Копировать в буфер (Ctrl+C)"},
    {"PasteBtn", "Вставить из буфера (Ctrl+V)"},
    {"DelBtn", "Удалить (Del)"},
    {"ExitBtn", "Выход (Alt+X)"},
    {"TPrePrnForm.PrintBtn", "Печать"},
    {"TPrePrnForm.PrintSetBtn", "Настройка печати"},
    {"TPrePrnForm.ZoomComboBox", "Масштаб листа"},
    {"TPrePrnForm.ComboBox1", "Масштаб объекта"},
    {"TPrePrnForm.CopyBtn", "Копировать в буфер"},
    {"TPrePrnForm.PasteBtn", "Вставить из буфера"},
    {"TPrePrnForm.ExitBtn", "Выход"},
    {kTimeOfWorkClock, "Время работы (Ctrl+T)"},
    {kCurrentTimeClock, "Текущее время (Ctrl+T)"},
};

// Makes owned copies of both views, so the map does not depend on the lifetime of its sources. A
// control put twice keeps the later text.
void Put(ControlTexts& texts, std::string_view control, std::string_view text) {
  texts.insert_or_assign(std::string(control), std::string(text));
}

}  // namespace

// Builds the complete set of changes for one language and applies nothing; the caller passes the
// result to InterfaceLanguage::Apply. Controls without a row in the tables are absent from the
// result, which Apply takes as "leave alone" and not as "make empty".
LanguageSetting SetLanguage(Language language) {
  LanguageSetting s;
  s.language = language;
  s.shared = SharedTextsOf(language);
  // True for English as well, but BlockNames answers for English before it reads this flag. In
  // effect it separates Russian from Romanian there.
  s.russianBlockNames = language != Language::kRomanian;
  s.helpFile = HelpFileName(language);

  for (const Caption& c : kCaptions) {
    switch (language) {
      case Language::kEnglish:
        Put(s.captions, c.control, c.english);
        break;
      case Language::kRussian:
        Put(s.captions, c.control, c.russian);
        break;
      case Language::kRomanian:
        // A missing Romanian text adds no key at all. For TPrePrnForm this means the preview
        // window keeps its earlier title: "Preview" when Romanian follows English, the Russian
        // title when it follows Russian.
        if (c.romanian) Put(s.captions, c.control, *c.romanian);
        break;
    }
  }
  // The viewer's title lives with the shared texts, so it is added by hand under its own key to be
  // found through Caption like the rest.
  Put(s.captions, kGraphViewerWindow, s.shared.graphViewerTitle);

  // The two tables differ in shape as well as in rows, so Russian needs its own loop. For SaveBtn
  // the Russian row gives a hint with its shortcut, while the other table gives "Save" or
  // "Salvare".
  if (language == Language::kRussian) {
    for (const RussianHint& h : kRussianHints)
      Put(s.hints, h.control, h.text);
  } else {
    for (const Hint& h : kButtonHints) {
      Put(s.hints, h.control, language == Language::kEnglish ? h.english : h.romanian);
    }
  }
  // Comes from the shared prompts, so the point button has a hint in each of the three languages
  // although neither hint table lists it.
  Put(s.hints, kGraphViewerPointButton, s.shared.firstPoint);
  return s;
}

// The Russian and English names differ only in letter case, so a case-sensitive file system takes
// them for two files; keep the spelling exact. The returned view points at a string literal and
// stays valid for the whole run, which lets settings store it without a copy.
std::string_view HelpFileName(Language language) {
  switch (language) {
    case Language::kRussian:
      return "Zarvex.hlp";
    case Language::kRomanian:
      return "Zarvexro.hlp";
    case Language::kEnglish:
      break;
  }
  return "ZARVEX.hlp";
}

// The Step1 row in kCaptions holds the constant form in each language; the variable form comes
// from here. A caller that wants the choice shown has to write this text over the caption itself,
// since nothing here stores it.
std::string_view StepCaption(bool variableStep) {
  return variableStep ? "Шаг: Переменный" : "Шаг: Постоянный";
}

// Takes captions, shared texts and help file from the English setting but not its hints, so Hint
// gives an empty string for each control until the first Apply. designTexts keeps its default of
// true, and this makes BlockNames answer Russian although the checked language is English.
InterfaceLanguage InterfaceLanguage::AtStart() {
  // The windows are designed in English; only the block names start Russian.
  const LanguageSetting english = SetLanguage(Language::kEnglish);
  InterfaceLanguage state;
  state.checked = Language::kEnglish;
  state.captions = english.captions;
  // These are views of constant literals, so they remain valid after the local setting is gone.
  state.shared = english.shared;
  state.russianBlockNames = true;
  state.helpFile = english.helpFile;
  return state;
}

// Merges captions and hints key by key but replaces the shared texts, the block name flag and the
// help file whole. The user's keepRussianBlockNames option is not part of a setting and survives
// each change of language.
void InterfaceLanguage::Apply(const LanguageSetting& setting) {
  checked = setting.language;
  // Cleared even when the setting is English, so applying English right after the start changes
  // the block names from Russian to English while the captions stay the same.
  designTexts = false;
  for (const auto& [control, text] : setting.captions)
    captions.insert_or_assign(control, text);
  // Hints without a counterpart in the new language stay. After Russian and then English, NewBtn
  // shows "New", but the menu item New1 still has its Russian hint. Clearing the map first would
  // change that.
  for (const auto& [control, text] : setting.hints)
    hints.insert_or_assign(control, text);
  shared = setting.shared;
  russianBlockNames = setting.russianBlockNames;
  helpFile = setting.helpFile;
}

// The map's transparent comparison lets find take the view directly, without building a string for
// the key. Returning a copy keeps the caller's text intact when a later Apply overwrites the
// entry.
std::string InterfaceLanguage::Caption(std::string_view control) const {
  const auto found = captions.find(control);
  return found == captions.end() ? std::string() : found->second;
}

// Works as Caption does. An empty result is normal here: many controls with a caption, such as
// File1, have no hint in any table.
std::string InterfaceLanguage::Hint(std::string_view control) const {
  const auto found = hints.find(control);
  return found == hints.end() ? std::string() : found->second;
}

// The order of the tests decides the answer. The user's option and the design state come first and
// override the language; right after AtStart the last two lines would otherwise give English.
NameLanguage InterfaceLanguage::BlockNames() const {
  if (keepRussianBlockNames || designTexts) return NameLanguage::kRussian;
  if (checked == Language::kEnglish) return NameLanguage::kEnglish;
  // Reached only when the checked language is not English: Russian sets the flag and gives
  // kRussian, Romanian clears it and gives kRomanian.
  return russianBlockNames ? NameLanguage::kRussian : NameLanguage::kRomanian;
}

}  // namespace zarvex
