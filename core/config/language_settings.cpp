/*
 * Stores the interface language as one boolean key per language, plus the block-name option. kKeys
 * fixes the order of reading, and because the languages found are applied one after another, that
 * order decides which true key wins. Apart from StartLanguageFile, the writers here leave a
 * missing file missing.
 */
#include "core/config/language_settings.h"

#include <array>
#include <string_view>
#include <utility>

namespace zarvex {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 3> kKeys = {{
    {Language::kEnglish, "Eng"},
    {Language::kRussian, "Rus"},
    {Language::kRomanian, "Rom"},
}};

bool WriteKeys(ProfileFile& ini, Language checked) {
  bool written = true;
  for (const auto& [language, key] : kKeys) {
    // The write stands before "&& written" so that one failed key does not keep the later ones
    // from being tried.
    written = ini.WriteBool(kLanguageSection, key, language == checked) && written;
  }
  return written;
}

}  // namespace

std::vector<Language> ReadLanguage(const ProfileFile& ini) {
  std::vector<Language> languages;
  if (!ini.Exists()) return languages;
  for (const auto& [language, key] : kKeys) {
    if (ini.ReadBool(kLanguageSection, key, true)) languages.push_back(language);
  }
  return languages;
}

void ApplyLanguages(InterfaceLanguage& state, const std::vector<Language>& languages) {
  for (const Language language : languages)
    state.Apply(SetLanguage(language));
}

bool WriteLanguage(ProfileFile& ini, Language checked) {
  if (!ini.Exists()) return false;
  return WriteKeys(ini, checked);
}

Language LanguageOfLocale(std::string_view localeName) {
  // "ru_RU.UTF-8" is cut at "_" to "ru"; "C" has no separator and stays whole. Case counts, so
  // "RU" gives English.
  const std::string_view code = localeName.substr(0, localeName.find_first_of("_-.@"));
  if (code == "ru") return Language::kRussian;
  if (code == "ro") return Language::kRomanian;
  return Language::kEnglish;
}

bool StartLanguageFile(ProfileFile& ini, std::string_view localeName) {
  // Tested once, ahead of the three writes, since the first of them creates the file.
  if (ini.Exists()) return false;
  return WriteKeys(ini, LanguageOfLocale(localeName));
}

void ChooseLanguage(InterfaceLanguage& state, ProfileFile* ini, Language language) {
  state.Apply(SetLanguage(language));
  if (ini != nullptr) WriteLanguage(*ini, language);
}

bool ReadRussianBlockNames(const ProfileFile& ini) {
  return ini.Exists() && ini.ReadBool(kOptionsSection, kRussianBlockNamesKey, false);
}

bool WriteRussianBlockNames(ProfileFile& ini, bool keep) {
  if (!ini.Exists()) return false;
  return ini.WriteBool(kOptionsSection, kRussianBlockNamesKey, keep);
}

}  // namespace zarvex
