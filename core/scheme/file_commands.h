#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/scheme/scheme.h"

namespace zarvex {

// The screen-independent halves of the File menu commands: the decisions and texts they use, and
// the changes they make to the scheme. The window side shows dialogs and messages around them.

inline constexpr std::string_view kCaptionPrefix = "ZARVEX For Windows : ";
inline constexpr std::string_view kStatusCreated = "Создан.";
inline constexpr std::string_view kStatusOpened = "Открыт.";
inline constexpr std::string_view kStatusSaved = "Сохранен.";
inline constexpr std::string_view kAskSaveText = "Схема не была сохранена. Сохранить схему?";
inline constexpr std::string_view kAskSaveCaption = "Предупреждение";
inline constexpr std::string_view kTestSchemeText =
    "Это тестовая схема, ее изменять нельзя. Для редактирования запомните ее под другим именем";
inline constexpr std::string_view kTestSchemeCaption = "Внимание";

// The text after the last point of the name, upper-cased; empty when there is no point.
std::string ExtensionUpper(std::string_view fileName);

enum class OpenTarget { kScheme, kPicture, kNothing };
OpenTarget ClassifyOpen(std::string_view fileName);

enum class SaveAction { kWrite, kAskName, kRefuseTestScheme, kRefuse };
// What Save does with the current file name.
SaveAction DecideSave(std::string_view fileName);
// Save As writes only scheme names.
bool AcceptsSaveAsName(std::string_view fileName);

std::string MainCaption(const std::filesystem::path& fileName);
std::string OpenErrorMessage(std::string_view fileName);
// Open was given a file that is neither a scheme nor a picture.
std::string NotASchemeMessage(std::string_view fileName);
std::string SaveErrorMessage(std::string_view errorText);

// New: an empty scheme named "NoName.shm", saved, in the mode "File".
void NewScheme(Scheme& scheme);

}  // namespace zarvex
