#pragma once

#include <vector>

#include "core/config/ini_file.h"
#include "core/lang/interface_texts.h"
#include "core/lang/language.h"

namespace zarvex {

inline constexpr std::string_view kLanguageSection = "Language";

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

}  // namespace zarvex
