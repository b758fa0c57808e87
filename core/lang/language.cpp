/*
 * Maps each interface language to its record number, its two-letter code and its shared prompts,
 * and maps record numbers back to languages. The functions keep no state, and the prompts are
 * constants that callers get by reference.
 */
#include "core/lang/language.h"

#include <stdexcept>
#include <string>

namespace zarvex {
namespace {

// The values are matched to the SharedTexts fields by position alone. All six are string views, so
// two swapped lines would still compile and show the wrong prompt.
constexpr SharedTexts kEnglishShared{"Scale(X) = X * ",           "Scale(Y) = Y * ",
                                     "Select 1-st Point",         "Select 2-nd Point",
                                     "Save Scheme Before Exit ?", "Graph viewer"};
// "выходм" is the program's own spelling of the question.
constexpr SharedTexts kRussianShared{"Масштаб(X) = X * ",
                                     "Масштаб(Y) = Y * ",
                                     "Выберите первую точку",
                                     "Выберите вторую точку",
                                     "Сохранить схему перед выходм?",
                                     "Просмотр графиков"};
constexpr SharedTexts kRomanianShared{"Scara(X) = X * ",
                                      "Scara(Y) = Y * ",
                                      "Alegeti primul punct",
                                      "Alegeti al doilea punct",
                                      "De salvat schema inainte de iesire?",
                                      "Privirea diagramelor"};

}  // namespace

// A cast would not do: kEnglish is 0 in the enum but has number 2 in the record. LanguageOfNumber
// reverses this mapping.
int LanguageNumber(Language language) {
  switch (language) {
    case Language::kEnglish:
      return kEnglishNumber;
    case Language::kRussian:
      return kRussianNumber;
    case Language::kRomanian:
      return kRomanianNumber;
  }
  return kEnglishNumber;
}

const char* LanguageCode(Language language) {
  switch (language) {
    case Language::kRussian:
      return "ru";
    case Language::kRomanian:
      return "ro";
    case Language::kEnglish:
      break;
  }
  // English leaves the switch by its break and shares this return with values outside the enum.
  return "en";
}

Language LanguageOfNumber(int number) {
  switch (number) {
    case kRomanianNumber:
      return Language::kRomanian;
    case kRussianNumber:
      return Language::kRussian;
    case kEnglishNumber:
      return Language::kEnglish;
    default:
      throw std::out_of_range("language number " + std::to_string(number));
  }
}

const SharedTexts& SharedTextsOf(Language language) {
  switch (language) {
    case Language::kRussian:
      return kRussianShared;
    case Language::kRomanian:
      return kRomanianShared;
    case Language::kEnglish:
      break;
  }
  return kEnglishShared;
}

}  // namespace zarvex
