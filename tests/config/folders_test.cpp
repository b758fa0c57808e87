/*
 * Checks where the program keeps its settings and default folders, and how the paths are loaded
 * from and saved to the ini file. The first tests pass a hand-made FolderEnvironment to
 * ResolveFolders, so they depend neither on the machine's folders nor on its variables. The later
 * ones work on real files in a temporary folder, where LoadPaths fills in defaults and writes them
 * back. The last test detects the environment from a program path on disk.
 */
#include "core/config/folders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "temp_folder.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;

// The folders named here need not exist, since they are just compared as paths. An empty `shipped`
// stands for an installation without shipped data.
FolderEnvironment Environment(bool writable, bool buildTree, fs::path shipped = {}) {
  FolderEnvironment env;
  env.programFolder = "/opt/zarvex/bin";
  env.programFolderWritable = writable;
  env.runFromBuildTree = buildTree;
  env.configHome = "/home/u/.config";
  env.dataHome = "/home/u/.local/share";
  env.shippedDataFolder = std::move(shipped);
  return env;
}

TEST(ConfigFoldersTest, WhereTheSettingsLive) {
  struct Case {
    const char* name;
    FolderEnvironment env;
    fs::path ini;
    fs::path base;
    fs::path tests;
  };
  // Either a writable program folder or a build tree keeps everything beside the program. With
  // neither, the ini file goes under the config home and the defaults under the data home. Shipped
  // data then moves the tests folder alone; schemes and points still start from the data home.
  const Case cases[] = {
      {"writable folder", Environment(true, false), "/opt/zarvex/bin/ZARVEX.INI", "/opt/zarvex/bin",
       "/opt/zarvex/bin/Tests"},
      {"build tree", Environment(false, true), "/opt/zarvex/bin/ZARVEX.INI", "/opt/zarvex/bin",
       "/opt/zarvex/bin/Tests"},
      {"installed", Environment(false, false), "/home/u/.config/zarvex/ZARVEX.INI",
       "/home/u/.local/share/zarvex", "/home/u/.local/share/zarvex/Tests"},
      {"installed with shipped data", Environment(false, false, "/opt/zarvex/share/zarvex"),
       "/home/u/.config/zarvex/ZARVEX.INI", "/home/u/.local/share/zarvex",
       "/opt/zarvex/share/zarvex/Tests"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramFolders f = ResolveFolders(c.env);
    EXPECT_EQ(f.iniFile, c.ini);
    // The text file always sits next to the ini file, whichever folder that is in.
    EXPECT_EQ(f.configTextFile, c.ini.parent_path() / "CfFile.txt");
    EXPECT_EQ(f.defaultsBase, c.base);
    EXPECT_EQ(f.defaultTests, c.tests);
    EXPECT_EQ(f.programFolder, fs::path("/opt/zarvex/bin"));
  }
}

TEST(ConfigFoldersTest, DefaultFolderTexts) {
  const ProgramFolders f = ResolveFolders(Environment(true, false));
  // The trailing slash is part of the compared text: here Schemes and Points carry one and Tests
  // does not, while the path window's defaults below have none.
  EXPECT_EQ(DefaultWorkFolders(f),
            (WorkFolders{"/opt/zarvex/bin/Schemes/", "/opt/zarvex/bin/Points/",
                         "/opt/zarvex/bin/Tests"}));
  EXPECT_EQ(PathWindowDefaults(f), (WorkFolders{"/opt/zarvex/bin/Schemes", "/opt/zarvex/bin/Points",
                                                "/opt/zarvex/bin/Tests"}));
}

TEST(ConfigFoldersTest, XdgHomesFollowTheVariablesOrHome) {
  struct Case {
    std::map<std::string, std::string> vars;
    fs::path config;
    fs::path data;
  };
  const Case cases[] = {
      {{{"HOME", "/home/u"}}, "/home/u/.config", "/home/u/.local/share"},
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}},
       "/cfg",
       "/data"},
      // Relative and empty values do not count.
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", ""}},
       "/home/u/.config",
       "/home/u/.local/share"},
  };
  for (const Case& c : cases) {
    FolderEnvironment env;
    // The variable lookup is passed in, so the test never touches the process environment.
    // Returning nullopt for an unset name keeps it distinct from a variable set to an empty text,
    // which the third case uses.
    ResolveXdgHomes(
        [&](std::string_view name) -> std::optional<std::string> {
          // The map is keyed by std::string and its default ordering does not accept a
          // string_view, so the name is converted first.
          const auto found = c.vars.find(std::string(name));
          if (found == c.vars.end()) return std::nullopt;
          return found->second;
        },
        env);
    EXPECT_EQ(env.configHome, c.config);
    EXPECT_EQ(env.dataHome, c.data);
  }
}

