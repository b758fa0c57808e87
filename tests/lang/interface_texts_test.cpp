/*
 * Checks the texts each language sets for the controls, and how the interface state changes when
 * languages are chosen one after the other. SetLanguage gives one language's captions, hints and
 * shared texts as a set; InterfaceLanguage starts from design values and takes such sets through
 * Apply. Apply overwrites the controls a set names and leaves the others, so what shows can depend
 * on the languages chosen before. The gaps in the tables are therefore tested along with the
 * texts.
 */
#include "core/lang/interface_texts.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/lang/language.h"

namespace zarvex {
namespace {

struct CaptionCase {
  std::string_view control;
  std::string_view english;
  std::string_view russian;
  std::string_view romanian;  // empty: Romanian leaves the caption as it is
};

// Texts are compared character by character, so the place of each & (it marks the shortcut letter)
// and the double blank in "Time of  Work" count.
const CaptionCase kCaptionCases[] = {
    {"File1", "&File", "&Файл", "&Fisier"},
    {"Edit1", "&Edit", "Р&едактор", "&Redactor"},
    {"Undo1", "&Undo", "&Отменить", "&Anulare"},
    {"Redo1", "&Redo", "&Вернуть", "&Refacere"},
    {"OptimMethods1", "Optim. Methods: Poisk 2", "Оптим. Мето&д: Поиск 2",
     "Metoda Optim.: Poisk 2"},
    {"Poisk21", "Poisk &2", "Поиск  &2", "Poisk &2"},
    {"TimeOfWork1", "&Time of  Work", "&Время Работы", "&Timpul de lucru"},
    {"RussianLang", "&Russian", "Русский", "&Rusa"},
    {"RomanianLang", "R&omanian", "&Румынский", "Romana"},
    {"SpeedButton9", "&Esc", "&Возврат", "I&esire"},
    {"TGMenu21Form", "Input Parameters:", "Введите значения параметров",
     "Introduceti valoarea parametrilor"},
    {"LabelMark", "Mark", "Маркер", "Flag"},
    {"CloseBitBtn", "&Close", "&Выход", "&Iesire"},
    {"Step1", "Step: Constant", "Шаг: Постоянный", "Pas: Constant"},
    {"GraphViewer", "Graph viewer", "Просмотр графиков", "Privirea diagramelor"},
    {"TPrePrnForm", "Preview", "Предварительный просмотр", ""},
};

TEST(LanguageCaptionsTest, EachLanguageSetsTheTableCaptions) {
  const LanguageSetting en = SetLanguage(Language::kEnglish);
  const LanguageSetting ru = SetLanguage(Language::kRussian);
  const LanguageSetting ro = SetLanguage(Language::kRomanian);
  for (const CaptionCase& c : kCaptionCases) {
    SCOPED_TRACE(c.control);
    // at() wants the map's own key type, so the view is turned into a std::string first;
    // contains() below takes the view as it is.
    EXPECT_EQ(en.captions.at(std::string(c.control)), c.english);
    EXPECT_EQ(ru.captions.at(std::string(c.control)), c.russian);
    if (c.romanian.empty()) {
      // The key must be missing, not present with an empty text: Apply could otherwise blank the
      // caption left by the language before.
      EXPECT_FALSE(ro.captions.contains(c.control));
    } else {
      EXPECT_EQ(ro.captions.at(std::string(c.control)), c.romanian);
    }
  }
  // 90 table rows, Undo and Redo of the Edit menu, the step item and the graph viewer's
  // caption; Romanian skips one row.
  EXPECT_EQ(en.captions.size(), 94U);
  EXPECT_EQ(ru.captions.size(), 94U);
  EXPECT_EQ(ro.captions.size(), 93U);
}

TEST(LanguageCaptionsTest, SharedTextsBlockNamesAndHelpFile) {
  struct Case {
    Language language;
    std::string_view scaleX;
    std::string_view secondPoint;
    std::string_view exitQuestion;
    // Block names are Russian under English as well; of the three languages just Romanian turns
    // them off.
    bool russianNames;
    std::string_view helpFile;
  };
  const Case cases[] = {
      {Language::kEnglish, "Scale(X) = X * ", "Select 2-nd Point", "Save Scheme Before Exit ?",
       true, "ZARVEX.hlp"},
      {Language::kRussian, "Масштаб(X) = X * ", "Выберите вторую точку",
       "Сохранить схему перед выходм?", true, "Zarvex.hlp"},
      {Language::kRomanian, "Scara(X) = X * ", "Alegeti al doilea punct",
       "De salvat schema inainte de iesire?", false, "Zarvexro.hlp"},
  };
  for (const Case& c : cases) {
    const LanguageSetting s = SetLanguage(c.language);
    EXPECT_EQ(s.language, c.language);
    EXPECT_EQ(s.shared.scaleX, c.scaleX);
    EXPECT_EQ(s.shared.secondPoint, c.secondPoint);
    EXPECT_EQ(s.shared.exitQuestion, c.exitQuestion);
    EXPECT_EQ(s.russianBlockNames, c.russianNames);
    EXPECT_EQ(s.helpFile, c.helpFile);
    // Every language points the graph viewer's point button at the first point.
    EXPECT_EQ(s.hints.at(std::string(kGraphViewerPointButton)), s.shared.firstPoint);
  }
}

TEST(LanguageHintsTest, EnglishAndRomanianSetOnlyButtonHints) {
  const LanguageSetting en = SetLanguage(Language::kEnglish);
  const LanguageSetting ro = SetLanguage(Language::kRomanian);
  EXPECT_EQ(en.hints.at("RunBtn"), "Run");
  EXPECT_EQ(ro.hints.at("RunBtn"), "Calcul");
  // Controls of the preview carry its form name as a prefix, which keeps its CopyBtn apart from
  // the plain CopyBtn key checked below.
  EXPECT_EQ(en.hints.at("TPrePrnForm.CopyBtn"), "Copy to Clipboard");
  EXPECT_EQ(ro.hints.at("TPrePrnForm.PrintSetBtn"), "Parametrii imprimantei...");
  EXPECT_EQ(ro.hints.at("CopyBtn"), "Copiere");
  for (const auto* s : {&en, &ro}) {
    // These absences matter: with no entry here, a hint set earlier by Russian is not replaced.
    EXPECT_FALSE(s->hints.contains("New1"));
    EXPECT_FALSE(s->hints.contains("DelBtn"));
    EXPECT_FALSE(s->hints.contains(kCurrentTimeClock));
  }
  // Eleven main-window buttons, seven of the preview, the point button.
  EXPECT_EQ(en.hints.size(), 19U);
}

TEST(LanguageHintsTest, RussianSetsMenuButtonPreviewAndClockHints) {
  const LanguageSetting ru = SetLanguage(Language::kRussian);
  EXPECT_EQ(ru.hints.at("New1"), "Создать новый файл (Ctrl+N)");
  EXPECT_EQ(ru.hints.at("N20"), "Редактор Схем (Ctrl+A)");
  EXPECT_EQ(ru.hints.at("editor"), "Редактор Схем (Ctrl+A)");
  EXPECT_EQ(ru.hints.at("Run2"), ru.hints.at("RunBtn"));
  EXPECT_EQ(ru.hints.at("DelBtn"), "Удалить (Del)");
  EXPECT_EQ(ru.hints.at("TPrePrnForm.ZoomComboBox"), "Масштаб листа");
  EXPECT_EQ(ru.hints.at("TPrePrnForm.ExitBtn"), "Выход");
  EXPECT_EQ(ru.hints.at(std::string(kTimeOfWorkClock)), "Время работы (Ctrl+T)");
  EXPECT_EQ(ru.hints.at(std::string(kCurrentTimeClock)), "Текущее время (Ctrl+T)");
}

TEST(InterfaceLanguageTest, StartsWithDesignCaptionsAndRussianBlockNames) {
  const InterfaceLanguage state = InterfaceLanguage::AtStart();
  // English counts as checked from the start although no set has been applied yet; the captions
  // come from the design.
  EXPECT_EQ(state.checked, Language::kEnglish);
  EXPECT_EQ(state.Caption("Banck1"), "&Banck of Blocks");
  EXPECT_TRUE(state.russianBlockNames);
  EXPECT_EQ(state.helpFile, "ZARVEX.hlp");
}

TEST(InterfaceLanguageTest, RussianMenuHintsOutliveALaterLanguage) {
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  state.Apply(SetLanguage(Language::kRussian));
  state.Apply(SetLanguage(Language::kEnglish));
  EXPECT_EQ(state.checked, Language::kEnglish);
  // English has no hint for Open1, so the Russian one stays, while OpenBtn is in the English set
  // and changes. Captions follow the same rule, but there Open1 has an English entry.
  EXPECT_EQ(state.Hint("Open1"), "Открыть файл (Ctrl+O)");
  EXPECT_EQ(state.Hint("OpenBtn"), "Open");
  EXPECT_EQ(state.Hint("DelBtn"), "Удалить (Del)");
  EXPECT_EQ(state.Caption("Open1"), "&Open...");
}

TEST(InterfaceLanguageTest, RomanianKeepsThePreviewCaptionOfTheLanguageBefore) {
  InterfaceLanguage state = InterfaceLanguage::AtStart();
  state.Apply(SetLanguage(Language::kRussian));
  state.Apply(SetLanguage(Language::kRomanian));
  // Romanian has no caption for the preview, so the Russian one survives; Open1 has a Romanian
  // caption and is replaced.
  EXPECT_EQ(state.Caption("TPrePrnForm"), "Предварительный просмотр");
  EXPECT_EQ(state.Caption("Open1"), "&Deschide Fisier...");
  EXPECT_FALSE(state.russianBlockNames);
  EXPECT_EQ(state.shared.graphViewerTitle, "Privirea diagramelor");
}

TEST(InterfaceLanguageTest, StepChoiceIsRussianWhateverTheLanguage) {
  // The function takes no language, unlike the Step1 caption in the tables, which reads "Step:
  // Constant" in English. false stands for the constant step, true for the variable one.
  EXPECT_EQ(StepCaption(false), "Шаг: Постоянный");
  EXPECT_EQ(StepCaption(true), "Шаг: Переменный");
}

}  // namespace
}  // namespace zarvex
