#pragma once

#include <string_view>
#include <vector>

#include "core/config/ini_file.h"
#include "core/lang/interface_texts.h"
#include "core/lang/language.h"

namespace zarvex {

inline constexpr std::string_view kLanguageSection = "Language";
// The option that keeps the Russian block names in every interface language.
inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kRussianBlockNamesKey = "RussianBlockNames";

// The languages whose INI keys are true, in the order they are applied (English, Russian,
// Romanian): each missing key counts as true, so the last true one wins and a file without the
// keys gives Romanian. Empty when the INI file does not exist.
std::vector<Language> ReadLanguage(const ProfileFile& ini);

// Applies what ReadLanguage found, one language after the other; settings accumulate, so an
// earlier Russian leaves its menu hints behind.
void ApplyLanguages(InterfaceLanguage& state, const std::vector<Language>& languages);

// At exit: the checked language true, the two others false. Nothing is written, and false is
// returned, when the INI file does not exist.
bool WriteLanguage(ProfileFile& ini, Language checked);

// The language of a first start, from the system's locale name ("ru_RU.UTF-8", "ro-MD", "C"):
// Russian for the language code ru, Romanian for ro, English for everything else.
Language LanguageOfLocale(std::string_view localeName);

// A first start, when no INI file exists yet: the locale's language is written at once (which
// creates the file), since every activation of the main window reads the language back and a
// file without the keys would turn the interface Romanian. Returns whether it wrote.
bool StartLanguageFile(ProfileFile& ini, std::string_view localeName);

// A language chosen in the menu: applied, and written at once when the INI file exists, so the
// next activation of the main window reads back the language just chosen.
void ChooseLanguage(InterfaceLanguage& state, ProfileFile* ini, Language language);

// The block-name option, off when the file or the key is missing.
bool ReadRussianBlockNames(const ProfileFile& ini);
// Written at once when the INI file exists; false when it does not or the write failed.
bool WriteRussianBlockNames(ProfileFile& ini, bool keep);

}  // namespace zarvex
