/*
 * Derives transfer functions from small schemes with the tf command and compares the numerator and
 * denominator with loops closed by hand. The fixture writes the scheme, and its Run turns the
 * command's result or its CliError into one Outcome with separate fields for printed output and
 * message. The tests cover the choice of analysis block and entry, parameter overrides, refusals,
 * and the export as a script. Reports list coefficients from the lowest power up, while the Octave
 * script lists them from the highest down. The last test runs that script in Octave if it is
 * installed.
 */
#include "cli/tf_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "core/scheme/scheme_file.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/cli/scheme_folder_test.h"

namespace zarvex::cli {
namespace {

namespace kind = testing::kind;

class TfCommandTest : public testing_support::SchemeFolderTest {
 protected:
  // step (1) -> minus summer (2) -> 1/(s + 1) (3) -> analysis (4), the link fed back to the
  // minus side.
  std::string WriteLoop() {
    Scheme scheme;
    testing::AnalysisSchemes draw(scheme);
    draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic);
    // Gives the link that Loop placed K = 1 and T = 1, so closing the loop turns 1/(s + 1) into
    // 1/(s + 2).
    draw.Aperiodic(7, 4, 1.0L, 1.0L);
    return Write(scheme);
  }

  // Keeps the text of a thrown CliError apart from standard output, so a test can require that a
  // refused command printed nothing.
  struct Outcome {
    int code;
    std::string out;
    std::string message;
  };
  // RunTf reports a failure by throwing CliError, which is turned here into the exit code it
  // carries. The capture is ended after the try block, on the normal path and after a CliError
  // alike, because GoogleTest allows one capture of standard output at a time.
  Outcome Run(const TfOptions& options) {
    ::testing::internal::CaptureStdout();
    Outcome o{kExitOk, {}, {}};
    try {
      o.code = RunTf(options);
    } catch (const CliError& e) {
      o.code = e.ExitCode();
      o.message = e.what();
    }
    o.out = ::testing::internal::GetCapturedStdout();
    return o;
  }
};

TEST_F(TfCommandTest, TheLoopGivesOneOverSPlusTwoLowestPowerFirst) {
  TfOptions o;
  o.input.scheme = WriteLoop();
  o.json = true;
  const Outcome r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  const nlohmann::json report = nlohmann::json::parse(r.out);
  // The comparison is exact, which works because the coefficients are small whole numbers.
  EXPECT_EQ(report["num"], (std::vector<double>{1}));
  EXPECT_EQ(report["den"], (std::vector<double>{2, 1}));
  o.json = false;
  const Outcome text = Run(o);
  EXPECT_NE(text.out.find("num: 1\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("den: 2 1\n"), std::string::npos) << text.out;
}

TEST_F(TfCommandTest, SetAndEntryChangeWhatIsDerived) {
  TfOptions o;
  o.input.scheme = WriteLoop();
  o.input.assignments = {"3:K=3"};  // 3/(s + 1) closed: 3/(s + 4)
  o.json = true;
  Outcome r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  EXPECT_EQ(nlohmann::json::parse(r.out)["den"], (std::vector<double>{4, 1}));
  EXPECT_EQ(nlohmann::json::parse(r.out)["num"], (std::vector<double>{3}));
  // From the summer's output on, only the link is left: 3/(s + 1).
  o.input.entry = 2;
  // The override K = 3 is still in force. Without the feedback the denominator is 1 + s again,
  // where the closed loop had 4 + s.
  r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  EXPECT_EQ(nlohmann::json::parse(r.out)["den"], (std::vector<double>{1, 1}));
  // Entry 0: the loaded block's own function, 1/1.
  o.input.entry = 0;
  r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  EXPECT_EQ(nlohmann::json::parse(r.out)["den"], (std::vector<double>{1}));
}

TEST_F(TfCommandTest, FailuresGiveTheirMessageAndExitCode) {
  Scheme relay;
  // The relay is block 2, between the step and the analysis block, and the message has to name it
  // by that number.
  testing::AnalysisSchemes(relay).Chain({kind::kIdealRelay});
  const std::string relayScheme = Write(relay, "relay.shm");
  Scheme none;
  // A lone step: the file loads, but there is no block to derive a function for.
  none.PutCell(1, 4, kind::kStep);
  const std::string noAnalysis = Write(none, "none.shm");
  Scheme broken;
  testing::AnalysisSchemes(broken).Chain({kind::kAperiodic});
  // The aperiodic chain is complete by itself. The second step with its dangling arrow lies apart
  // from it, so this case shows that a break elsewhere on the sheet also stops the command, with
  // the cell's column and row in the message.
  broken.PutCell(20, 20, kind::kStep);
  broken.PutCell(23, 21, testing::cell::kArrowRight);  // into nothing
  const std::string brokenScheme = Write(broken, "broken.shm");
  const std::string loop = WriteLoop();
  struct Case {
    const char* what;
    std::string scheme;
    std::optional<int> block;
    std::optional<int> entry;
    // Faults in the scheme's content give kExitRunFailure; an option naming a block or entry that
    // cannot be used, or a file that is not there, gives kExitUsage. Entry 4 is within range but
    // has no path to the analysis block, so it belongs to the first group, while 256 belongs to
    // the second.
    int code;
    std::string inMessage;
  };
  const Case cases[] = {
      {"nonlinear block on the way",
       relayScheme,
       {},
       {},
       kExitRunFailure,
       "Nedopustimyi block : 2"},
      {"no analysis block", noAnalysis, {}, {}, kExitRunFailure, "no analysis block"},
      {"broken connection", brokenScheme, {}, {}, kExitRunFailure, "(23, 21)"},
      {"input not leading there", loop, {}, 4, kExitRunFailure, "does not lead"},
      {"--block not an analysis block", loop, 3, {}, kExitUsage, "--block 3"},
      {"--block beyond the list", loop, 9, {}, kExitUsage, "--block 9"},
      {"--entry out of range", loop, {}, 256, kExitUsage, "--entry"},
      {"missing file", (dir_ / "missing.shm").string(), {}, {}, kExitUsage, "missing.shm"},
  };
  for (const Case& c : cases) {
    TfOptions o;
    o.input.scheme = c.scheme;
    o.input.block = c.block;
    o.input.entry = c.entry;
    const Outcome r = Run(o);
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_NE(r.message.find(c.inMessage), std::string::npos) << c.what << ": " << r.message;
  }
}

TEST_F(TfCommandTest, TheLastAnalysisBlockIsTheDefault) {
  // Two analysis blocks, numbered by column: block 3 fed straight from the step, block 4 on the
  // link's output.
  Scheme scheme;
  testing::AnalysisSchemes draw(scheme);
  draw.Chain({kind::kAperiodic});
  // Branches off the step's output in column 2, runs down to row 10 and turns right into the
  // second analysis block. That block's top row is 9, so the arrow in row 10 meets it one row
  // lower. Its column 5 puts it before the chain's own analysis block in the numbering.
  draw.Put(2, 7, testing::cell::kVertical).Put(2, 8, testing::cell::kVertical);
  draw.Put(2, 9, testing::cell::kVertical).Put(2, 10, testing::cell::kTopRight);
  draw.Put(3, 10, testing::cell::kHorizontal).Put(4, 10, testing::cell::kArrowRight);
  draw.Put(5, 9, kind::kAnalysis);
  TfOptions o;
  o.input.scheme = Write(scheme);
  o.json = true;
  Outcome r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  EXPECT_EQ(nlohmann::json::parse(r.out)["den"], (std::vector<double>{1, 1}));
  // Block 3 sees the step directly, so its function is 1/1. Without this option the last analysis
  // block, number 4, was taken and gave 1/(s + 1).
  o.input.block = 3;
  r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  EXPECT_EQ(nlohmann::json::parse(r.out)["den"], (std::vector<double>{1}));
}

TEST_F(TfCommandTest, FormatWritesTheLoopAsAScript) {
  TfOptions o;
  o.input.scheme = WriteLoop();
  o.format = "octave";
  Outcome r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  // Octave wants the highest power first, so the denominator 2 + s is written as [1 2], the
  // reverse of the report's order.
  EXPECT_NE(r.out.find("num = [1];\nden = [1 2];\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("t = (0:0.01:10)';"), std::string::npos) << r.out;
  // Searching backwards from position 0 can match only at the start, so this tests that the script
  // opens with this comment line. The line names the scheme file without its folder.
  EXPECT_EQ(r.out.rfind("% W(s) of analysis block 4 of scheme.shm", 0), 0u) << r.out;

  struct Case {
    const char* format;
    bool json;
    double time;
    double step;
  };
  // In order: an unknown format, a script together with JSON, a zero step, a run shorter than one
  // step, and an endless and an undefined duration. NaN needs its own case because ordered
  // comparisons with it are false, so a plain range check can let it through.
  const Case bad[] = {{"matlab", false, 10, 0.01},
                      {"octave", true, 10, 0.01},
                      {"python", false, 10, 0},
                      {"python", false, 0.001, 0.01},
                      {"scilab", false, std::numeric_limits<double>::infinity(), 0.01},
                      {"scilab", false, std::numeric_limits<double>::quiet_NaN(), 0.01}};
  for (const Case& c : bad) {
    // The four fields are set again on each pass, so nothing carries over from the case before.
    o.format = c.format;
    o.json = c.json;
    o.time = c.time;
    o.step = c.step;
    r = Run(o);
    EXPECT_EQ(r.code, kExitUsage) << c.format << " " << c.time << " " << c.step;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

// Where Octave with its control package is installed, the script runs there and gives the loop's
// step response 1/(s + 2): y(t) = (1 - exp(-2 t)) / 2.
TEST_F(TfCommandTest, TheOctaveScriptGivesTheLoopsStepResponse) {
  // The command fails both when Octave is absent and when the package does not load, and either
  // way the test is skipped.
  if (std::system("octave-cli --eval \"pkg load control\" >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "octave-cli with the control package is not installed";
  TfOptions o;
  o.input.scheme = WriteLoop();
  o.format = "octave";
  const Outcome r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  const std::filesystem::path script = dir_ / "loop.m";
  const std::filesystem::path values = dir_ / "values.txt";
  {
    // The stream lives in its own block so that the script is flushed and closed before Octave
    // reads it. Octave counts from 1, so with a step of 0.01 the time 0.5 is sample 51, 1 is 101
    // and 3 is 301.
    std::ofstream out(script);
    // The plot is not wanted here; the values at t = 0.5, 1 and 3 are.
    out << r.out.substr(0, r.out.find("plot(")) << "fid = fopen('" << values.string()
        << "', 'w'); fprintf(fid, '%.12f\\n', y([51 101 301])); fclose(fid);\n";
  }
  ASSERT_EQ(std::system(("octave-cli --no-gui -q " + script.string() + " >/dev/null 2>&1").c_str()),
            0);
  std::ifstream in(values);
  for (double t : {0.5, 1.0, 3.0}) {
    double y = 0;
    // Values come back one per line in the order of the times above. At t = 0.5 the expected value
    // is (1 - e^-1) / 2, about 0.316.
    ASSERT_TRUE(in >> y) << "t = " << t;
    EXPECT_NEAR(y, (1 - std::exp(-2 * t)) / 2, 1e-6) << "t = " << t;
  }
}

}  // namespace
}  // namespace zarvex::cli
