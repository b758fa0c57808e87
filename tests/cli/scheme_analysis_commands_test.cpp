#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/ddecomp_command.h"
#include "cli/freq_command.h"
#include "cli/roots_command.h"
#include "cli/stability_command.h"
#include "core/scheme/scheme_file.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/cli/scheme_folder_test.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;
namespace kind = testing::kind;

using testing_support::Outcome;
using testing_support::RunCommand;

// The analysis commands on scheme files: the analysis block's transfer function instead of
// typed coefficients.
class SchemeAnalysisCommandsTest : public testing_support::SchemeFolderTest {
 protected:
  // A unity negative loop round K/(T s + 1) (block 3): W = K/(T s + 1 + K).
  std::string WriteLoop() {
    Scheme scheme;
    testing::AnalysisSchemes draw(scheme);
    draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic);
    draw.Aperiodic(7, 4, 1.0L, 1.0L);
    return Write(scheme, "loop.shm");
  }
  // A unity negative loop round K3/(s + 1) * K4/(s + 1) * 1/(s + 1) (blocks 3, 4, 5):
  // Q = (s + 1)^3 + K3 K4 = s^3 + 3s^2 + 3s + 1 + K3 K4. By Hurwitz it is stable while
  // 3 * 3 > 1 + K3 K4, on the border at K3 K4 = 8 (roots -3 and +-j sqrt 3).
  std::string WriteCubicLoop() {
    Scheme scheme;
    testing::AnalysisSchemes draw(scheme);
    draw.LoopThrough({kind::kAperiodic, kind::kAperiodic, kind::kAperiodic});
    for (const int x : {7, 11, 15})
      draw.Aperiodic(x, 4, 1.0L, 1.0L);
    return Write(scheme, "cubic.shm");
  }
};

TEST_F(SchemeAnalysisCommandsTest, StabilityJudgesTheLoopOnEitherSideOfItsBoundary) {
  StabilityOptions o;
  o.input.scheme = WriteCubicLoop();
  o.method = "routh";
  o.json = true;
  struct Case {
    const char* gain;
    std::vector<double> column;  // 1, 3, (9 - (1 + K)) / 3, 1 + K
    const char* verdict;
    int changes;
  };
  for (const Case& c : {Case{"3:K=7", {1, 3, 1.0 / 3, 8}, "stable", 0},
                        Case{"3:K=10", {1, 3, -2.0 / 3, 11}, "unstable", 2}}) {
    o.input.assignments = {c.gain};
    const Outcome r = RunCommand([&o] { return RunStability(o); });
    ASSERT_EQ(r.code, kExitOk) << r.out;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["verdict"], c.verdict) << c.gain;
    EXPECT_EQ(j["signChanges"], c.changes) << c.gain;
    ASSERT_EQ(j["firstColumn"].size(), c.column.size()) << c.gain;
    for (std::size_t i = 0; i < c.column.size(); ++i)
      EXPECT_NEAR(j["firstColumn"][i].get<double>(), c.column[i], 1e-9) << c.gain << " " << i;
  }
  // On the border the second and third Hurwitz determinants vanish: 3 * 3 - 1 * 9 = 0.
  o.input.assignments = {"3:K=2", "4:K=4"};
  o.method = "hurwitz";
  o.json = false;
  const Outcome border = RunCommand([&o] { return RunStability(o); });
  ASSERT_EQ(border.code, kExitOk) << border.out;
  EXPECT_EQ(border.out,
            "By Gurvitz:\ndet_ 1 =    3.00000\ndet_ 2 =    0.00000\ndet_ 3 =    0.00000\n"
            "System is on the border of stability\n");
}

