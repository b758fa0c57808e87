/*
 * Works out where settings, work folders, tests and help are found. DetectFolderEnvironment
 * gathers facts from the disk and the environment, ResolveFolders turns them into paths without
 * touching the disk, and LoadPaths reads the work folders from the ini file, with defaults derived
 * from those paths. LoadPaths also writes: an entry it does not find is stored with its default.
 */
#include "core/config/folders.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

namespace zarvex {
namespace fs = std::filesystem;
namespace {

// Passed as the default when reading a key, so getting it back means the key is absent; a folder
// stored under this very text counts as absent too.
constexpr std::string_view kMissing = "ERROR";
constexpr std::string_view kAppFolder = "zarvex";

std::string WithSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::string Without(const fs::path& folder) {
  std::string text = folder.string();
  // The size test keeps the root "/" from being stripped to nothing.
  while (text.size() > 1 && text.back() == '/')
    text.pop_back();
  return text;
}

// Finds out by creating a file, which also reveals a read-only file system. The inner block closes
// the stream before the file is removed.
bool CanWriteIn(const fs::path& folder) {
  std::random_device rd;
  const fs::path probe = folder / (".zarvex-probe-" + std::to_string(rd() % 1000000U));
  {
    std::ofstream out(probe, std::ios::binary);
    if (!out) return false;
  }
  std::error_code ec;
  fs::remove(probe, ec);
  return true;
}

bool InBuildTree(fs::path folder) {
  std::error_code ec;
  // Looks in the folder itself and at most three levels above it; the root is its own parent,
  // which ends the climb early.
  for (int up = 0; up < 4 && !folder.empty(); ++up) {
    if (fs::is_regular_file(folder / "CMakeCache.txt", ec)) return true;
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return false;
}

std::string ReadFolder(ProfileFile& ini, std::string_view key, const std::string& fallback) {
  std::string value = ini.ReadString(kPathSection, key, kMissing);
  if (value != kMissing && !value.empty()) return value;
  ini.WriteString(kPathSection, key, fallback);
  return fallback;
}

}  // namespace

ProgramFolders ResolveFolders(const FolderEnvironment& env) {
  ProgramFolders f;
  f.programFolder = env.programFolder;
  // A program in a writable folder or a build tree keeps its files beside itself. One in a
  // read-only /usr/bin uses the user's folders, and takes tests and help from the shipped data if
  // that folder exists.
  const bool beside = env.runFromBuildTree || env.programFolderWritable;
  const fs::path settings = beside ? env.programFolder : env.configHome / kAppFolder;
  f.iniFile = settings / kIniFileName;
  f.configTextFile = settings / kConfigTextFileName;
  f.defaultsBase = beside ? env.programFolder : env.dataHome / kAppFolder;
  const bool shipped = !beside && !env.shippedDataFolder.empty();
  f.defaultTests = (shipped ? env.shippedDataFolder : f.defaultsBase) / "Tests";
  f.helpFolder = (shipped ? env.shippedDataFolder : env.programFolder) / "help";
  return f;
}

void ResolveXdgHomes(const EnvironmentLookup& lookup, FolderEnvironment& env) {
  const fs::path home = lookup("HOME").value_or("");
  const auto pick = [&](std::string_view variable, const fs::path& fallback) {
    const auto value = lookup(variable);
    // The XDG rules call for absolute paths, so a relative value is ignored like an unset one.
    if (value && !value->empty() && fs::path(*value).is_absolute()) return fs::path(*value);
    return home / fallback;
  };
  env.configHome = pick("XDG_CONFIG_HOME", ".config");
  env.dataHome = pick("XDG_DATA_HOME", fs::path(".local") / "share");
}

FolderEnvironment DetectFolderEnvironment(const fs::path& programFile) {
  FolderEnvironment env;
  std::error_code ec;
  // Symbolic links are resolved, so starting through a link still leads to the folder of the real
  // program.
  fs::path program = fs::weakly_canonical(programFile, ec);
  if (ec) program = fs::absolute(programFile, ec);
  env.programFolder = program.parent_path();
  env.programFolderWritable = CanWriteIn(env.programFolder);
  env.runFromBuildTree = InBuildTree(env.programFolder);
  ResolveXdgHomes(
      [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the copy.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      },
      env);
  // For a program in /usr/bin this is /usr/share/zarvex.
  const fs::path share = env.programFolder.parent_path() / "share" / kAppFolder;
  if (fs::is_directory(share, ec)) env.shippedDataFolder = share;
  return env;
}

WorkFolders DefaultWorkFolders(const ProgramFolders& folders) {
  return {WithSeparator(folders.defaultsBase / "Schemes"),
          WithSeparator(folders.defaultsBase / "Points"), Without(folders.defaultTests)};
}

WorkFolders PathWindowDefaults(const ProgramFolders& folders) {
  return {Without(folders.defaultsBase / "Schemes"), Without(folders.defaultsBase / "Points"),
          Without(folders.defaultTests)};
}

WorkFolders LoadPaths(ProfileFile& ini, const ProgramFolders& folders) {
  const WorkFolders defaults = DefaultWorkFolders(folders);
  WorkFolders paths;
  paths.schemes = ReadFolder(ini, kSchemesKey, defaults.schemes);
  paths.points = ReadFolder(ini, kPointsKey, defaults.points);
  paths.tests = ReadFolder(ini, kTestsKey, defaults.tests);
  return paths;
}

void WritePaths(ProfileFile& ini, const WorkFolders& paths) {
  ini.WriteString(kPathSection, kSchemesKey, paths.schemes);
  ini.WriteString(kPathSection, kPointsKey, paths.points);
  ini.WriteString(kPathSection, kTestsKey, paths.tests);
}

// Relative text is taken from the program folder, not from the current directory, so the result
// does not depend on where the program was started.
fs::path FolderPath(std::string_view folderText, const fs::path& programFolder) {
  const fs::path folder(folderText);
  return folder.is_absolute() ? folder : programFolder / folder;
}

}  // namespace zarvex
