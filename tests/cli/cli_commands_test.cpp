/*
 * Drives the simulate, info and points commands in-process on small schemes written to a temporary
 * directory. WriteChain builds the usual three-block scheme, a test fills an options struct, and
 * Exit turns a normal return or a CliError into an exit code and message. Results are then read
 * from the JSON on standard output or from the points files. Expected numbers come from the
 * closed-form response of the chain, so tolerances have to allow for the integration step.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/cli_error.h"
#include "cli/info_command.h"
#include "cli/points_command.h"
#include "cli/simulate_command.h"
#include "core/blocks/transfer_function_block.h"
#include "core/graphs/points_file.h"
#include "core/numeric/polynom.h"
#include "core/scheme/scheme_file.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;

// Cell codes as PutCell takes them; arrows and blocks share one numbering.
constexpr std::uint8_t kArrowRight = 1;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kTransferFunction = 28;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kTimeCharacteristic = 62;

class CliCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // files. SetUp still clears the directory, because an aborted run with the same id may have
    // left files behind.
    dir_ = fs::temp_directory_path() /
           ("zarvex-cli-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // step -> `code` -> time-characteristic block; blocks 1, 2, 3 in list order.
  std::string WriteChain(std::uint8_t code, const std::string& name = "chain.shm") {
    // The positions matter: blocks start four columns apart at 2, 6 and 10, and each arrow sits in
    // the last column before the next block, one row below the blocks' first row. An arrow that
    // meets no block makes the scheme invalid, as the test of scheme errors shows.
    Scheme s;
    s.PutCell(2, 2, kStep);
    s.PutCell(5, 3, kArrowRight);
    s.PutCell(6, 2, code);
    s.PutCell(9, 3, kArrowRight);
    s.PutCell(10, 2, kTimeCharacteristic);
    const fs::path path = dir_ / name;
    WriteScheme(s, path);
    return path.string();
  }

  // Runs a command and returns its exit code and, for a CliError, its message.
  template <typename F>
  std::pair<int, std::string> Exit(F command) {
    // An empty message stands for a normal return. Exceptions other than CliError are let through
    // and fail the test, since a command is expected to report its failures as CliError.
    try {
      return {command(), {}};
    } catch (const CliError& e) {
      return {e.ExitCode(), e.what()};
    }
  }

  fs::path dir_;
};

TEST_F(CliCommandsTest, SimulateWritesTheObserversCurvesAsPointsFiles) {
  SimulateOptions o;
  o.scheme = WriteChain(kAperiodic);
  o.step = 0.01;
  o.time = 1.0;
  o.outDir = (dir_ / "out").string();
  ::testing::internal::CaptureStdout();
  const auto [code, message] = Exit([&] { return RunSimulate(o); });
  ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(code, kExitOk) << message;
  // The file is named after the observing block's number and the curve's number within it: block
  // 3, curve 1.
  const PointsReadResult read = ReadPointsFile(dir_ / "out" / "block3-1.pnt");
  ASSERT_EQ(read.outcome, PointsReadResult::Outcome::kLoaded) << read.detail;
  ASSERT_GE(read.curve.Size(), 100u);
  // The last point: y after 100 backward-difference steps, 1 - 1.01^-100.
  EXPECT_NEAR(read.curve.y.back(), 1.0 - std::pow(1.01, -100.0), 1e-3);
  // Slightly more than one step of 0.01, so the last sample may lie one step from the end.
  EXPECT_NEAR(read.curve.x.back(), 1.0, 0.011);
  EXPECT_NEAR(read.curve.y.front(), 0.0, 0.011);
}

TEST_F(CliCommandsTest, SetChangesANamedParameterFirst) {
  SimulateOptions o;
  o.scheme = WriteChain(kAmplifier);
  o.step = 0.1;
  o.time = 1.0;
  // An assignment reads block number, colon, parameter name, equals sign, value. Block 2 is the
  // amplifier in the middle of the chain.
  o.assignments = {"2:k=2.5"};
  o.outDir = dir_.string();
  o.json = true;
  ::testing::internal::CaptureStdout();
  const auto [code, message] = Exit([&] { return RunSimulate(o); });
  const nlohmann::json report = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
  ASSERT_EQ(code, kExitOk) << message;
  // Outputs are listed in block order, so index 1 is block 2. It passes the unit step on as 1 *
  // 2.5, and a time of 1.0 in steps of 0.1 makes the 10 steps checked below.
  EXPECT_EQ(report["outputs"][1]["number"], 2);
  EXPECT_DOUBLE_EQ(report["outputs"][1]["output"].get<double>(), 2.5);
  EXPECT_EQ(report["steps"], 10);
}

// The lag 1/(s + 1) after a unit step: 10 % to 90 % in ln 9, within 2 % from ln 50 on, within
// 5 % from ln 20 on, up to the error of the constant step 0.01.
TEST_F(CliCommandsTest, JsonGivesEachCurvesStepResponseFigures) {
  SimulateOptions o;
  o.scheme = WriteChain(kAperiodic);
  o.step = 0.01;
  o.time = 10.0;
  o.outDir = dir_.string();
  o.json = true;
  ::testing::internal::CaptureStdout();
  const auto [code, message] = Exit([&] { return RunSimulate(o); });
  const nlohmann::json report = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
  ASSERT_EQ(code, kExitOk) << message;
  ASSERT_EQ(report["curves"].size(), 1u) << report.dump();
  const nlohmann::json& curve = report["curves"][0];
  EXPECT_EQ(curve["block"], 3);
  EXPECT_EQ(curve["curve"], 1);
  const nlohmann::json& m = curve["metrics"];
  // Ten time constants leave a remainder of e^-10, about 0.00005, so the final value is well
  // within the tolerance.
  EXPECT_NEAR(m["steady"].get<double>(), 1.0, 1e-3);
  // The lag rises steadily towards its final value and never passes it, so the overshoot is
  // exactly 0 and there is no peak to give a time for.
  EXPECT_EQ(m["overshootPercent"].get<double>(), 0.0);
  EXPECT_TRUE(m["peakTime"].is_null());
  // 1 - e^-t reaches 0.1 at ln(10/9) and 0.9 at ln 10; the difference is ln 9, about 2.197.
  EXPECT_NEAR(m["riseTime"].get<double>(), std::log(9.0), 0.03);
  EXPECT_NEAR(m["settling2"].get<double>(), std::log(50.0), 0.05);
  EXPECT_NEAR(m["settling5"].get<double>(), std::log(20.0), 0.05);
}

// The integrator's work in --json: a constant step takes Time / Step steps. The variable step
// evaluates the network once at the start and at each accepted point, once for the whole step
// and three times for each try of its two halves, so 1 + 5 accepted + 3 rejected evaluations.
// A variable-step run has 214 output points over its time, so 213 intervals; the lag 1/(s + 1)
// is smooth enough at Eps 0.5 that every step is one whole interval: 213 steps, none rejected,
// 1 + 5 * 213 evaluations.
TEST_F(CliCommandsTest, JsonReportsTheIntegratorsWork) {
  struct Case {
    double step;
    double time;
    bool variable;
    // Compared as a whole object, so a missing or an additional key fails the test too. The two
    // kinds of run therefore have to report different sets of keys.
    nlohmann::json expected;
  };
  const Case cases[] = {
      {0.01, 1.0, false, {{"steps", 100}}},
      {0.25, 1.0, false, {{"steps", 4}}},
      {0.1, 1.0, true, {{"acceptedSteps", 213}, {"rejectedSteps", 0}, {"evaluations", 1066}}},
  };
  for (const Case& c : cases) {
    SimulateOptions o;
    o.scheme = WriteChain(kAperiodic);
    o.step = c.step;
    o.time = c.time;
    o.variable = c.variable;
    o.eps = 0.5;
    o.outDir = dir_.string();
    o.json = true;
    ::testing::internal::CaptureStdout();
    const auto [code, message] = Exit([&] { return RunSimulate(o); });
    const nlohmann::json report = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
    ASSERT_EQ(code, kExitOk) << message;
    EXPECT_EQ(report["variableStep"], c.variable);
    EXPECT_EQ(report["integrator"], c.expected) << "step " << c.step;
  }
  // A tight tolerance halves steps: the count of evaluations still follows the rule.
  SimulateOptions o;
  o.scheme = WriteChain(kAperiodic);
  o.step = 0.5;
  o.time = 5.0;
  o.variable = true;
  // Far below the 0.5 used above, so that some tries are rejected and the accepted steps outnumber
  // the 213 output intervals. The exact counts depend on the error estimate, which is why the
  // relation between them is checked instead.
  o.eps = 1e-7;
  o.outDir = dir_.string();
  o.json = true;
  ::testing::internal::CaptureStdout();
  const auto [code, message] = Exit([&] { return RunSimulate(o); });
  const nlohmann::json report = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
  ASSERT_EQ(code, kExitOk) << message;
  const nlohmann::json& work = report["integrator"];
  const long long accepted = work["acceptedSteps"];
  const long long rejected = work["rejectedSteps"];
  EXPECT_GT(rejected, 0);
  EXPECT_GT(accepted, 213);
  EXPECT_EQ(work["evaluations"].get<long long>(), 1 + 5 * accepted + 3 * rejected);
}

TEST_F(CliCommandsTest, FailuresGiveAReasonAndTheirExitCode) {
  const std::string chain = WriteChain(kAperiodic);
  struct Case {
    const char* what;
    SimulateOptions options;
    int code;
    std::string inMessage;
  };
  SimulateOptions missing;
  missing.scheme = (dir_ / "none.shm").string();
  // Block 2 exists in this chain, so the lookup gets as far as the parameter name before it fails.
  SimulateOptions badSet;
  badSet.scheme = chain;
  badSet.assignments = {"2:Q=1"};
  // Copies the scheme from badSet and replaces the assignment, so that the block number is what is
  // wrong.
  SimulateOptions badNumber = badSet;
  badNumber.assignments = {"x:K=1"};
  SimulateOptions badStep;
  badStep.scheme = chain;
  badStep.step = -1;
  const Case cases[] = {
      {"missing file", missing, kExitUsage, "none.shm"},
      {"unknown parameter", badSet, kExitUsage, "no parameter named Q"},
      {"bad block number", badNumber, kExitUsage, "bad --set"},
      {"negative step", badStep, kExitUsage, "--step"},
  };
  for (const Case& c : cases) {
    const auto [code, message] = Exit([&] { return RunSimulate(c.options); });
    EXPECT_EQ(code, c.code) << c.what;
    // Looks for a fragment, so the wording around it can change without breaking the test.
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.what << ": " << message;
  }
}

TEST_F(CliCommandsTest, SchemeErrorsAndRunFailuresAreReported) {
  Scheme broken;
  broken.PutCell(2, 2, kStep);
  broken.PutCell(5, 3, kArrowRight);  // into nothing
  WriteScheme(broken, dir_ / "broken.shm");
  SimulateOptions o;
  o.scheme = (dir_ / "broken.shm").string();
  auto [code, message] = Exit([&] { return RunSimulate(o); });
  EXPECT_EQ(code, kExitSchemeError);
  EXPECT_NE(message.find("Внимание! Ошибка в схеме"), std::string::npos);
  // The message has to name the cell of the faulty arrow, so that a user can find it in the
  // scheme.
  EXPECT_NE(message.find("(5, 3)"), std::string::npos);

  o.scheme = WriteChain(kAmplifier);
  // The amplifier follows the unit step at once, so its output is 1e16 from the start, too large
  // for the run to go on.
  o.assignments = {"2:k=1e16"};
  // Assigns to the two variables bound above, so the checks below see the second run.
  std::tie(code, message) = Exit([&] { return RunSimulate(o); });
  EXPECT_EQ(code, kExitRunFailure);
  EXPECT_NE(message.find("Process is not stable"), std::string::npos);
}

// Absurd numbers on the command line and in a scheme end in a message or a defined result, never
// a crash or a run that does not end.
TEST_F(CliCommandsTest, AbsurdNumbersGiveAMessageOrADefinedResult) {
  const std::string chain = WriteChain(kAperiodic);
  // Needs its own file name; under the default one it would overwrite the chain written just
  // before.
  const std::string amplified = WriteChain(kAmplifier, "amplified.shm");
  // step -> transfer function 1 / denominator (ascending coefficients).
  const auto transferFunction = [this](const std::string& name,
                                       const std::vector<long double>& denominator) {
    // WriteChain puts in a block with default polynomials, so the scheme is read back, changed and
    // written again under the same name. The cast to a reference throws if block 2 is not a
    // transfer function, where a pointer would become null.
    const std::string path = WriteChain(kTransferFunction, name);
    Scheme s;
    ReadScheme(s, path);
    dynamic_cast<TransferFunctionBlock&>(*s.BlockByNumber(2))
        .SetPolynomials(MakePolynom({1.0L}), MakePolynom(denominator));
    WriteScheme(s, path);
    return path;
  };
  // 1 / (1 + p^60): more states than the variable step takes.
  std::vector<long double> sixty(61, 0.0L);
  // Sixty-one coefficients with 1 at index 0 and index 60, everything between them 0.
  sixty.front() = sixty.back() = 1.0L;
  const std::string tall = transferFunction("tall.shm", sixty);
  // 1 / (1 + p + 0 p^2): degree 2 as stored, one state as run.
  const std::string zeroLead = transferFunction("zero-lead.shm", {1.0L, 1.0L, 0.0L});
  // NaN compares false with any number, so a test such as step <= 0 would let it through. Infinity
  // is positive and passes such a test too, which is why both are tried.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::string scheme;
    // An empty optional leaves the option unset, as if it had not been given on the command line.
    std::optional<double> step, time, eps;
    bool variable;
    std::vector<std::string> set;
    int code;
    // An empty text is found in any message, so for the cases that succeed the exit code is the
    // real check.
    std::string inMessage;
  };
  // Some limits depend on a pair of values: 1e-30 and 1e30 pass one by one, but their quotient
  // 1e60 is far above the step count allowed. For T = -1 with step 0.01, growth by 1 / 0.99 passes
  // 1e15 after ln(1e15) / ln(1 / 0.99), about 3437 steps, which is time 34.37 and explains the
  // 34.3 in the expected message.
  const Case cases[] = {
      {"NaN step", chain, nan, {}, {}, false, {}, kExitUsage, "--step must be a positive number"},
      {"infinite step", chain, inf, {}, {}, false, {}, kExitUsage, "--step must be a positive"},
      {"zero step", chain, 0.0, {}, {}, false, {}, kExitUsage, "--step must be a positive"},
      {"negative time", chain, {}, -1.0, {}, false, {}, kExitUsage, "--time must be a positive"},
      {"infinite time", chain, {}, inf, {}, true, {}, kExitUsage, "--time must be a positive"},
      {"NaN eps", chain, {}, {}, nan, true, {}, kExitUsage, "--eps must be a positive"},
      {"time beyond the 6-byte real",
       chain,
       {},
       1e308,
       {},
       false,
       {},
       kExitUsage,
       "--time is too large"},
      {"step below the 6-byte real",
       chain,
       1e-300,
       {},
       {},
       false,
       {},
       kExitUsage,
       "--step is too small"},
      {"no step in the time", chain, 0.01, 0.001, {}, false, {}, kExitUsage, "no step to run"},
      {"too many steps", chain, 1e-30, 1e30, {}, false, {}, kExitUsage, "more than 2147483647"},
      {"NaN parameter", chain, {}, {}, {}, false, {"2:T=nan"}, kExitUsage, "not a number"},
      {"parameter beyond the 6-byte real",
       chain,
       {},
       {},
       {},
       false,
       {"2:K=1e308"},
       kExitUsage,
       "beyond the 6-byte real"},
      // K / (Tp + 1) with T = 0 is the gain K: the output follows the unit step at once.
      {"zero time constant", chain, 0.01, 1.0, {}, false, {"2:T=0"}, kExitOk, ""},
      // Without a dynamic block left the variable step has nothing to integrate.
      {"zero time constant, variable step",
       chain,
       {},
       1.0,
       {},
       true,
       {"2:T=0"},
       kExitRunFailure,
       "Неверные входные параметры"},
      // T = -1: the distance from 1 grows by 1 / 0.99 each step and passes 1e15 near t = 34.4.
      {"negative time constant",
       chain,
       0.01,
       100.0,
       {},
       false,
       {"2:T=-1"},
       kExitRunFailure,
       "Process is not stable (model time 34.3"},
      // x - 1 = -e^t passes 1e15 near t = 34.5.
      {"negative time constant, variable step",
       chain,
       {},
       100.0,
       {},
       true,
       {"2:T=-1"},
       kExitRunFailure,
       "(model time"},
      // 10 * 1e38 overflows the 6-byte real in the first step.
      {"output beyond the 6-byte real",
       amplified,
       0.01,
       1.0,
       {},
       false,
       {"1:C=10", "2:k=1e38"},
       kExitRunFailure,
       "Process is not stable (model time 0.0000)"},
      // The variable step needs a dynamic block: K / (p + 1) with K = 1e38 after a step of 10.
      {"output beyond the 6-byte real, variable step",
       chain,
       {},
       1.0,
       {},
       true,
       {"1:C=10", "2:K=1e38"},
       kExitRunFailure,
       "Процесс нестабильный"},
      {"zero leading coefficient, variable step", zeroLead, {}, 1.0, {}, true, {}, kExitOk, ""},
      {"degree beyond the variable step's states",
       tall,
       {},
       1.0,
       {},
       true,
       {},
       kExitRunFailure,
       "Неверные входные параметры"},
  };
  for (const Case& c : cases) {
    SimulateOptions o;
    o.scheme = c.scheme;
    o.step = c.step;
    o.time = c.time;
    o.eps = c.eps;
    o.variable = c.variable;
    o.assignments = c.set;
    o.outDir = (dir_ / "out").string();
    ::testing::internal::CaptureStdout();
    const auto [code, message] = Exit([&] { return RunSimulate(o); });
    ::testing::internal::GetCapturedStdout();
    // Not fatal, so one failing case doesn't hide the results of those after it; the case's name
    // is added to tell them apart.
    EXPECT_EQ(code, c.code) << c.what << ": " << message;
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.what << ": " << message;
  }
}

TEST_F(CliCommandsTest, InfoListsBlocksWithTheirInputs) {
  InfoOptions o;
  o.scheme = WriteChain(kAperiodic);
  o.json = true;
  ::testing::internal::CaptureStdout();
  const auto [code, message] = Exit([&] { return RunInfo(o); });
  const nlohmann::json info = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
  ASSERT_EQ(code, kExitOk) << message;
  ASSERT_EQ(info["blocks"].size(), 3u);
  // Index 1 is block number 2, the middle of the chain.
  const auto& link = info["blocks"][1];
  EXPECT_EQ(link["code"], 22);
  EXPECT_EQ(link["name"], "Апериодическое звено");
  EXPECT_EQ(link["parameters"][0]["name"], "K");
  EXPECT_EQ(link["parameters"][0]["value"], 1.0);
  // Inputs are given by block number, not by index: the 1 is the step source at the head of the
  // chain.
  EXPECT_EQ(link["inputs"], nlohmann::json::array({1}));
}

TEST_F(CliCommandsTest, PointsPrintsACurveOrRefusesADamagedFile) {
  Curve curve{"c", {0.0, 0.5}, {1.0, -2.0}};
  WritePointsFile(dir_ / "c.pnt", curve, " Graphics", false);
  PointsOptions o{(dir_ / "c.pnt").string(), true};
  ::testing::internal::CaptureStdout();
  const auto [code, message] = Exit([&] { return RunPoints(o); });
  // The whole output is compared, so it fixes the header line, the separator and the short number
  // form: 0.0 prints as 0 and -2.0 as -2.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "x,y\n0,1\n0.5,-2\n");
  EXPECT_EQ(code, kExitOk) << message;

  fs::path damaged = dir_ / "d.pnt";
  {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the command reads it. The header is well formed up to the count, where x stands in
    // place of a number.
    std::ofstream(damaged)
        << "Points of  Graphics\r\nCreated by programm ZARVEX\r\n\r\nNumber of points = x\r\n";
  }
  o.file = damaged.string();
  const auto [badCode, badMessage] = Exit([&] { return RunPoints(o); });
  EXPECT_EQ(badCode, kExitUsage);
  EXPECT_NE(badMessage.find("File read error"), std::string::npos) << badMessage;
}

}  // namespace
}  // namespace zarvex::cli
