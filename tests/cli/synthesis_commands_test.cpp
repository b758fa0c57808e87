/*
 * Checks four calculation commands against results worked out by hand: regulator synthesis, the
 * quadratic functional, the error coefficients and regulator tuning. The first two take
 * polynomials as texts in their options, while the last two read a scheme that the fixture writes
 * first. Each test fills an options struct, runs the command through RunCommand and compares the
 * JSON or the plain text. Failures fall into two exit codes, kExitUsage for options that cannot be
 * accepted and kExitRunFailure for well-formed input whose calculation has no result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/errcoef_command.h"
#include "cli/squarefunc_command.h"
#include "cli/synth_command.h"
#include "cli/tune_command.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/cli/scheme_folder_test.h"

namespace zarvex::cli {
namespace {

namespace kind = testing::kind;

using testing_support::Outcome;
using testing_support::RunCommand;

// The options are filled by position: four polynomial texts, the laws of the two regulators and
// the JSON flag. Inserting a member in the struct would shift these values.
TEST(SynthCommandTest, PLawForBothPrintsTheFixedGains) {
  SynthOptions o{"1", "1,2", "1", "1,3,1", "P", "P", true};
  const Outcome r = RunCommand([&o] { return RunSynth(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_NEAR(j["rg1"]["k"].get<double>(), 12 / 3.3, 1e-9);
  EXPECT_NEAR(j["rg2"]["k"].get<double>(), 21 / 3.3, 1e-9);
  EXPECT_EQ(j["rg2"]["ti"].get<double>(), 0.0);
  // The same gains as text are rounded to one decimal with a four-digit exponent: 12 / 3.3 = 3.636
  // becomes 3.6E+0000 and 21 / 3.3 = 6.364 becomes 6.4E+0000.
  o.json = false;
  const Outcome text = RunCommand([&o] { return RunSynth(o); });
  EXPECT_EQ(text.out,
            "RG1:  k= 3.6E+0000  ti= 0.0E+0000  td= 0.0E+0000\n"
            "RG2:  k= 6.4E+0000  ti= 0.0E+0000  td= 0.0E+0000\n");
}

// The law PD and the coefficient x are refused as usage errors. The third input can be read and
// names accepted laws, but the calculation stops, so it gives the run failure code and a message
// naming N1(s).
TEST(SynthCommandTest, BadLawsAndAZeroC1AreSaid) {
  SynthOptions o{"1", "1,2", "1", "1,3,1", "PD", "P", false};
  EXPECT_EQ(RunCommand([&o] { return RunSynth(o); }).code, kExitUsage);
  o = {"1", "1,x", "1", "1,3,1", "P", "P", false};
  EXPECT_EQ(RunCommand([&o] { return RunSynth(o); }).code, kExitUsage);
  o = {"1", "-1,0", "1", "1,3,1", "PI", "PID", false};
  const Outcome r = RunCommand([&o] { return RunSynth(o); });
  EXPECT_EQ(r.code, kExitRunFailure);
  EXPECT_NE(r.out.find("N1(s)"), std::string::npos) << r.out;
}

TEST(SquarefuncCommandTest, CoefficientsAndRootsGiveTheSameFunctional) {
  // s^2 + 2 s + 2 = (s + 1 - j)(s + 1 + j): a1 = 1, a2 = 0.5 -> T1^2 = 0, T2^2 = 0.25.
  for (const SquarefuncOptions& o :
       {SquarefuncOptions{"2,2,1", "", true}, SquarefuncOptions{"", "-1:1,-1:-1", true}}) {
    const Outcome r = RunCommand([&o] { return RunSquarefunc(o); });
    ASSERT_EQ(r.code, kExitOk) << r.out;
    // The array holds the squares, T1^2 first. With a1 = 1 and a2 = 0.5 the expected numbers fit
    // a1^2 - 2 a2 = 0 and a2^2 = 0.25.
    const std::vector<double> t = nlohmann::json::parse(r.out)["T2"];
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[0], 0.0, 1e-12);
    EXPECT_NEAR(t[1], 0.25, 1e-12);
  }
  // Coefficients go from the lowest power up, so 4,2 is 4 + 2 s. Divided by its constant term it
  // is 1 + 0.5 s, which gives 0.5^2 = 0.25.
  const SquarefuncOptions text{"4,2", "", false};
  EXPECT_EQ(RunCommand([&text] { return RunSquarefunc(text); }).out, "T1^2 = 0.25\n");
}

// The cases are neither form given, both forms given, seven coefficients, and a root written with
// ';' where ':' parts the real from the imaginary part.
TEST(SquarefuncCommandTest, BadInputIsAUsageError) {
  for (const SquarefuncOptions& o :
       {SquarefuncOptions{"", "", false}, SquarefuncOptions{"1,1", "-1:0", false},
        SquarefuncOptions{"1,1,1,1,1,1,1", "", false}, SquarefuncOptions{"", "-1;0", false}}) {
    EXPECT_EQ(RunCommand([&o] { return RunSquarefunc(o); }).code, kExitUsage);
  }
  // This text is well formed, but a constant term of 0 leaves nothing to normalise the polynomial
  // by, so it counts as a failed calculation and not as bad usage.
  const SquarefuncOptions zero{"0,1", "", false};
  EXPECT_EQ(RunCommand([&zero] { return RunSquarefunc(zero); }).code, kExitRunFailure);
}

class SynthesisSchemeCommandsTest : public testing_support::SchemeFolderTest {
 protected:
  // A unity negative loop round 4/(s + 1): the analysis block sees 4/(s + 5).
  std::string WriteLoop() {
    Scheme scheme;
    testing::AnalysisSchemes draw(scheme);
    draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic);
    // Sets K = 4 and T = 1 on the link that Loop placed, so the position has to match the one Loop
    // uses. Closing the loop adds K to the denominator: s + 1 + 4.
    draw.Aperiodic(7, 4, 4.0L, 1.0L);
    return Write(scheme, "loop.shm");
  }
  // The open chain 1/s -> 1/(s + 1): W = 1/(s (s + 1)).
  std::string WriteOpenChain() {
    Scheme scheme;
    testing::AnalysisSchemes draw(scheme);
    // No parameters are set here, so the expected gain in the P test rests on the blocks' defaults
    // of 1.
    draw.Chain({kind::kIntegrating, kind::kAperiodic});
    return Write(scheme, "open.shm");
  }
};

TEST_F(SynthesisSchemeCommandsTest, ErrcoefExpandsTheAnalysisBlocksW) {
  // 4/(5 + s) = 0.8 - 0.16 s + 0.032 s^2 - ...: C2 = 2! * 0.032.
  ErrcoefOptions o;
  o.input.scheme = WriteLoop();
  // The highest order wanted, so 2 asks for three numbers, C0 to C2. Each is the series
  // coefficient times the factorial of its order: 4/5 = 0.8, -4/25 = -0.16 and 2 * 4/125 = 0.064.
  o.k = 2;
  o.json = true;
  const Outcome r = RunCommand([&o] { return RunErrcoef(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  const std::vector<double> c = nlohmann::json::parse(r.out)["C"];
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0], 0.8, 1e-9);
  EXPECT_NEAR(c[1], -0.16, 1e-9);
  EXPECT_NEAR(c[2], 0.064, 1e-9);
  o.k = -1;
  EXPECT_EQ(RunCommand([&o] { return RunErrcoef(o); }).code, kExitUsage);
}

TEST_F(SynthesisSchemeCommandsTest, TunePFindsTheTangencyGain) {
  TuneOptions o;
  o.input.scheme = WriteOpenChain();
  o.law = "P";
  o.m = 1.41;
  o.json = true;
  const Outcome r = RunCommand([&o] { return RunTune(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  // With gain k the closed loop is k / (s^2 + s + k). Setting its resonance peak to m and solving
  // for k gives the expression below, about 1.695 for m = 1.41.
  const double m = 1.41;
  EXPECT_NEAR(nlohmann::json::parse(r.out)["kr"].get<double>(),
              (m * m + m * std::sqrt(m * m - 1)) / 2, 1e-3);
}

TEST_F(SynthesisSchemeCommandsTest, TunePiPrintsTheTableAndTheRecommendation) {
  TuneOptions o;
  o.input.scheme = WriteOpenChain();
  o.law = "PI";
  o.m = 1.41;
  // The text gives first value, last value and step, with both ends included: 1, 2, 3, 4, 5.
  o.ti = "1,5,1";
  o.json = true;
  const Outcome r = RunCommand([&o] { return RunTune(o); });
  ASSERT_EQ(r.code, kExitOk) << r.out;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  ASSERT_EQ(j["table"].size(), 5u);
  EXPECT_EQ(j["table"][4]["ti"].get<double>(), 5.0);
  // kr / ti is the slope of the line through the origin. The check starts at the second row, where
  // no row may have a greater ratio than the recommended one.
  const double ti = j["recommended"]["ti"];
  const double kr = j["recommended"]["kr"];
  // No later column lies above the line from the origin through the recommendation.
  for (std::size_t k = 1; k < j["table"].size(); ++k)
    EXPECT_LE(j["table"][k]["kr"].get<double>(), j["table"][k]["ti"].get<double>() * kr / ti);
}

// Each bad value is replaced or cleared before the next is set. The cases are an m of exactly 1, a
// ti range and a band that run backwards, and a scheme file that does not exist.
TEST_F(SynthesisSchemeCommandsTest, TuneRejectsBadOptions) {
  TuneOptions o;
  o.input.scheme = WriteOpenChain();
  o.law = "P";
  o.m = 1.0;
  EXPECT_EQ(RunCommand([&o] { return RunTune(o); }).code, kExitUsage);
  o.m = 1.41;
  o.law = "PI";
  o.ti = "5,1,1";
  EXPECT_EQ(RunCommand([&o] { return RunTune(o); }).code, kExitUsage);
  o.ti.clear();
  o.band = "5,0,0.01";
  EXPECT_EQ(RunCommand([&o] { return RunTune(o); }).code, kExitUsage);
  o.band.clear();
  o.input.scheme = (dir_ / "missing.shm").string();
  EXPECT_EQ(RunCommand([&o] { return RunTune(o); }).code, kExitUsage);
}

}  // namespace
}  // namespace zarvex::cli
