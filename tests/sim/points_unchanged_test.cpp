// The points files a run writes may not change by a single byte when the engine is made faster:
// each case runs a scheme and compares a digest (64-bit FNV-1a) of the bytes of every curve's
// points file, in block order, with the digest the engine gave before that work. The digests
// are recorded results, not worked-out values: the property pinned is "unchanged". The cases
// cover a constant step with and without thinning, a loop with a nonlinear block, a chain of
// links, the variable step at two tolerances, a run stopped halfway, the phase plane, and every
// shipped test scheme at both kinds of step.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config/test_schemes.h"
#include "core/graphs/points_file.h"
#include "core/scheme/scheme_file.h"
#include "tests/sim/run_fixture.h"

namespace zarvex {
namespace {

// Pins the output of whole simulation runs as short text digests. A test draws a scheme on the
// fixture's canvas or reads a shipped one and runs it. PointsDigest then formats every recorded
// curve in memory and folds the bytes into one Digest, whose text is compared with a stored
// string. The digest has to be taken while the session still describes the run that recorded the
// curves, since the step kind in session.run goes into the formatting. Tests that run more than
// once call LeaveRunMode between runs.
constexpr std::uint8_t kSubtractBelow = 18;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kPi = 25;
constexpr std::uint8_t kOscillatory = 26;
constexpr std::uint8_t kHarmonic = 34;
constexpr std::uint8_t kTimeCharacteristic = 62;
constexpr std::uint8_t kPhasePlane = 63;
constexpr std::uint8_t kSaturation = 67;

// Successive Add calls continue the same hash, with no mark between files, so the result depends
// on the order in which curves are added. An empty vector changes neither the hash nor the size.
class Digest {
 public:
  void Add(const std::vector<std::uint8_t>& bytes) {
    for (const std::uint8_t b : bytes) {
      // The xor has to come before the multiplication: that order is what makes this FNV-1a, and
      // swapping the two would change the stored digests. The product wraps modulo 2^64, which is
      // well defined for an unsigned type.
      value_ ^= b;
      value_ *= 0x100000001B3ULL;
    }
    size_ += bytes.size();
  }
  [[nodiscard]] std::string Text() const {
    // The longest text is 20 digits of a 64-bit size, a colon, 16 hex digits and the terminator,
    // 38 characters in all, so 40 is enough. The hash is padded with zeros, as in
    // 174114:0860491c77c0e0f8, which keeps string comparison exact.
    char text[40];
    std::snprintf(text, sizeof text, "%zu:%016llx", size_, static_cast<unsigned long long>(value_));
    return text;
  }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ULL;
  std::size_t size_ = 0;
};

// An empty path means that the build defined no scheme folder; EveryShippedScheme skips itself on
// it.
std::filesystem::path ShippedFolder() {
#ifdef ZARVEX_TEST_SCHEMES_FOLDER
  return ZARVEX_TEST_SCHEMES_FOLDER;
#else
  return {};
#endif
}

class PointsUnchangedTest : public testing::RunFixture {
 protected:
  // The bytes of every points file the session's observers would write now.
  std::string PointsDigest() {
    Digest digest;
    for (const auto& b : session.scheme.Blocks()) {
      // The stored digests were taken with exactly this title, leading space included. A block
      // that recorded no curves adds nothing.
      for (const Curve& curve : b->RecordedCurves())
        digest.Add(FormatPointsFile(curve, " Transient response", session.run.variable));
    }
    return digest.Text();
  }