// A relative text is joined to the program folder, and an absolute one is returned unchanged.
TEST(ConfigFoldersTest, RelativeFolderTextsAreMeantFromTheProgramFolder) {
  EXPECT_EQ(FolderPath("Tests", "/opt/z"), fs::path("/opt/z/Tests"));
  EXPECT_EQ(FolderPath("/srv/t", "/opt/z"), fs::path("/srv/t"));
}

class ConfigPathsTest : public testing_support::TempFolderTest {
 protected:
  // Only the program folder is set. The tests below rely on the environment's other defaults
  // resolving the ini file and the default folders to dir_.
  ProgramFolders Folders() const {
    FolderEnvironment env;
    env.programFolder = dir_;
    return ResolveFolders(env);
  }
};

TEST_F(ConfigPathsTest, StartWithoutIniFileCreatesItWithTheThreeDefaults) {
  const ProgramFolders f = Folders();
  ProfileFile ini(f.iniFile);
  // Loading also writes: keys that are absent are stored with their defaults, which is why the
  // file exists with three lines when it is read back below.
  const WorkFolders paths = LoadPaths(ini, f);
  const std::string base = dir_.string() + "/";
  EXPECT_EQ(paths, (WorkFolders{base + "Schemes/", base + "Points/", base + "Tests"}));
  EXPECT_EQ(ReadText(f.iniFile), "[Path]\nSchemes=" + base + "Schemes/\nPoints=" + base +
                                     "Points/\nTests=" + base + "Tests\n");
}

TEST_F(ConfigPathsTest, PresentKeysAreKeptAndMissingOnesWrittenBack) {
  const ProgramFolders f = Folders();
  // Section and key are spelled in another case than the program writes them, and Tests is present
  // but empty. The first must still be found, and the second must count as missing.
  WriteText(f.iniFile, "[path]\nPOINTS=/my/points/\nTests=\n[Language]\nEng=1\n");
  ProfileFile ini(f.iniFile);
  const WorkFolders paths = LoadPaths(ini, f);
  const std::string base = dir_.string() + "/";
  EXPECT_EQ(paths.points, "/my/points/");
  EXPECT_EQ(paths.schemes, base + "Schemes/");
  EXPECT_EQ(paths.tests, base + "Tests");
  // The old spelling stays, the empty Tests line is filled in where it stands, and the absent
  // Schemes key goes to the end of its own section, ahead of [Language].
  EXPECT_EQ(ReadText(f.iniFile), "[path]\nPOINTS=/my/points/\nTests=" + base +
                                     "Tests\nSchemes=" + base + "Schemes/\n[Language]\nEng=1\n");
}

TEST_F(ConfigPathsTest, PathWindowWritesTheThreeKeys) {
  const ProgramFolders f = Folders();
  ProfileFile ini(f.iniFile);
  WritePaths(ini, {"/s", "/p", "/t"});
  // A second ProfileFile on the same path shows that the values reached the disk and not just the
  // first object. They come back as written, with no slash added.
  ProfileFile again(f.iniFile);
  EXPECT_EQ(LoadPaths(again, f), (WorkFolders{"/s", "/p", "/t"}));
}

TEST_F(ConfigPathsTest, DetectsABuildTreeAndAWritableFolder) {
  // The cache file lies one level above the program's folder, which is how a build tree looks from
  // a program in a subfolder.
  WriteText(dir_ / "CMakeCache.txt", "");
  WriteText(dir_ / "app" / "zarvexfw", "");
  const FolderEnvironment env = DetectFolderEnvironment(dir_ / "app" / "zarvexfw");
  // The temporary folder may be reached through a symbolic link, so the expected path is resolved
  // before it is compared.
  EXPECT_EQ(env.programFolder, fs::weakly_canonical(dir_ / "app"));
  EXPECT_TRUE(env.runFromBuildTree);
  EXPECT_TRUE(env.programFolderWritable);
  // The probe file is gone again.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "app"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zarvex
