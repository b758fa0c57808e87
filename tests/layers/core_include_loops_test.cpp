#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarvex::testing {
namespace {

// Which core folders the sources of each core folder include, e.g. "blocks" -> {"numeric"}.
// A folder including its own headers is no edge.
using FolderGraph = std::map<std::string, std::set<std::string>>;

// The folder named by an include line of the form #include "core/<folder>/...", or empty.
std::string IncludedFolder(const std::string& line) {
  const std::string directive = "#include";
  const std::string prefix = "\"core/";
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line.compare(start, directive.size(), directive) != 0)
    return {};
  const std::size_t quote = line.find(prefix, start + directive.size());
  if (quote == std::string::npos) return {};
  const std::size_t begin = quote + prefix.size();
  const std::size_t slash = line.find('/', begin);
  if (slash == std::string::npos) return {};
  return line.substr(begin, slash - begin);
}

FolderGraph ReadFolderGraph(const std::filesystem::path& core) {
  FolderGraph graph;
  for (const auto& folder : std::filesystem::directory_iterator(core)) {
    if (!folder.is_directory()) continue;
    const std::string name = folder.path().filename().string();
    std::set<std::string>& edges = graph[name];
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        const std::string included = IncludedFolder(line);
        if (!included.empty() && included != name) edges.insert(included);
      }
    }
  }
  return graph;
}

// A loop as the folders along it, the first repeated at the end ("a", "b", "a"); empty when the
// graph has none.
std::vector<std::string> FindLoop(const FolderGraph& graph) {
  enum class Mark { kUnseen, kOnPath, kDone };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::vector<std::string> loop;
  const auto visit = [&](const auto& self, const std::string& folder) -> bool {
    marks[folder] = Mark::kOnPath;
    path.push_back(folder);
    const auto found = graph.find(folder);
    if (found != graph.end()) {
      for (const std::string& next : found->second) {
        if (marks[next] == Mark::kOnPath) {
          auto from = std::find(path.begin(), path.end(), next);
          loop.assign(from, path.end());
          loop.push_back(next);
          return true;
        }
        if (marks[next] == Mark::kUnseen && self(self, next)) return true;
      }
    }
    path.pop_back();
    marks[folder] = Mark::kDone;
    return false;
  };
  for (const auto& [folder, edges] : graph) {
    if (marks[folder] == Mark::kUnseen && visit(visit, folder)) return loop;
  }
  return {};
}

std::string Joined(const std::vector<std::string>& folders) {
  std::string text;
  for (const std::string& folder : folders)
    text += (text.empty() ? "" : " -> ") + folder;
  return text;
}

TEST(CoreIncludeLoopsTest, IncludeLinesNameTheirFolder) {
  struct Case {
    const char* line;
    const char* folder;
  };
  const Case cases[] = {
      {"#include \"core/blocks/block.h\"", "blocks"},
      {"  #include \"core/sim/run_mode.h\"  // why", "sim"},
      {"#include <vector>", ""},
      {"#include \"app/main/main_window.h\"", ""},
      {"// #include \"core/session/session.h\"", ""},
      {"#include \"core/loose.h\"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IncludedFolder(c.line), c.folder) << c.line;
}

TEST(CoreIncludeLoopsTest, LoopsAreFoundAlongTheirFolders) {
  struct Case {
    const char* name;
    FolderGraph graph;
    std::vector<std::string> loop;
  };
  const Case cases[] = {
      {"layers", {{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}, {}},
      {"two folders", {{"a", {"b"}}, {"b", {"a"}}}, {"a", "b", "a"}},
      {"three folders", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}, {"a", "b", "c", "a"}},
      {"behind a layer", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}, {"b", "c", "b"}},
      {"into a folder without sources", {{"a", {"z"}}}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindLoop(c.graph), c.loop) << c.name;
}

// The core's folders form layers: a folder never reaches back to one that includes it, so each
// can be read, built and tested with only those below it.
TEST(CoreIncludeLoopsTest, TheCoreFoldersIncludeEachOtherWithoutLoops) {
  const std::filesystem::path core = std::filesystem::path(ZARVEX_SOURCE_FOLDER) / "core";
  ASSERT_TRUE(std::filesystem::is_directory(core)) << core;
  const FolderGraph graph = ReadFolderGraph(core);
  // A wrong path or a changed include style would find nothing and pass on an empty graph.
  ASSERT_TRUE(graph.contains("blocks"));
  ASSERT_TRUE(graph.contains("sim"));
  EXPECT_TRUE(graph.at("sim").contains("blocks"));
  const std::vector<std::string> loop = FindLoop(graph);
  EXPECT_TRUE(loop.empty()) << "include loop between core folders: " << Joined(loop);
}

}  // namespace
}  // namespace zarvex::testing
