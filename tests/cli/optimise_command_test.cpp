/*
 * Runs the optimise command on small loops whose best gain is known beforehand, and checks the
 * text report, the JSON report and the refusals. Options builds a request to vary k of block 4,
 * and Optimise passes it through RunCommand. The Outcome then holds the printed report or, after a
 * CliError, the error's message. One test only parses a command line and writes no scheme.
 */
#include "cli/optimise_command.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/cli/scheme_folder_test.h"
#include "tests/optim/optimisation_schemes.h"

namespace zarvex::cli {
namespace {

namespace kind = testing::optim_kind;

using testing_support::Outcome;

Outcome Optimise(const OptimiseOptions& options) {
  return testing_support::RunCommand([&] { return RunOptimise(options); });
}

class OptimiseCommandTest : public testing_support::SchemeFolderTest {
 protected:
  // Integrator k/s (block 4, k = 0.3) then two lags 1/(s + 1) in a unity loop whose error feeds
  // the optimisation block: the integral of the squared error is least, 9/4, at k = 2/3.
  std::string WriteThirdOrderLoop() {
    Scheme scheme;
    testing::OptimisationSchemes draw(scheme);
    const std::vector<Block*> links =
        draw.ErrorLoop({kind::kIntegrating, kind::kAperiodic, kind::kAperiodic});
    // The search starts from this value, well below the best 2/3, and the JSON report must give it
    // back as the start.
    links[0]->Parameter(0).value = 0.3L;
    return Write(scheme, "loop.shm");
  }

  OptimiseOptions Options(const std::string& scheme, int criterion, int method) {
    OptimiseOptions o;
    o.scheme = scheme;
    o.vary = {"4:k"};
    o.criterion = criterion;
    o.method = method;
    return o;
  }
};

TEST_F(OptimiseCommandTest, PrintsTheBestGainItsCriterionAndTheEvaluations) {
  // For a unit step the integral is (3k + 2)/(2k(2 - k)) while 0 < k < 2: 2.9/1.02 = 2.84 at the
  // starting 0.3, and 4/(16/9) = 2.25 at 2/3.
  const Outcome o = Optimise(Options(WriteThirdOrderLoop(), 0, 0));
  ASSERT_EQ(o.code, kExitOk) << o.out;
  // Only the leading digits are matched, so a printed gain from 0.66 up to, but not including,
  // 0.67 passes.
  EXPECT_NE(o.out.find("k4 = 0.66"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("Criterion = 2.25"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("Evaluations: "), std::string::npos) << o.out;
}

TEST_F(OptimiseCommandTest, JsonListsEveryEvaluation) {
  OptimiseOptions options = Options(WriteThirdOrderLoop(), 0, 2);
  options.json = true;
  const Outcome o = Optimise(options);
  ASSERT_EQ(o.code, kExitOk) << o.out;
  const nlohmann::json report = nlohmann::json::parse(o.out);
  EXPECT_NEAR(report["parameters"][0]["value"].get<double>(), 2.0 / 3.0, 0.01);
  EXPECT_NEAR(report["parameters"][0]["start"].get<double>(), 0.3, 1e-9);
  EXPECT_EQ(report["parameters"][0]["name"], "k4");
  EXPECT_EQ(report["evaluations"].get<std::size_t>(), report["trials"].size());
  // The criterion is flat around its least value, so it can be held to a tighter tolerance than
  // the gain.
  EXPECT_NEAR(report["criterion"].get<double>(), 2.25, 1e-3);
}

// The user criterion over the varied gain: (a - 3)^2 + 1 is least, 1, at a = 3.
TEST_F(OptimiseCommandTest, MinimisesAQuadraticUserFormula) {
  // The formula has no term for the loop's response, so its least point may lie at 3, beyond k = 2
  // where this loop loses stability. From the starting 0.3 it has to fall from 2.7^2 + 1 = 8.29 to
  // 1.
  OptimiseOptions options = Options(WriteThirdOrderLoop(), 5, 3);
  options.formula = "(a-3)^2+1";
  options.json = true;
  const Outcome o = Optimise(options);
  ASSERT_EQ(o.code, kExitOk) << o.out;
  const nlohmann::json report = nlohmann::json::parse(o.out);
  EXPECT_NEAR(report["parameters"][0]["value"].get<double>(), 3.0, 1e-4);
  EXPECT_NEAR(report["criterion"].get<double>(), 1.0, 1e-6);
}

TEST_F(OptimiseCommandTest, AFormulaErrorStopsTheRunBeforeItStarts) {
  OptimiseOptions options = Options(WriteThirdOrderLoop(), 5, 0);
  options.formula = "a+";
  const Outcome o = Optimise(options);
  EXPECT_EQ(o.code, kExitUsage);
  // RunCommand puts the error's message in place of the captured output, so the message is looked
  // for in out.
  EXPECT_NE(o.out.find("bad --formula a+"), std::string::npos) << o.out;
}

TEST_F(OptimiseCommandTest, AnUnknownParameterIsAUsageError) {
  OptimiseOptions options = Options(WriteThirdOrderLoop(), 0, 0);
  options.vary = {"4:T"};
  EXPECT_EQ(Optimise(options).code, kExitUsage);
  options.vary = {"9:k"};
  EXPECT_EQ(Optimise(options).code, kExitUsage);
  // Rebuilding the options brings vary back to 4:k, so method 7 is what gets refused here.
  options = Options(WriteThirdOrderLoop(), 0, 7);
  EXPECT_EQ(Optimise(options).code, kExitUsage);
}

TEST(OptimiseCommandLineTest, ANegativeValueIsTakenInTheEqualsForm) {
  CLI::App app;
  OptimiseOptions options;
  AddOptimiseCommand(app, options);
  // The false says that the string holds no program name, so its first word is taken as the
  // subcommand.
  app.parse("optimise scheme.shm --vary 4:k --limitation=-1 --criterion 2", false);
  ASSERT_TRUE(options.limitation);
  EXPECT_EQ(*options.limitation, -1.0);
  EXPECT_EQ(options.vary, std::vector<std::string>{"4:k"});
  EXPECT_EQ(options.scheme, "scheme.shm");
}

// A unity loop round k/(s + 1): its closed-loop A(w) is greatest at w = 0, k/(1 + k), which
// falls with the gain; the search ends near the bound 0 (where the value 0 is not admissible).
TEST_F(OptimiseCommandTest, MaximumOfAFallsWithTheGain) {
  Scheme scheme;
  testing::AnalysisSchemes draw(scheme);
  draw.Loop(testing::kind::kSubtractBelow, testing::Side::kBelow, testing::kind::kAperiodic);
  draw.Aperiodic(7, 4, 1.0L, 1.0L);
  OptimiseOptions options;
  options.scheme = Write(scheme, "maxaw.shm");
  options.vary = {"3:K"};
  options.maxaw = true;
  options.band = "0,5,0.01";
  options.json = true;
  const Outcome o = Optimise(options);
  ASSERT_EQ(o.code, kExitOk) << o.out;
  const nlohmann::json report = nlohmann::json::parse(o.out);
  EXPECT_EQ(report["parameters"][0]["name"], "K3");
  // The peak is 1/2 at the starting K = 1 and 0.01/1.01, about 0.0099, at K = 0.01.
  EXPECT_LT(report["parameters"][0]["value"].get<double>(), 0.01);
  EXPECT_GT(report["parameters"][0]["value"].get<double>(), 0.0);
}

}  // namespace
}  // namespace zarvex::cli