  // step -> subtractor -> PI -> (saturation) -> oscillatory link, fed back to the minus side,
  // the link's output observed.
  void DrawLoop(bool saturated) {
    using namespace testing::cell;
    draw.Put(1, 4, kStepSource).Put(4, 5, kArrowRight).Put(5, 5, kSubtractBelow);
    draw.Put(6, 5, kArrowRight).Put(7, 4, kPi).Put(10, 5, kArrowRight);
    // The saturation takes columns 11 to 13 and its arrow column 14, so the link and all that
    // follows it move right by 4, from x = 11 to x = 15.
    int x = 11;  // the oscillatory link's left column
    if (saturated) {
      draw.Put(11, 4, kSaturation).Put(14, 5, kArrowRight);
      x = 15;
    }
    draw.Put(x, 4, kOscillatory);
    draw.Put(x + 3, 5, kArrowRight).Put(x + 4, 4, kTimeCharacteristic);
    // The feedback wire leaves under the link's middle column, runs left along row 8 below the
    // blocks and climbs column 5 into the subtractor from below. With the saturation that is down
    // column 16 and left over columns 15 to 6; without it, down column 12 and left over 11 to 6.
    draw.Put(x + 1, 7, kVertical).Put(x + 1, 8, kTopLeft).HLine(6, x, 8);
    draw.Put(5, 8, kTopRight).Put(5, 7, kVertical).Put(5, 6, kArrowUp);
  }
};

TEST_F(PointsUnchangedTest, AStepIntoALagThinnedTo5000Points) {
  Chain(2, {kStepSource, kAperiodic, kTimeCharacteristic});
  // A run that fails or stops early may still hold curves, so the status is asserted first and a
  // digest is compared for a completed run alone. Here 20 / 0.001 gives 20000 steps, 4 to each of
  // the 5000 stored points.
  ASSERT_EQ(Run(0.001L, 20.0L).status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(PointsDigest(), "294038:bc2008188e31e9db");
}

TEST_F(PointsUnchangedTest, ALoopWithASaturation) {
  DrawLoop(true);
  ASSERT_EQ(Run(0.01L, 10.0L).status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(PointsDigest(), "58038:abe089f6b35c8654");
}

TEST_F(PointsUnchangedTest, AChainOfLinksAtAStepThatDoesNotDivideTheTime) {
  Chain(2, {kStepSource, kAperiodic, kAperiodic, kAperiodic, kAperiodic, kTimeCharacteristic});
  // 7.3 / 0.0007 is about 10428.6, so the end time does not fall on a step, and the number of
  // steps is no multiple of the 5000 points either.
  ASSERT_EQ(Run(0.0007L, 7.3L).status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(PointsDigest(), "294038:2a463fce70c3c225");
}

TEST_F(PointsUnchangedTest, TheVariableStepAtTwoTolerances) {
  DrawLoop(false);
  const struct {
    long double eps;
    // Both texts start with 12448 because a variable-step run records 214 output points whatever
    // Eps is. The tolerance shows in the ordinates, and so in the hash alone.
    const char* digest;
  } cases[] = {{1e-2L, "12448:205a4c71a77e34b7"}, {1e-6L, "12448:1a5ac1fcb7391583"}};
  for (const auto& c : cases) {
    ASSERT_EQ(Run(0.1L, 20.0L, true, c.eps).status, RunOutcome::Status::kCompleted);
    EXPECT_EQ(PointsDigest(), c.digest) << "Eps " << static_cast<double>(c.eps);
    LeaveRunMode(session);
  }
}

TEST_F(PointsUnchangedTest, AChainAtTheVariableStep) {
  Chain(2, {kStepSource, kAperiodic, kAperiodic, kAperiodic, kTimeCharacteristic});
  ASSERT_EQ(Run(0.05L, 10.0L, true, 1e-4L).status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(PointsDigest(), "12448:9ac8fa13c2112070");
}

TEST_F(PointsUnchangedTest, ARunStoppedHalfwayKeepsWhatItComputed) {
  // The window is looked at on step 0 and on step 777, where Esc is waiting: the run stops in
  // the middle of a thinned entry (777 of 20000 steps, entry 194 of steps 776..779).
  Chain(2, {kStepSource, kAperiodic, kTimeCharacteristic});
  ASSERT_TRUE(EnterRunMode(session));
  session.settings.step = 0.001L;
  session.settings.time = 20.0L;
  // The look at step 0 takes this key. Without it that look would find Esc and the run would end
  // at its start instead of at step 777.
  ui.QueueKey('a');
  ui.QueueKey(key::kEscape);
  RunPacing pacing;
  // With a zero interval every clock reading is due for a look, so the stopping place depends on
  // the count of 777 steps and not on the speed of the machine.
  pacing.interval = std::chrono::steady_clock::duration::zero();
  pacing.constantStepsPerClockReading = 777;
  ASSERT_EQ(RunCommand(session, false, pacing).status, RunOutcome::Status::kStopped);
  EXPECT_EQ(PointsDigest(), "11346:fb5c614fc033fa8e");
}

TEST_F(PointsUnchangedTest, ThePhasePlaneAtBothSteps) {
  Chain(2, {kHarmonic, kOscillatory, kPhasePlane});
  // 30 / 0.002 gives 15000 steps, yet the byte total equals that of the 20000-step lag above,
  // since thinning bounds the number of stored points.
  ASSERT_EQ(Run(0.002L, 30.0L).status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(PointsDigest(), "294038:7d5a43cdccf7ffe1") << "constant step";
  LeaveRunMode(session);
  ASSERT_EQ(Run(0.05L, 30.0L, true, 1e-3L).status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(PointsDigest(), "34836:84a62a8ce0edf303") << "variable step";
}

// For a run that does not complete, the field holds the run's message in place of a digest, so the
// failure itself is pinned.
struct Shipped {
  const char* file;
  const char* constant;  // digest at the constant step 0.01 to t = 10
  const char* variable;  // the same with the variable step, Eps 0.01
};

// The number before the colon totals all curves of a scheme: 116076 is twice the 58038 bytes that
// the single curve of ALoopWithASaturation gives for the same step and time. Equal texts in both
// columns require the variable-step request to yield the very bytes of the constant step.
const Shipped kShipped[] = {
    {"aperiodic.sht", "116076:fb5fb7a926aebdcc", "24896:75a16f2edd931d9c"},
    {"der_real.sht", "116076:a4e8374d7f4c5954", "24896:fa7c690705bd724d"},
    {"el_1_1_3(1_4_1,1_4_2).sht", "174114:0860491c77c0e0f8", "174114:0860491c77c0e0f8"},
    {"el_1_2_1(1_2_3,1_3_2).sht", "174114:c6b60e088aa06f60", "174114:c6b60e088aa06f60"},
    {"el_1_2_2.sht", "116076:0641200a5cd9cadb", "24896:49e757a670b99509"},
    {"el_1_3_1.sht", "116076:374a8f91db3adc3d", "24896:017bc1bf701e1bb7"},
    {"amplific.sht", "116076:d74b0277bbb8c91c", "116076:d74b0277bbb8c91c"},
    {"Nelin.sht", "290190:0a31b8d1bc74a34d", "290190:0a31b8d1bc74a34d"},
    {"ImpZp.sht", "232152:1674b75f5d3789ca", "232152:1674b75f5d3789ca"},
    {"Signum.sht", "174114:963e395ac4843e1f", "174114:963e395ac4843e1f"},
    {"Luft.sht", "116076:0ed755e9aef96b61", "116076:0ed755e9aef96b61"},
    {"optim.sht", "174114:54b195820c5d4f8b", "37344:d7adde5afd6e0563"},
    {"acp.sht", "174114:b8a29eec7e49d0a7", "174114:b8a29eec7e49d0a7"},
    {"Integ10.sht", "174114:7543fe61af7437c3", "174114:7543fe61af7437c3"},
    {"Selector.sht", "174114:31a3ae4d9ab52189", "174114:31a3ae4d9ab52189"},
    {"Rele1.sht", "116076:76ff2efdfd479e89", "116076:76ff2efdfd479e89"},
    {"OgrRzn.sht", "174114:8076142dbaef5ed0", "174114:8076142dbaef5ed0"},
    {"Rl_Gs.sht", "116076:23c1a99e42809eb5", "116076:23c1a99e42809eb5"},
    {"Rele3.sht", "116076:659c24749c72a48b", "116076:659c24749c72a48b"},
    {"stepennaia.sht", "116076:6debbe54e9387944", "116076:6debbe54e9387944"},
    {"cuantovateli.sht", "116076:6ebd75856cc44479", "116076:6ebd75856cc44479"},
    {"el_4_3_3(4_4_1).sht", "174114:c286a20a24518bf7", "174114:c286a20a24518bf7"},
    {"Parab3.sht", "174114:f0e44bb84827e496", "Неверные входные параметры "},
    {"comutator.sht", "116076:7a571d907ffd7c18", "24896:b62fba0889a236d5"},
    {"ASME2.sht", "174114:f7e5ae05dfcbf1d9", "174114:f7e5ae05dfcbf1d9"},
    {"Compar.sht", "232152:86e924c84eefbb42", "232152:86e924c84eefbb42"},
    {"SnCn.sht", "174114:2f25920d69fa73e0", "Неверные входные параметры "},
    {"Tg.sht", "174114:8dc41fbd111c317f", "174114:8dc41fbd111c317f"},
    {"Lexp.sht", "174114:642188994a8d7d09", "174114:642188994a8d7d09"},
    {"Ynorx.sht", "290190:a0da9ca6efb90f43", "290190:a0da9ca6efb90f43"},
    {"YandX.sht", "232152:1c26bad0eeb54a4b", "232152:1c26bad0eeb54a4b"},
    {"Yorx.sht", "232152:ec69eb1fc9d0d651", "232152:ec69eb1fc9d0d651"},
    {"ine.sht", "232152:83bd96e1fd9aed6b", "232152:83bd96e1fd9aed6b"},
    {"Xor.sht", "174114:b59a756ab6f0df13", "174114:b59a756ab6f0df13"},
    {"MxMn.sht", "174114:27b8738d7dc7936d", "174114:27b8738d7dc7936d"},
    {"Comutator1.sht", "174114:4cd3afa737aba24f", "174114:4cd3afa737aba24f"},
    {"Comutator2.sht", "174114:e0c063ba6d3a1d66", "174114:e0c063ba6d3a1d66"},
    {"RS_trig.sht", "174114:3fd32a84417c61b1", "174114:3fd32a84417c61b1"},
    {"T_trigTest.sht", "116076:52491c6e2456bd55", "116076:52491c6e2456bd55"},
    {"D_trigTest.sht", "174114:91641040f523b81b", "174114:91641040f523b81b"},
    {"RCStr.sht", "232152:cc7b93a0d917d400", "232152:cc7b93a0d917d400"},
    {"D_TTrig.sht", "174114:d1a397d06e90adb9", "174114:d1a397d06e90adb9"},
};

TEST_F(PointsUnchangedTest, EveryShippedScheme) {
  if (ShippedFolder().empty()) GTEST_SKIP() << "the test schemes are not built without Qt";
  std::vector<std::string> files;
  // Several type codes may name the same scheme, so a file is kept once, at its first code. Names
  // without .sht are passed over. The counter is an int because an 8-bit one could never exceed
  // 255 and end the loop.
  for (int type = 0; type <= 255; ++type) {
    const std::string file(TestSchemeFile(type));
    if (file.find(".sht") != std::string::npos &&
        std::find(files.begin(), files.end(), file) == files.end())
      files.push_back(file);
  }
  for (const std::string& file : files) {
    std::string digests[2];
    for (const bool variable : {false, true}) {
      // The scheme is read afresh for each kind of step, so nothing the constant-step run left in
      // the blocks reaches the variable-step one.
      session.scheme.ClearScheme();
      ReadScheme(session.scheme, ShippedFolder() / file);
      const RunOutcome outcome = Run(0.01L, 10.0L, variable);
      // The digest is taken before LeaveRunMode. Index 0 is the constant step and index 1 the
      // variable one, matching the order of the table's columns.
      digests[variable ? 1 : 0] =
          outcome.status == RunOutcome::Status::kCompleted ? PointsDigest() : outcome.message;
      LeaveRunMode(session);
      // Sets edit mode for the next read, whatever mode the run left behind.
      session.scheme.mode = SchemeMode::kEdit;
    }
    const Shipped* expected = nullptr;
    for (const Shipped& s : kShipped) {
      if (file == s.file) expected = &s;
    }
    if (expected == nullptr) {
      // A scheme with no row fails the test, and the message is a finished table row holding both
      // results, in the layout of kShipped. The continue keeps the null pointer from being
      // dereferenced below.
      ADD_FAILURE() << "    {\"" << file << "\", \"" << digests[0] << "\", \"" << digests[1]
                    << "\"},";
      continue;
    }
    EXPECT_EQ(digests[0], expected->constant) << file << " at the constant step";
    EXPECT_EQ(digests[1], expected->variable) << file << " at the variable step";
  }
}

}  // namespace
}  // namespace zarvex
