/*
 * Checks that a binary scheme exported to JSON text and imported again loses nothing, and that
 * input which cannot make the trip is refused. A test takes a drawn or ready scheme file through
 * Export, in some cases changes the JSON, and hands it to Import; it then compares raw bytes or
 * reads the scheme back. Both helpers go through Exit, which turns a CliError into an exit code
 * and an optional message, so the tests can check failures as plain values.
 */
#include "cli/scheme_text_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_error.h"
#include "core/scheme/file_io.h"
#include "core/scheme/scheme_file.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/cli/scheme_folder_test.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;

class SchemeTextTest : public testing_support::SchemeFolderTest {
 protected:
  int Export(const fs::path& scheme, const fs::path& json, std::string* message = nullptr) {
    return Exit([&] { return RunExport({scheme.string(), json.string(), true}); }, message);
  }
  int Import(const fs::path& json, const fs::path& scheme, std::string* message = nullptr) {
    return Exit([&] { return RunImport({json.string(), scheme.string()}); }, message);
  }
  // On success the message is left untouched, so a string shared by several calls can still hold
  // the text of an earlier failure.
  static int Exit(const std::function<int()>& command, std::string* message) {
    try {
      return command();
    } catch (const CliError& e) {
      if (message != nullptr) *message = e.what();
      return e.ExitCode();
    }
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteText(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the whole text is written out
    // before a following Import opens the file. Earlier contents are replaced.
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(SchemeTextTest, EveryShippedSchemeComesBackByteForByte) {
#ifndef ZARVEX_TEST_SCHEMES_FOLDER
  GTEST_SKIP() << "the shipped test schemes are built with the Qt programs";
#else
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(ZARVEX_TEST_SCHEMES_FOLDER)) {
    if (entry.path().extension() != ".sht") continue;
    ++seen;
    const fs::path json = dir_ / (entry.path().stem().string() + ".json");
    const fs::path back = dir_ / (entry.path().stem().string() + ".sht");
    std::string message;
    ASSERT_EQ(Export(entry.path(), json, &message), kExitOk) << message;
    ASSERT_EQ(Import(json, back, &message), kExitOk) << message;
    EXPECT_EQ(ReadFileBytes(back), ReadFileBytes(entry.path())) << entry.path();
  }
  // A folder with no matching files would pass the loop without a single comparison; the count
  // catches that.
  EXPECT_GE(seen, 40);
#endif
}

// Descriptions, a trailer, a non-canonical real and bytes after the payloads all survive; the
// text names each block's kind and parameters for a reader.
TEST_F(SchemeTextTest, EveryPartOfTheFileSurvives) {
  Scheme scheme;
  testing::AnalysisSchemes draw(scheme);
  draw.LoopThrough({testing::kind::kAperiodic});
  draw.Aperiodic(7, 4, 2.5L, 0.25L);
  scheme.trailerText = "Схема: контур";
  scheme.descriptions[3] = "Апериодическое звено, K = 2.5";
  const fs::path shm = dir_ / "loop.shm";
  WriteScheme(scheme, shm);
  std::vector<std::uint8_t> bytes = ReadFileBytes(shm);
  // Three stray bytes before the trailer.
  const std::size_t trailerStart = bytes.size() - 2 - bytes[bytes.size() - 2];
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(trailerStart), {7, 8, 9});
  WriteFileAtomically(shm, bytes);

  const fs::path json = dir_ / "loop.json";
  ASSERT_EQ(Export(shm, json), kExitOk);
  const nlohmann::json text = nlohmann::json::parse(Read(json));
  EXPECT_EQ(text["format"], "zarvex-scheme");
  EXPECT_EQ(text["version"], 1);
  EXPECT_EQ(text["extra"], "070809");
  EXPECT_EQ(text["trailer"]["text"], "Схема: контур");
  EXPECT_EQ(text["descriptions"]["3"], "Апериодическое звено, K = 2.5");
  // The array counts from 0 and block numbers from 1: the lag after the step and the summer is
  // index 2 here but key 3 in the descriptions.
  const nlohmann::json& link = text["blocks"][2];
  EXPECT_EQ(link["kind"], testing::kind::kAperiodic);
  EXPECT_EQ(link["parameters"][0]["name"], "K");
  EXPECT_EQ(link["parameters"][0]["value"], 2.5);

  const fs::path back = dir_ / "back.shm";
  ASSERT_EQ(Import(json, back), kExitOk);
  EXPECT_EQ(ReadFileBytes(back), bytes);
  // Descriptions are kept in a file of their own, which the comparison of the scheme's bytes does
  // not cover.
  EXPECT_EQ(ReadFileBytes(DescriptionsPath(back)), ReadFileBytes(DescriptionsPath(shm)));
}

// A script edits the text form: the new value reaches the scheme.
TEST_F(SchemeTextTest, AnEditedValueIsWhatTheSchemeReads) {
  Scheme scheme;
  testing::AnalysisSchemes(scheme).Chain({testing::kind::kAperiodic});
  const fs::path shm = dir_ / "chain.shm";
  WriteScheme(scheme, shm);
  const fs::path json = dir_ / "chain.json";
  ASSERT_EQ(Export(shm, json), kExitOk);
  nlohmann::json text = nlohmann::json::parse(Read(json));
  // Index 1 is the lag, the second block of the chain. The reference points into text, so the edit
  // below is part of what gets dumped and imported.
  nlohmann::json& payload = text["blocks"][1]["payload"];
  ASSERT_TRUE(payload[0].contains("real")) << payload.dump();
  payload[0] = {{"real", 4.0}};  // K
  WriteText(json, text.dump());
  ASSERT_EQ(Import(json, shm), kExitOk);
  Scheme read;
  ReadScheme(read, shm);
  EXPECT_EQ(read.Blocks()[1]->Parameter(0).value.Value(), 4.0);
}

TEST_F(SchemeTextTest, BadTextIsRefusedAndTheOldSchemeStays) {
  Scheme scheme;
  testing::AnalysisSchemes(scheme).Chain({testing::kind::kAperiodic});
  const fs::path shm = dir_ / "keep.shm";
  WriteScheme(scheme, shm);
  const std::vector<std::uint8_t> before = ReadFileBytes(shm);
  const fs::path json = dir_ / "keep.json";
  ASSERT_EQ(Export(shm, json), kExitOk);
  const nlohmann::json good = nlohmann::json::parse(Read(json));

  struct Case {
    const char* what;
    std::string text;
    const char* inMessage;
  };
  // These copies of the good export each differ from it in one place, so a refusal can be traced
  // to that change.
  nlohmann::json otherVersion = good;
  otherVersion["version"] = 2;
  nlohmann::json outsideGrid = good;
  outsideGrid["records"][0] = {250, 250, 33};
  nlohmann::json badByte = good;
  badByte["blocks"][0]["payload"] = {{{"byte", 300}}};
  nlohmann::json shortPayload = good;
  shortPayload["blocks"][0]["payload"] = nlohmann::json::array();  // the link's values would shift
  nlohmann::json oneTooMany = good;
  // Block 1 lists one value in the good export; the push makes two, hence the 1 and the 2 in the
  // expected message.
  oneTooMany["blocks"][0]["payload"].push_back({{"real", 5.0}});
  const Case cases[] = {
      {"not JSON", "{records: ", "keep.json"},
      {"another format", R"({"format": "other", "version": 1})", "not a text form"},
      {"another version", otherVersion.dump(), "version 2"},
      {"a cell outside the grid", outsideGrid.dump(), "does not make a readable scheme"},
      {"a byte above 255", badByte.dump(), "0..255"},
      {"a payload cut short", shortPayload.dump(), "does not make a readable scheme"},
      {"a value too many", oneTooMany.dump(), "block 1 reads 1 payload values, 2 are listed"},
  };
  // Every case imports over the same existing scheme, and its bytes are compared after each one,
  // so the case that damaged it would be named.
  for (const Case& c : cases) {
    WriteText(json, c.text);
    std::string message;
    EXPECT_EQ(Import(json, shm, &message), kExitUsage) << c.what;
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(ReadFileBytes(shm), before) << c.what;
  }
}

TEST_F(SchemeTextTest, ExportRefusesWhatItCouldNotGiveBack) {
  const fs::path cut = dir_ / "cut.shm";
  // A record takes three bytes: 1, 4, 33 make the first, and the lone 5 begins the second.
  WriteFileAtomically(cut, std::vector<std::uint8_t>{1, 4, 33, 5});  // the second record cut short
  std::string message;
  EXPECT_EQ(Export(cut, dir_ / "cut.json", &message), kExitUsage);
  EXPECT_NE(message.find("cut short"), std::string::npos) << message;
  // A refused export must not leave a JSON file that could later be taken for a good one.
  EXPECT_FALSE(fs::exists(dir_ / "cut.json"));
  EXPECT_EQ(Export(dir_ / "missing.shm", dir_ / "m.json", &message), kExitUsage);
  EXPECT_NE(message.find("missing.shm"), std::string::npos) << message;
}

}  // namespace
}  // namespace zarvex::cli
