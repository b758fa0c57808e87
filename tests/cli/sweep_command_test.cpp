/*
 * Runs the sweep command in process against small schemes written to a folder and judges it by its
 * exit code, its printed text and the files it leaves behind. A sweep turns each --vary text into
 * parameter values, runs one simulation per point into folders p0001, p0002 and so on, and gathers
 * the results into summary.csv and summary.json. Expected numbers come from the closed form of the
 * first-order response, corrected for the integration step. One test drives the same work through
 * child processes, with a plan, separate runs and a merge.
 */
#include "cli/sweep_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/cli/scheme_folder_test.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::RunCommand;

// Cell codes as PutCell takes them. PutCell gets the column first, then the row.
constexpr std::uint8_t kArrowRight = 1;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kTimeCharacteristic = 62;

// Reads in binary so that comparisons see the bytes as stored. A file that cannot be opened gives
// an empty string rather than an error, so a caller for whom that matters has to check for it.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SweepCommandTest : public testing_support::SchemeFolderTest {
 protected:
  // step -> `code` -> time-characteristic block; blocks 1, 2, 3 in list order.
  std::string WriteChain(std::uint8_t code) {
    // Blocks start at columns 2, 6 and 10, and the arrows fill columns 5 and 9 between them, one
    // row below the blocks' top row. Moving a block without its arrow breaks the chain. The swept
    // parameters belong to block 2, the recorded curve to block 3.
    Scheme s;
    s.PutCell(2, 2, kStep);
    s.PutCell(5, 3, kArrowRight);
    s.PutCell(6, 2, code);
    s.PutCell(9, 3, kArrowRight);
    s.PutCell(10, 2, kTimeCharacteristic);
    return Write(s, "chain.shm");
  }

  // Writes chain.shm with the aperiodic link on each call and hands back options for a 10 s run
  // with a 0.01 s step. A test that needs another scheme or duration changes the result
  // afterwards. The `out` name keeps the sweeps of one test apart.
  SweepOptions Options(const std::vector<std::string>& vary, const std::string& out) {
    SweepOptions o;
    o.scheme = WriteChain(kAperiodic);
    o.vary = vary;
    o.outDir = (dir_ / out).string();
    o.step = 0.01;
    o.time = 10;
    return o;
  }

  // Parsing throws on a missing or cut-off summary, so such a test fails here and not at a later
  // comparison.
  nlohmann::json Summary(const std::string& out) {
    return nlohmann::json::parse(ReadText(dir_ / out / "summary.json"));
  }
};

// K/(Ts + 1) after a unit step: it ends at K (the tail e^-10 of a 10 s run is below 1e-3 of
// it), never above it, and stays within 2 % of it once the backward-difference step h has
// reached it, after ln 50 / ln(1 + h/T) steps (within a step on the recorded curve).
TEST_F(SweepCommandTest, AGainSweepEndsAtEachGain) {
  // The text reads BLOCK:NAME=FROM:TO:COUNT with both ends included, so 1:3:3 gives K = 1, 2, 3.
  const Outcome run = RunCommand([&] { return RunSweep(Options({"2:K=1:3:3"}, "out")); });
  ASSERT_EQ(run.code, kExitOk) << run.out;
  const nlohmann::json summary = Summary("out");
  ASSERT_EQ(summary["points"].size(), 3u);
  const double gains[] = {1, 2, 3};
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& point = summary["points"][i];
    EXPECT_EQ(point["values"][0].get<double>(), gains[i]);
    ASSERT_EQ(point["status"], "completed");
    ASSERT_EQ(point["curves"].size(), 1u);
    const nlohmann::json& curve = point["curves"][0];
    EXPECT_NEAR(curve["final"].get<double>(), gains[i], 1e-3 * gains[i]);
    // The response rises without turning back, so its last sample is also its largest and the
    // overshoot is exactly 0.
    EXPECT_EQ(curve["maximum"].get<double>(), curve["final"].get<double>());
    EXPECT_EQ(curve["overshootPercent"].get<double>(), 0.0);
    // ln 50 / ln 1.01 is about 393.2 steps, or 3.93 s. K does not enter, because it scales the
    // curve and the 2 % band alike. The tolerance is one and a half steps.
    EXPECT_NEAR(curve["settling2"].get<double>(), 0.01 * std::log(50.0) / std::log(1.01), 0.015);
    EXPECT_TRUE(fs::exists(dir_ / "out" / ("p000" + std::to_string(i + 1)) / "block3-1.pnt"));
  }
  const std::string csv = ReadText(dir_ / "out" / "summary.csv");
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "point,2:K,status,block,curve,final,maximum,overshoot_percent,settling_time_2,"
            "settling_time_5");
  // One header line and one row for each of the three points, as each point has a single curve.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
  // The p0002 row must begin at the line break that ends the p0001 row, which pins both the row
  // order and the leading fields: value 2, completed, block 3, curve 1.
  EXPECT_EQ(csv.find("\np0002,2,completed,3,1,"), csv.find('\n', csv.find("p0001")));
}