TEST_F(SchemeAnalysisCommandsTest, RootsOfTheDenominatorOrOfTheNumerator) {
  RootsOptions o;
  o.input.scheme = WriteCubicLoop();
  o.input.assignments = {"3:K=8"};
  o.json = true;
  // (s + 3)(s^2 + 3), by descending real part: j sqrt 3, -j sqrt 3, -3.
  Outcome r = RunCommand([&o] { return RunRoots(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  const nlohmann::json roots = nlohmann::json::parse(r.out)["roots"];
  ASSERT_EQ(roots.size(), 3U);
  const double expected[3][2] = {{0, std::sqrt(3.0)}, {0, -std::sqrt(3.0)}, {-3, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(roots[i]["re"].get<double>(), expected[i][0], 1e-6) << i;
    EXPECT_NEAR(roots[i]["im"].get<double>(), expected[i][1], 1e-6) << i;
  }
  // The numerator is the constant 8: nothing to find.
  o.of = "num";
  r = RunCommand([&o] { return RunRoots(o); });
  EXPECT_EQ(r.code, kExitRunFailure);
  EXPECT_EQ(r.out, "Not found roots");
  // From the second link on (Entry 4) the loop is open: K4/(s + 1) * 1/(s + 1), roots -1, -1.
  o.of = "den";
  o.input.entry = 3;
  r = RunCommand([&o] { return RunRoots(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  const nlohmann::json open = nlohmann::json::parse(r.out)["roots"];
  ASSERT_EQ(open.size(), 2U);
  for (const auto& root : open)
    EXPECT_NEAR(root["re"].get<double>(), -1.0, 1e-3);
}

TEST_F(SchemeAnalysisCommandsTest, FreqSweepsTheClosedLoop) {
  FreqOptions o;
  o.input.scheme = WriteLoop();
  o.kind = "A";
  o.band = "0,2,1";
  o.json = true;
  // W = 1/(s + 2): A = 1/sqrt(w^2 + 4), 0.5 near w = 0 and 1/sqrt 5 near w = 1.
  const Outcome r = RunCommand([&o] { return RunFreq(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  ASSERT_EQ(j["y"].size(), 2U);
  EXPECT_NEAR(j["y"][0].get<double>(), 0.5, 1e-9);
  EXPECT_NEAR(j["y"][1].get<double>(), 1.0 / std::sqrt(5.0), 1e-6);
}

TEST_F(SchemeAnalysisCommandsTest, OneFormAtATime) {
  const std::string loop = WriteLoop();
  StabilityOptions both;
  both.input.scheme = loop;
  both.coef = "1,1";
  both.method = "routh";
  StabilityOptions neither;
  neither.method = "routh";
  StabilityOptions setWithoutScheme;
  setWithoutScheme.coef = "1,1";
  setWithoutScheme.method = "routh";
  setWithoutScheme.input.assignments = {"3:K=2"};
  for (const StabilityOptions& o : {both, neither, setWithoutScheme})
    EXPECT_EQ(RunCommand([&o] { return RunStability(o); }).code, kExitUsage);
  FreqOptions freq;
  freq.input.scheme = loop;
  freq.den = "1,1";
  freq.kind = "A";
  EXPECT_EQ(RunCommand([&freq] { return RunFreq(freq); }).code, kExitUsage);
  RootsOptions roots;
  roots.coef = "1,1";
  roots.of = "num";
  EXPECT_EQ(RunCommand([&roots] { return RunRoots(roots); }).code, kExitUsage);
}

// The pixels of a PNG written with no filter: width, height and the RGB bytes of every row.
struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::string rows;
  [[nodiscard]] std::array<int, 3> At(std::uint32_t x, std::uint32_t y) const {
    const std::size_t at = y * (1 + 3 * width) + 1 + 3 * x;
    return {static_cast<unsigned char>(rows[at]), static_cast<unsigned char>(rows[at + 1]),
            static_cast<unsigned char>(rows[at + 2])};
  }
};

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i)
    v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

Picture ReadPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Picture p;
  if (bytes.rfind(std::string("\x89PNG\r\n\x1a\n", 8), 0) != 0) return p;
  std::string packed;
  for (std::size_t at = 8; at + 8 <= bytes.size();) {
    const std::uint32_t length = BigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (type == "IHDR") {
      p.width = BigEndian(bytes, at + 8);
      p.height = BigEndian(bytes, at + 12);
    }
    if (type == "IDAT") packed += bytes.substr(at + 8, length);
    at += 12 + length;
  }
  uLongf size = p.height * (1 + 3 * p.width);
  p.rows.assign(size, '\0');
  if (uncompress(reinterpret_cast<Bytef*>(p.rows.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK) {
    p.width = p.height = 0;
  }
  return p;
}

TEST_F(SchemeAnalysisCommandsTest, DDecompositionOfTheGainAndTimeConstant) {
  DdecompOptions o;
  o.input.scheme = WriteLoop();
  o.vary = {"3:K", "3:T"};
  // Q = T s + 1 + K: a right root just where T and 1 + K differ in sign.
  o.x = "-3.5,0.5,2";  // K = -3.5, -1.5, 0.5
  o.y = "-1,2,1";      // T = -1, 2
  Outcome r = RunCommand([&o] { return RunDdecomp(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  EXPECT_EQ(r.out,
            "K3,T3,right roots\n-3.5,-1,0\n-1.5,-1,0\n0.5,-1,1\n-3.5,2,1\n-1.5,2,1\n0.5,2,0\n");
  // The picture: three cells a row, y upward, so the top row is T = 2: blue, blue, green.
  o.out = (dir_ / "map.png").string();
  r = RunCommand([&o] { return RunDdecomp(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  const Picture png = ReadPng(o.out);
  ASSERT_GT(png.width, 0U);
  ASSERT_EQ(png.width % 3, 0U);
  ASSERT_EQ(png.height * 3, png.width * 2);
  const std::uint32_t cell = png.width / 3;
  const std::array<int, 3> green{0, 128, 0};
  const std::array<int, 3> blue{0, 0, 255};
  const std::array<std::array<int, 3>, 6> expected{blue, blue, green, green, green, blue};
  for (std::uint32_t row = 0; row < 2; ++row) {
    for (std::uint32_t col = 0; col < 3; ++col) {
      EXPECT_EQ(png.At(col * cell + cell / 2, row * cell + cell / 2), expected[row * 3 + col])
          << row << " " << col;
    }
  }
}

TEST_F(SchemeAnalysisCommandsTest, DDecompositionOfTwoGainsFindsTheBorderHyperbola) {
  DdecompOptions o;
  o.input.scheme = WriteCubicLoop();
  o.vary = {"3:K", "4:K"};
  o.x = "1,4,3";
  o.y = "1,4,3";
  o.json = true;
  // Stable below K3 K4 = 8, two right roots above; on it the Routh table meets a zero pivot.
  const std::vector<std::vector<int>> counts = {
      {0, 0, 0, 0}, {0, 0, 0, -1}, {0, 0, 2, 2}, {0, -1, 2, 2}};
  // Alone and with the cells shared out over threads, each on its own copy of the scheme.
  for (const int jobs : {1, 3}) {
    o.jobs = jobs;
    const Outcome r = RunCommand([&o] { return RunDdecomp(o); });
    ASSERT_EQ(r.code, kExitOk) << r.out;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["x"], "K3");
    EXPECT_EQ(j["y"], "K4");
    EXPECT_EQ(j["counts"], counts) << jobs;
  }
}

TEST_F(SchemeAnalysisCommandsTest, DDecompositionRefusesWhatItCannotDo) {
  const std::string loop = WriteLoop();
  struct Case {
    std::vector<std::string> vary;
    std::string x;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"3:K"}, "0,1,2", ""},
      {{"3:K", "3:K"}, "0,1,2", ""},
      {{"3:K", "3:Q"}, "0,1,2", ""},
      {{"3:K", "9:T"}, "0,1,2", ""},
      {{"3:K", "3:T"}, "1,0,2", ""},
      {{"3:K", "3:T"}, "0,1,2.5", ""},
      {{"3:K", "3:T"}, "0,1,2", (dir_ / "map.bmp").string()},
  };
  for (const Case& c : cases) {
    DdecompOptions o;
    o.input.scheme = loop;
    o.vary = c.vary;
    o.x = c.x;
    o.y = "0,1,2";
    o.out = c.out;
    EXPECT_EQ(RunCommand([&o] { return RunDdecomp(o); }).code, kExitUsage) << c.x;
  }
  EXPECT_FALSE(fs::exists(dir_ / "map.bmp"));
  DdecompOptions none;
  none.input.scheme = loop;
  none.vary = {"3:K", "3:T"};
  none.x = none.y = "0,1,2";
  none.jobs = 0;
  EXPECT_EQ(RunCommand([&none] { return RunDdecomp(none); }).code, kExitUsage);
}

}  // namespace
}  // namespace zarvex::cli
