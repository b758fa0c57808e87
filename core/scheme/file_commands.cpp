#include "core/scheme/file_commands.h"

#include <algorithm>
#include <cctype>

namespace zarvex {

std::string ExtensionUpper(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(fileName.substr(dot + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext;
}

OpenTarget ClassifyOpen(std::string_view fileName) {
  const std::string ext = ExtensionUpper(fileName);
  if (ext == "SHM" || ext == "SHT") return OpenTarget::kScheme;
  if (ext == "BMP" || ext == "ICO" || ext == "WMF" || ext == "PNG") return OpenTarget::kPicture;
  return OpenTarget::kNothing;
}

SaveAction DecideSave(std::string_view fileName) {
  const std::string ext = ExtensionUpper(fileName);
  if (ext == "SHT") return SaveAction::kRefuseTestScheme;
  if (ext != "SHM") return SaveAction::kRefuse;
  const std::string name = std::filesystem::path(fileName).filename().string();
  return name == Scheme::kNoName ? SaveAction::kAskName : SaveAction::kWrite;
}

bool AcceptsSaveAsName(std::string_view fileName) {
  return ExtensionUpper(fileName) == "SHM";
}

std::string MainCaption(const std::filesystem::path& fileName) {
  return std::string(kCaptionPrefix) + fileName.filename().string();
}

std::string OpenErrorMessage(std::string_view fileName) {
  return "Ошибка при попытке открыть файл " + std::string(fileName) +
         ". Попробуйте снова. Возможно файл поврежден.";
}

std::string NotASchemeMessage(std::string_view fileName) {
  return "Файл " + std::string(fileName) + " не является схемой (*.shm, *.sht) или рисунком.";
}

std::string SaveErrorMessage(std::string_view errorText) {
  return std::string(errorText) + ", try again.";
}

void NewScheme(Scheme& scheme) {
  for (std::string& d : scheme.descriptions)
    d.clear();
  scheme.trailerText.clear();
  scheme.saved = true;
  scheme.mode = SchemeMode::kFile;
  scheme.currentElement = 0;
  scheme.ClearScheme();
}

}  // namespace zarvex