// A time constant swept over two decades: the settling time grows with it, T ln 50 in the
// limit; the backward-difference step h reaches 2 % after ln 50 / ln(1 + h/T) steps, which the
// recorded curve shows within a step.
TEST_F(SweepCommandTest, ALogarithmicSweepSpacesTheTimeConstantsByDecades) {
  SweepOptions o = Options({"2:T=0.1:10:3"}, "log");
  o.logarithmic = true;
  // The slowest link, T = 10, needs about 39 s to settle within 2 %, so the 10 s of Options would
  // end too early.
  o.time = 100;
  const Outcome run = RunCommand([&] { return RunSweep(o); });
  ASSERT_EQ(run.code, kExitOk) << run.out;
  const nlohmann::json summary = Summary("log");
  const double constants[] = {0.1, 1, 10};
  ASSERT_EQ(summary["points"].size(), 3u);
  EXPECT_TRUE(summary["logarithmic"].get<bool>());
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& point = summary["points"][i];
    EXPECT_NEAR(point["values"][0].get<double>(), constants[i], 1e-12);
    const double h = 0.01;
    // For T = 0.1 the step is a tenth of the time constant: ln 50 / ln 1.1 is about 41.05 steps,
    // or 0.41 s. The continuous value T ln 50 = 0.391 s is off by more than the tolerance of 0.015
    // s, hence the discrete formula.
    EXPECT_NEAR(point["curves"][0]["settling2"].get<double>(),
                h * std::log(50.0) / std::log(1 + h / constants[i]), 1.5 * h);
  }
}

TEST_F(SweepCommandTest, OneJobAndTwoJobsWriteTheSameBytes) {
  // Four gains times three time constants make 12 points, enough for two jobs to finish out of
  // order.
  SweepOptions one = Options({"2:K=0.5:2:4", "2:T=0.5:1.5:3"}, "one");
  one.jobs = 1;
  // Copied from `one`, so the two sweeps share the scheme file and differ in the job count and the
  // output folder. Neither of these may show up in the summaries.
  SweepOptions two = one;
  two.jobs = 2;
  two.outDir = (dir_ / "two").string();
  ASSERT_EQ(RunCommand([&] { return RunSweep(one); }).code, kExitOk);
  ASSERT_EQ(RunCommand([&] { return RunSweep(two); }).code, kExitOk);
  for (const char* file :
       {"summary.csv", "summary.json", "p0007/block3-1.pnt", "p0012/block3-1.pnt"}) {
    const std::string a = ReadText(dir_ / "one" / file);
    // Two unreadable files would compare equal as empty strings, so this check has to go with the
    // comparison below.
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, ReadText(dir_ / "two" / file)) << file;
  }
  const nlohmann::json summary = Summary("one");
  // Index 4 is row 4 / 3 = 1 and column 4 % 3 = 1 of the grid: the second gain of 0.5, 1, 1.5, 2
  // and the second time constant of 0.5, 1, 1.5.
  ASSERT_EQ(summary["points"].size(), 12u);
  // The first parameter varies slowest.
  EXPECT_EQ(summary["points"][4]["values"], nlohmann::json({1.0, 1.0}));
}

