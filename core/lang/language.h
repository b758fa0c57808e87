#pragma once

#include <cstdint>
#include <string_view>

namespace zarvex {

// The interface languages, in the order the INI file's language keys are applied.
enum class Language : std::uint8_t { kEnglish, kRussian, kRomanian };

// The languages block names exist in.
enum class NameLanguage : std::uint8_t { kRussian, kRomanian, kEnglish };

// The language record numbers its languages differently from the menu.
inline constexpr int kRomanianNumber = 0;
inline constexpr int kRussianNumber = 1;
inline constexpr int kEnglishNumber = 2;

int LanguageNumber(Language language);
// Throws std::out_of_range for a number other than 0, 1 or 2.
Language LanguageOfNumber(int number);
// The ISO 639-1 code ("en", "ru", "ro"): the suffix of translation files and help folders.
const char* LanguageCode(Language language);

// The prompts and titles the graph viewer and the plotting code take from the current language.
struct SharedTexts {
  std::string_view scaleX;
  std::string_view scaleY;
  std::string_view firstPoint;
  std::string_view secondPoint;
  std::string_view exitQuestion;
  std::string_view graphViewerTitle;
};

const SharedTexts& SharedTextsOf(Language language);

}  // namespace zarvex
