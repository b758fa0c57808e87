#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/ini_file.h"

namespace zarvex {

inline constexpr std::string_view kIniFileName = "ZARVEX.INI";
inline constexpr std::string_view kConfigTextFileName = "CfFile.txt";
inline constexpr std::string_view kPathSection = "Path";
inline constexpr std::string_view kSchemesKey = "Schemes";
inline constexpr std::string_view kPointsKey = "Points";
inline constexpr std::string_view kTestsKey = "Tests";

// What decides where the settings live, gathered from the system by DetectFolderEnvironment.
struct FolderEnvironment {
  std::filesystem::path programFolder;  // folder of the running program file
  bool programFolderWritable = true;
  bool runFromBuildTree = false;
  std::filesystem::path configHome;  // the user's configuration folder ($XDG_CONFIG_HOME)
  std::filesystem::path dataHome;    // the user's data folder ($XDG_DATA_HOME)
  // Where an installation keeps the shipped test schemes and help (…/share/zarvex); empty when
  // there is none.
  std::filesystem::path shippedDataFolder;
};

// Where the program keeps its settings and finds its default folders.
struct ProgramFolders {
  std::filesystem::path programFolder;
  std::filesystem::path iniFile;
  std::filesystem::path configTextFile;
  // The folder the default "Schemes/" and "Points/" folders are made in.
  std::filesystem::path defaultsBase;
  std::filesystem::path defaultTests;
  std::filesystem::path helpFolder;
};

// The settings live beside the program, as on Windows, when the program may write there or runs
// from its build tree. An installed program cannot write its own folder: its INI file moves to
// the user's configuration folder and its default folders to the user's data folder; the test
// schemes stay where the installation put them, since they are only read.
ProgramFolders ResolveFolders(const FolderEnvironment& env);

// The XDG base folders from environment variables; relative or empty values are ignored, as the
// XDG rules ask, in favour of $HOME/.config and $HOME/.local/share.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view)>;
void ResolveXdgHomes(const EnvironmentLookup& lookup, FolderEnvironment& env);

// Looks at the real system: the program file's folder, whether it can be written (by creating a
// probe file), whether a CMake build tree holds it, the XDG variables and an installation's
// share folder.
FolderEnvironment DetectFolderEnvironment(const std::filesystem::path& programFile);

// The three working folders, as folder texts.
struct WorkFolders {
  std::string schemes;
  std::string points;
  std::string tests;
  friend bool operator==(const WorkFolders&, const WorkFolders&) = default;
};

// The defaults written at start: "Schemes/" and "Points/" end in a separator, "Tests" does not.
WorkFolders DefaultWorkFolders(const ProgramFolders& folders);
// What the path window's "По умолчанию" puts into its fields: no trailing separators.
WorkFolders PathWindowDefaults(const ProgramFolders& folders);

// Reads the "Path" keys at start; a missing (or empty) key gets its default, which is written
// back at once, so a missing INI file is created.
WorkFolders LoadPaths(ProfileFile& ini, const ProgramFolders& folders);
// The path window's OK.
void WritePaths(ProfileFile& ini, const WorkFolders& paths);

// A folder text made absolute against the program folder: the program's folders are meant
// relative to it, not to wherever it was started from.
std::filesystem::path FolderPath(std::string_view folderText,
                                 const std::filesystem::path& programFolder);

}  // namespace zarvex
