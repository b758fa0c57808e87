#include "cli/tf_command.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    draw.Aperiodic(7, 4, 1.0L, 1.0L);
    return Write(scheme);
  }

  struct Outcome {
    int code;
    std::string out;
    std::string message;
  };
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
  testing::AnalysisSchemes(relay).Chain({kind::kIdealRelay});
  const std::string relayScheme = Write(relay, "relay.shm");
  Scheme none;
  none.PutCell(1, 4, kind::kStep);
  const std::string noAnalysis = Write(none, "none.shm");
  Scheme broken;
  testing::AnalysisSchemes(broken).Chain({kind::kAperiodic});
  broken.PutCell(20, 20, kind::kStep);
  broken.PutCell(23, 21, testing::cell::kArrowRight);  // into nothing
  const std::string brokenScheme = Write(broken, "broken.shm");
  const std::string loop = WriteLoop();
  struct Case {
    const char* what;
    std::string scheme;
    std::optional<int> block;
    std::optional<int> entry;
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
  o.input.block = 3;
  r = Run(o);
  ASSERT_EQ(r.code, kExitOk) << r.message;
  EXPECT_EQ(nlohmann::json::parse(r.out)["den"], (std::vector<double>{1}));
}

}  // namespace
}  // namespace zarvex::cli
