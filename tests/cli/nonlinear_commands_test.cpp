/*
 * Runs the harmonic, Popov and correction commands from end to end. A test draws a loop, writes it
 * to a scheme file in its own folder, puts that path into an options struct and passes the command
 * to Run, then checks the exit code, the message or the printed JSON. Schemes are written here
 * under one default file name, so each must be run before the next in the same test replaces it.
 */
#include "cli/nonlinear_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>

#include "cli/cli_error.h"
#include "core/blocks/transfer_function_block.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/cli/scheme_folder_test.h"

namespace zarvex::cli {
namespace {

namespace kind = testing::kind;
constexpr std::uint8_t kSaturation = 67;
constexpr std::uint8_t kCorrection = 46;

class NonlinearCommandsTest : public testing_support::SchemeFolderTest {
 protected:
  // step (1) -> minus summer (2) -> `first` (3) -> W (4) -> analysis (5), W fed back.
  std::string WriteLoop(std::uint8_t first, const std::vector<long double>& num,
                        const std::vector<long double>& den) {
    Scheme scheme;
    testing::AnalysisSchemes draw(scheme);
    draw.LoopThrough({first, kind::kArbitrary});
    // Coefficients run from the constant term up: {0, 2, 3, 1} is 2s + 3s^2 + s^3. The reference
    // cast throws std::bad_cast if this cell holds another type of block.
    dynamic_cast<TransferFunctionBlock&>(draw.At(11, 4))
        .SetPolynomials(MakePolynom(num), MakePolynom(den));
    return Write(scheme);
  }

  struct Outcome {
    int code;
    std::string out;
    std::string message;
  };
  Outcome Run(const std::function<int()>& command) {
    ::testing::internal::CaptureStdout();
    Outcome o{kExitOk, {}, {}};
    try {
      o.code = command();
    } catch (const CliError& e) {
      o.code = e.ExitCode();
      o.message = e.what();
    }
    // Read after the catch, so the capture also ends when the command throws a CliError, and what
    // it printed stays apart from the message.
    o.out = ::testing::internal::GetCapturedStdout();
    return o;
  }
};

TEST_F(NonlinearCommandsTest, HarmonicListsThePairAndChecksItBySimulation) {
  HarmonicCommandOptions o;
  // W = 1/(s(s + 1)(s + 2)) is real at w = sqrt 2, where it equals 1/(-3 * 2) = -1/6. The relay's
  // gain 4/(pi A) must then be 6, so A = 2/(3 pi), about 0.212.
  o.scheme = WriteLoop(kind::kIdealRelay, {1.0L}, {0.0L, 2.0L, 3.0L, 1.0L});
  o.json = true;
  o.check = true;
  const Outcome r = Run([&] { return RunHarmonic(o); });
  ASSERT_EQ(r.code, kExitOk) << r.message;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  ASSERT_EQ(j["pairs"].size(), 1U);
  EXPECT_NEAR(j["pairs"][0]["omega"].get<double>(), std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(j["pairs"][0]["amplitude"].get<double>(), 2.0 / (3.0 * std::numbers::pi), 1e-9);
  EXPECT_NEAR(j["simulated"]["omega"].get<double>() / std::sqrt(2.0), 1.0, 0.04);
  EXPECT_EQ(j["text"].get<std::string>().rfind("W = ", 0), 0U);
}

TEST_F(NonlinearCommandsTest, FailuresExitWithTheirCodeAndMessage) {
  HarmonicCommandOptions noBlock;
  // An amplifier is linear, so this loop has no element for the method to linearise.
  noBlock.scheme = WriteLoop(kind::kAmplifier, {1.0L}, {1.0L, 3.0L, 3.0L, 1.0L});
  const Outcome none = Run([&] { return RunHarmonic(noBlock); });
  EXPECT_EQ(none.code, kExitRunFailure);
  EXPECT_EQ(none.message, "Гармоническая линеаризация невозможна");

  HarmonicCommandOptions missing;
  missing.scheme = (dir_ / "absent.shm").string();
  EXPECT_EQ(Run([&] { return RunHarmonic(missing); }).code, kExitUsage);

  PopovCommandOptions lowOrder;
  lowOrder.scheme = WriteLoop(kSaturation, {1.0L}, {1.0L, 2.0L, 1.0L});
  const Outcome low = Run([&] { return RunPopov(lowOrder); });
  EXPECT_EQ(low.code, kExitRunFailure);
  EXPECT_EQ(low.message, " Only for n > 2 ");
}

TEST_F(NonlinearCommandsTest, PopovGivesEightForACubeOfLags) {
  PopovCommandOptions o;
  // (1 + j sqrt 3)^3 = -8, so W = 1/(s + 1)^3 meets the negative real axis at -1/8 and the
  // limiting gain is 8.
  o.scheme = WriteLoop(kSaturation, {1.0L}, {1.0L, 3.0L, 3.0L, 1.0L});
  o.json = true;
  const Outcome r = Run([&] { return RunPopov(o); });
  ASSERT_EQ(r.code, kExitOk) << r.message;
  EXPECT_NEAR(nlohmann::json::parse(r.out)["kkrit"].get<double>(), 8.0, 0.08);
}

TEST_F(NonlinearCommandsTest, CorrectReportsTheChainAndRefusesBadInput) {
  Scheme scheme;
  testing::AnalysisSchemes draw(scheme);
  draw.LoopThrough({kCorrection, kind::kAperiodic});
  draw.Aperiodic(11, 4, 1.0L, 1.0L);
  CorrectCommandOptions o;
  o.scheme = Write(scheme);
  o.block = 3;
  o.json = true;
  const Outcome r = Run([&] { return RunCorrect(o); });
  ASSERT_EQ(r.code, kExitOk) << r.message;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_NEAR(j["m"].get<double>(), 1.2735, 1e-9);
  EXPECT_EQ(j["numerator"].size(), j["denominator"].size());
  EXPECT_EQ(j["correction"].back()["slope"].get<int>(), 0);

  o.sigma = 10.0;
  const Outcome refused = Run([&] { return RunCorrect(o); });
  EXPECT_EQ(refused.code, kExitRunFailure);
  EXPECT_NE(refused.message.find("Sigma"), std::string::npos);
  // Sigma leaves the refused 10 before the block changes, so the usage error below belongs to
  // block 4, the lag.
  o.sigma = 30.0;
  o.block = 4;
  EXPECT_EQ(Run([&] { return RunCorrect(o); }).code, kExitUsage);
}

}  // namespace
}  // namespace zarvex::cli
