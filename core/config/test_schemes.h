#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/ini_file.h"
#include "core/session/session.h"

namespace zarvex {

// The test scheme offered for a block type in the help pop-up; empty for types without one.
std::string_view TestSchemeFile(int blockType);
// Whether the pop-up's "&Загрузить тестовую схему" is enabled. Some types with a file listed
// (65..72, for example) stay disabled.
bool TestSchemeEnabled(int blockType);

inline constexpr std::string_view kTestFileMissing = "Файл не найден !";
inline constexpr std::string_view kLoadTestQuestion =
    "  Внимание! При загрузке тестовой схемы\nтекущая схема будет утеряна.   Продолжить?";
inline constexpr std::string_view kLoadTestCaption = "Предупреждение";
inline constexpr std::string_view kTestLoadedStatus = "Test scheme loaded.";
inline constexpr std::string_view kTestSchemeWindowCaption = "ZARVEX For Windows : Test scheme.";

// The description files of the test schemes: one for Russian block names (English and Russian
// interface), one for Romanian.
inline constexpr std::string_view kDescriptionFileRu = "Descript.dts";
inline constexpr std::string_view kDescriptionFileRo = "Descriere.dts";
inline constexpr std::string_view kDescriptionMissingRu = "Файл \"Descript.dts\" не найден !";
inline constexpr std::string_view kDescriptionMissingRo =
    "Fisierul \"Descriere.dts\" nu se gaseste !";
std::string_view DescriptionFileName(bool russianBlockNames);

// One test scheme's entry of a description file: a section named by the scheme file with the
// keys "TF" (text) and "TF1" (title). A key "Prm" may be present and means nothing here.
struct TestDescription {
  std::string title;
  std::string text;
  // What the description window's label shows.
  [[nodiscard]] std::string Label() const { return title + " " + text; }
};
// Missing keys read as "Empty"; an "Empty" title is shown as nothing.
TestDescription ReadTestDescription(const IniFile& dts, std::string_view schemeFile);

// The description window when it gets a text: placed and sized as fixed, the label 50 pixels
// narrower than the window (also after every resize).
struct DescriptionWindow {
  static constexpr std::string_view kCaption = "Description";
  static constexpr int kLeft = 110;
  static constexpr int kTop = 80;
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 400;
  static constexpr int LabelWidth(int windowWidth) { return windowWidth - 50; }
  std::string label;
};

// "&Описание": the window is shown in every case; nullopt leaves what it shows as it is (no test
// scheme known, or the description file missing, which is reported first).
std::optional<DescriptionWindow> ShowTestDescription(Ui& ui,
                                                     const std::filesystem::path& testsFolder,
                                                     std::string_view testSchemeFile,
                                                     bool russianBlockNames);

struct TestSchemeLoad {
  enum class Outcome {
    kFolderUnusable,  // the tests folder cannot be used; reported as an input/output error
    kFileMissing,     // reported with kTestFileMissing
    kDeclined,        // the user kept the current scheme
    kLoaded,          // read and shown; the window side now sets the caption and runs Edit
    kNotAScheme,      // confirmed, but the file has no ".sht" extension: nothing read
    kReadFailed,      // a damaged test scheme; reported, the scheme is as it was
  };
  Outcome outcome = Outcome::kFileMissing;
  std::filesystem::path testsFolder;  // the folder the window side keeps as its current one
  std::filesystem::path file;         // the test scheme, when found
};

// "&Загрузить тестовую схему" for the block type of the pop-up. The tests folder is read again
// from the INI file, relative to the program folder; knownTestsFolder stands in when the key is
// missing.
TestSchemeLoad LoadTestScheme(Session& session, ProfileFile& ini,
                              const std::filesystem::path& programFolder,
                              std::string_view knownTestsFolder, int blockType);

std::string TestsFolderError(const std::filesystem::path& folder);

}  // namespace zarvex