// Runs made as separate `zarvex simulate` processes from the plan's lines, then merged, give
// the summary of the sweep run in one process byte for byte.
TEST_F(SweepCommandTest, ASplitSweepMergesIntoTheSameSummary) {
  // The program folder goes in front so that the shell finds the built zarvex first. The commands
  // started through std::system inherit this PATH.
  const std::string path = std::string(ZARVEX_PROGRAM_FOLDER) + ":" + std::getenv("PATH");
  ::setenv("PATH", path.c_str(), 1);
  SweepOptions here = Options({"2:K=0.5:2:3", "2:T=0.2:1:2"}, "here");
  here.time = 5;
  ASSERT_EQ(RunCommand([&] { return RunSweep(here); }).code, kExitOk);

  const std::string scheme = here.scheme;
  const std::string split = (dir_ / "split").string();
  // These options repeat those of `here`, including its 5 s and the 0.01 step set by Options. A
  // change on one side must be made on the other, or the summaries differ.
  const std::string common = "zarvex sweep " + scheme +
                             " --vary 2:K=0.5:2:3 --vary 2:T=0.2:1:2 --step 0.01 --time 5 --out " +
                             split;
  const fs::path plan = dir_ / "plan.txt";
  ASSERT_EQ(std::system((common + " --plan > " + plan.string()).c_str()), 0);
  std::ifstream lines(plan);
  int count = 0;
  // Each plan line is a complete shell command for one point. The merge needs the reports of these
  // runs, so it comes after the loop; 3 gains times 2 time constants give the 6 lines.
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
  }
  EXPECT_EQ(count, 6);
  ASSERT_EQ(std::system((common + " --merge > /dev/null").c_str()), 0);
  EXPECT_EQ(ReadText(dir_ / "split" / "summary.csv"), ReadText(dir_ / "here" / "summary.csv"));
  EXPECT_EQ(ReadText(dir_ / "split" / "summary.json"), ReadText(dir_ / "here" / "summary.json"));
  EXPECT_EQ(ReadText(dir_ / "split" / "p0006" / "block3-1.pnt"),
            ReadText(dir_ / "here" / "p0006" / "block3-1.pnt"));
}

// A point whose run fails is kept in the summary as failed; the others are summarised.
TEST_F(SweepCommandTest, AFailedRunIsAPointOfTheSummary) {
  SweepOptions o = Options({"2:k=1:1e16:2"}, "out");
  // Options has just written the aperiodic link to chain.shm, so the amplifier scheme must be
  // written after it to be the one that is run.
  o.scheme = WriteChain(kAmplifier);
  const Outcome run = RunCommand([&] { return RunSweep(o); });
  // A failed point does not fail the sweep: the exit code stays kExitOk and the count in the
  // printed text tells of the failure.
  ASSERT_EQ(run.code, kExitOk) << run.out;
  EXPECT_NE(run.out.find("1 completed, 1 failed"), std::string::npos) << run.out;
  const nlohmann::json summary = Summary("out");
  EXPECT_EQ(summary["points"][0]["status"], "completed");
  EXPECT_EQ(summary["points"][0]["curves"][0]["final"].get<double>(), 1.0);
  EXPECT_EQ(summary["points"][1]["status"], "failed");
  EXPECT_NE(summary["points"][1]["message"].get<std::string>().find("Process is not stable"),
            std::string::npos);
  // Seven empty fields follow the status, so a failed row keeps the ten columns of the header.
  EXPECT_NE(ReadText(dir_ / "out" / "summary.csv").find("\np0002,1e+16,failed,,,,,,,\n"),
            std::string::npos);
}

