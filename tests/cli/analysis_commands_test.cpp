/*
 * Runs the stability, roots and frequency commands in-process and checks their exit codes together
 * with the text, JSON or points file they produce. RunCommand turns both outcomes, a returned code
 * and a thrown CliError, into one pair, so success and failure are compared alike. Coefficient
 * strings run from the lowest power up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/freq_command.h"
#include "cli/roots_command.h"
#include "cli/stability_command.h"
#include "core/graphs/points_file.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;

// Runs a command and returns its exit code and what it printed (or the CliError's message).
template <typename F>
std::pair<int, std::string> RunCommand(F command) {
  ::testing::internal::CaptureStdout();
  int code = kExitOk;
  std::string message;
  try {
    code = command();
  } catch (const CliError& e) {
    code = e.ExitCode();
    message = e.what();
  }
  // Fetched after the catch so that the capture ends on both paths; a capture left open would
  // break the next one.
  const std::string out = ::testing::internal::GetCapturedStdout();
  return {code, message.empty() ? out : message};
}

TEST(AnalysisCommandsTest, StabilityPrintsTheMethodWindowLines) {
  const auto [code, out] = RunCommand([] {
    // -(p^2 + 2p + 1) has the same roots as the positive form, and its determinants are expected
    // as for that form: 2 and 2 * 1 = 2.
    return RunStability({"-1,-2,-1", "hurwitz", false, {}});
  });
  ASSERT_EQ(code, kExitOk) << out;
  EXPECT_EQ(out, "By Gurvitz:\ndet_ 1 =    2.00000\ndet_ 2 =    2.00000\nSystem is stable\n");
}

TEST(AnalysisCommandsTest, StabilityJsonCarriesTheVerdictAndTheNumbers) {
  const auto [code, out] = RunCommand([] { return RunStability({"1,-1,1", "routh", true, {}}); });
  ASSERT_EQ(code, kExitOk) << out;
  const nlohmann::json j = nlohmann::json::parse(out);
  EXPECT_EQ(j["verdict"], "unstable");
  EXPECT_EQ(j["signChanges"], 2);
  EXPECT_EQ(j["firstColumn"], (std::vector<double>{1, -1, 1}));
  // p^3 + p^2 + p + 1 = (p + 1)(p^2 + 1) has roots on the imaginary axis. Its Routh column meets 1
  // * 1 - 1 * 1 = 0, so there is no sign count to report and the field is null.
  const auto [code2, out2] = RunCommand([] {
    return RunStability({"1,1,1,1", "routh", true, {}});
  });
  EXPECT_EQ(nlohmann::json::parse(out2)["verdict"], "undetermined");
  EXPECT_TRUE(nlohmann::json::parse(out2)["signChanges"].is_null());
}

TEST(AnalysisCommandsTest, BadInputIsAUsageErrorAndTooHighADegreeAnAnalysisFailure) {
  EXPECT_EQ(RunCommand([] { return RunStability({"1,x", "routh", false, {}}); }).first, kExitUsage);
  EXPECT_EQ(RunCommand([] {
              return RunStability({"1,2", "nyquist", false, {}});
            }).first,
            kExitUsage);
  std::string big = "1";
  // Thirty-one more coefficients after the first make degree 31.
  for (int i = 0; i < 31; ++i)
    big += ",1";
  EXPECT_EQ(RunCommand([&big] {
              return RunStability({big, "routh", false, {}});
            }).first,
            kExitRunFailure);
  EXPECT_EQ(RunCommand([] { return RunRoots({"5", false, {}, ""}); }).first, kExitRunFailure);
  EXPECT_EQ(RunCommand([] {
              return RunFreq({"1", "1,1", "A", "2,1,0.1", "", false, {}});
            }).first,
            kExitUsage);
  EXPECT_EQ(RunCommand([] {
              return RunFreq({"1", "1,1", "B", "", "", false, {}});
            }).first,
            kExitUsage);
}

TEST(AnalysisCommandsTest, RootsComeByDescendingRealPart) {
  // 2 + 3p + p^2 = (p + 1)(p + 2). Read from the highest power instead, the roots would be -0.5
  // and -1, so this also fixes the order of the input.
  const auto [code, out] = RunCommand([] { return RunRoots({"2,3,1", true, {}, ""}); });
  ASSERT_EQ(code, kExitOk) << out;
  const nlohmann::json roots = nlohmann::json::parse(out)["roots"];
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_NEAR(roots[0]["re"].get<double>(), -1.0, 1e-9);
  EXPECT_NEAR(roots[1]["re"].get<double>(), -2.0, 1e-9);
}

TEST(AnalysisCommandsTest, FreqWritesAPointsFileOrPrintsThePoints) {
  const fs::path dir =
      fs::temp_directory_path() / ("zarvex-cli-freq-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "a.pnt").string();
  const auto [code, out] = RunCommand([&file] {
    return RunFreq({"1", "1,1", "A", "", file, false, {}});
  });
  ASSERT_EQ(code, kExitOk) << out;
  const PointsReadResult read = ReadPointsFile(file);
  ASSERT_EQ(read.outcome, PointsReadResult::Outcome::kLoaded) << read.detail;
  // With an empty range the command chooses the frequencies itself and gives 500 points.
  ASSERT_EQ(read.curve.Size(), 500u);
  EXPECT_NEAR(read.curve.y.back(), 1.0 / std::hypot(1.0, read.curve.x.back()), 1e-9);
  fs::remove_all(dir);

  const auto [code2, out2] = RunCommand([] {
    return RunFreq({"1", "1,1", "Re", "0,1,0.5", "", true, {}});
  });
  ASSERT_EQ(code2, kExitOk) << out2;
  const nlohmann::json j = nlohmann::json::parse(out2);
  EXPECT_EQ(j["graphKind"], 8);
  ASSERT_EQ(j["y"].size(), 2u);
  // The real part of 1 / (1 + jw) is 1 / (1 + w^2). The second point is expected at 0.500001
  // rather than 0.5, and one more step of 0.5 would pass the end of the range at 1, hence two
  // points.
  EXPECT_NEAR(j["y"][1].get<double>(), 1.0 / (1.0 + 0.500001 * 0.500001), 1e-9);
}

}  // namespace
}  // namespace zarvex::cli