TEST_F(SweepCommandTest, BadArgumentsAreNamed) {
  struct Case {
    const char* what;
    std::vector<std::string> vary;
    const char* inMessage;
  };
  const Case cases[] = {
      {"no parameter", {}, "give one or two --vary"},
      {"three parameters", {"2:K=1:2:2", "2:T=1:2:2", "2:Nu=0:1:2"}, "give one or two --vary"},
      {"no name", {"2K=1:2:3"}, "missing ':' or '='"},
      {"two values", {"2:K=1:2"}, "three values FROM:TO:COUNT"},
      {"a word for FROM", {"2:K=a:2:3"}, "FROM is not a number"},
      {"a fraction for COUNT", {"2:K=1:2:2.5"}, "COUNT is not a whole number"},
      {"no values", {"2:K=1:2:0"}, "COUNT must be at least 1"},
      {"no such block", {"9:K=1:2:3"}, "the scheme has no block 9"},
      {"no such parameter", {"2:Q=1:2:3"}, "block 2 has no parameter named Q"},
      {"one parameter twice", {"2:K=1:2:3", "2:K=3:4:2"}, "names 2:K twice"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunCommand([&] { return RunSweep(Options(c.vary, "bad")); });
    EXPECT_EQ(run.code, kExitUsage) << c.what;
    EXPECT_NE(run.out.find(c.inMessage), std::string::npos) << c.what << ": " << run.out;
  }
  // The range itself is valid for a linear sweep; it is refused because logarithmic spacing cannot
  // start at 0.
  SweepOptions log = Options({"2:K=0:2:3"}, "bad");
  log.logarithmic = true;
  SweepOptions noJobs = Options({"2:K=1:2:3"}, "bad");
  noJobs.jobs = 0;
  SweepOptions both = Options({"2:K=1:2:3"}, "bad");
  both.plan = both.merge = true;
  SweepOptions missing = Options({"2:K=1:2:3"}, "bad");
  missing.scheme = (dir_ / "none.shm").string();
  const std::pair<SweepOptions, const char*> more[] = {{log, "above 0"},
                                                       {noJobs, "--jobs must be at least 1"},
                                                       {both, "exclude each other"},
                                                       {missing, "none.shm"}};
  for (const auto& [options, inMessage] : more) {
    const Outcome run = RunCommand([&] { return RunSweep(options); });
    EXPECT_EQ(run.code, kExitUsage) << inMessage;
    EXPECT_NE(run.out.find(inMessage), std::string::npos) << run.out;
  }
  // The cases above share this output folder, so its absence shows that the arguments are checked
  // before anything is created.
  EXPECT_FALSE(fs::exists(dir_ / "bad"));
}

// A merge that lacks a report or meets a half-written one says which and leaves the summary
// of an earlier merge as it was.
TEST_F(SweepCommandTest, AnIncompleteMergeKeepsTheGoodSummary) {
  SweepOptions o = Options({"2:K=1:2:2"}, "out");
  ASSERT_EQ(RunCommand([&] { return RunSweep(o); }).code, kExitOk);
  const std::string good = ReadText(dir_ / "out" / "summary.json");
  // Merging again over a finished sweep must reproduce the summary from the reports in the point
  // folders.
  o.merge = true;
  ASSERT_EQ(RunCommand([&] { return RunSweep(o); }).code, kExitOk);
  EXPECT_EQ(ReadText(dir_ / "out" / "summary.json"), good);

  const fs::path report = dir_ / "out" / "p0002" / "point.json";
  const std::string whole = ReadText(report);
  // The temporary stream truncates the report and closes at the end of this statement, so the
  // merge reads exactly the first half.
  std::ofstream(report, std::ios::binary) << whole.substr(0, whole.size() / 2);
  Outcome run = RunCommand([&] { return RunSweep(o); });
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_NE(run.out.find("the report of point p0002 is not a simulation report"), std::string::npos)
      << run.out;
  fs::remove(report);
  run = RunCommand([&] { return RunSweep(o); });
  EXPECT_EQ(run.code, kExitUsage);
  // The message names the missing run by its --set argument: 2:K=2 is the second value of 1:2:2,
  // hence point p0002.
  EXPECT_NE(run.out.find("the run with --set 2:K=2 left no report"), std::string::npos) << run.out;
  EXPECT_EQ(ReadText(dir_ / "out" / "summary.json"), good);
}

}  // namespace
}  // namespace zarvex::cli
