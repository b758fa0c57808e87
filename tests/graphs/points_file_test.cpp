/*
 * Pins down the text format in which a curve's points are stored, the rules of its reader, and the
 * file functions built on both. A byte string written by hand serves as the reference: the
 * formatter must yield it exactly and the parser must take it back, so a matching change to both
 * sides still fails here. Parsing reports damage and a missing signature as different outcomes,
 * while too many points or failing file access throw. The tests on disk work in a directory made
 * and removed around each one.
 */
#include "core/graphs/points_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/blocks/payload.h"
#include "core/scheme/file_io.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using Outcome = PointsReadResult::Outcome;

// Goes by the length of the view, not by a terminator, so the zero byte inside kTwoPoints and
// whatever follows it survive.
std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The two-point curve (0, -2), (1.5, 0.001) of a transient process, written out by hand from
// the layout.
constexpr std::string_view kTwoPoints =
    "Points of  Transient process \r\n"
    "Created by programm ZARVEX\r\n"
    "\r\n"
    "Number of points = 2\r\n"
    "Step is constant\r\n"
    "\0\r\n"
    "             X                   Y\r\n"
    "1.    0.00000000000000E+0000   -2.00000000000000E+0000\r\n"
    "2.    1.50000000000000E+0000    1.00000000000000E-0003\r\n"
    "\r\n"sv;

Curve TwoPoints() {
  return Curve{"TWO", {0.0, 1.5}, {-2.0, 0.001}};
}

// The title brings its own blanks: "Points of " and " Transient process " join into two blanks in
// the middle and one before the line end. The last argument, false, selects "Step is constant".
TEST(PointsFileTest, LayoutOfATwoPointCurve) {
  EXPECT_EQ(FormatPointsFile(TwoPoints(), " Transient process ", false), Bytes(kTwoPoints));
}

TEST(PointsFileTest, StepLineAndTitleInTheSchemeCodePage) {
  const std::vector<std::uint8_t> bytes = FormatPointsFile(Curve{}, " Фаза", true);
  const std::string text(bytes.begin(), bytes.end());
  // "Ф" is 0xD4 and "а" 0xE0 in Windows-1251.
  EXPECT_EQ(text.substr(0, 17), "Points of  \xD4\xE0\xE7\xE0\r\n");
  EXPECT_NE(text.find("\r\nNumber of points = 0\r\nStep is variable\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("             X                   Y\r\n\r\n"));
}

TEST(PointsFileTest, ReadsTheHandWrittenFile) {
  const PointsReadResult result = ParsePointsFile(Bytes(kTwoPoints), "TWO");
  ASSERT_EQ(result.outcome, Outcome::kLoaded);
  EXPECT_EQ(result.curve.name, "TWO");
  EXPECT_EQ(result.curve.x, (std::vector<double>{0.0, 1.5}));
  // 0.001 has no exact binary form and the reader returns it as rounded by Real6, so the expected
  // value goes the same way. 0, 1.5 and -2 are exact.
  EXPECT_EQ(result.curve.y, (std::vector<double>{-2.0, Real6(0.001L).Value()}));
}

TEST(PointsFileTest, RoundTripForManyCounts) {
  for (const std::size_t count : {1U, 9U, 10U, 100U}) {
    Curve curve;
    for (std::size_t k = 0; k < count; ++k) {
      // Negative X and Y, small and large magnitudes, values already in the stored format.
      curve.x.push_back(Real6(-0.37L * static_cast<long double>(k) - 1e-7L).Value());
      // The sign alternates and the size falls with k: -1.2345e12 at k = 0, +6.1725e11 at k = 1.
      // Rounding through Real6 beforehand is what allows the exact comparison after the round
      // trip.
      curve.y.push_back(Real6((k % 2 == 0 ? -1 : 1) * 1.2345e12L / (k + 1)).Value());
    }
    const PointsReadResult back = ParsePointsFile(FormatPointsFile(curve, " Graphics", false), "R");
    ASSERT_EQ(back.outcome, Outcome::kLoaded) << count;
    EXPECT_EQ(back.curve.x, curve.x) << count;
    EXPECT_EQ(back.curve.y, curve.y) << count;
  }
}

TEST(PointsFileTest, LargestCountReadsBack) {
  Curve curve;
  curve.x.assign(kMaxPointsInFile, 1.0);
  curve.y.assign(kMaxPointsInFile, -1.0);
  const std::vector<std::uint8_t> bytes = FormatPointsFile(curve, " Graphics", false);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("\r\nNumber of points = 65535\r\n"), std::string::npos);
  const PointsReadResult back = ParsePointsFile(bytes, "BIG");
  ASSERT_EQ(back.outcome, Outcome::kLoaded);
  EXPECT_EQ(back.curve.Size(), 65535U);

  curve.x.push_back(1.0);
  curve.y.push_back(1.0);
  EXPECT_THROW(FormatPointsFile(curve, " Graphics", false), std::invalid_argument);
}

// The second line must equal the signature in full: a small c, a trailing blank or the signature
// standing on the first line each fail. This outcome carries no message, unlike a read error.
TEST(PointsFileTest, SignatureIsDemandedExactly) {
  const std::string_view cases[] = {
      "",
      "Points of  Graphics\r\n",
      "Points of  Graphics\r\ncreated by programm ZARVEX\r\n\r\nNumber of points = 0\r\n",
      "Points of  Graphics\r\nCreated by programm ZARVEX \r\n\r\nNumber of points = 0\r\n",
      "Created by programm ZARVEX\r\n",
  };
  for (const std::string_view text : cases) {
    const PointsReadResult result = ParsePointsFile(Bytes(text), "X");
    EXPECT_EQ(result.outcome, Outcome::kNoSignature) << text;
    EXPECT_TRUE(result.curve.name.empty());
    EXPECT_TRUE(result.message.empty());
  }
}

TEST(PointsFileTest, DamagedFilesGiveTheReadError) {
  const std::string head = "Points of  Graphics\r\nCreated by programm ZARVEX\r\n\r\n";
  const std::string tail = "Step is constant\r\n"s + '\0' + "\r\n             X      Y\r\n";
  const std::string point = "1.    1.00000000000000E+0000    2.00000000000000E+0000\r\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"ends before the count", head},
      {"count line cut short", head + "Number of points =\r\n"},
      {"count not a number", head + "Number of points = abc\r\n" + tail},
      {"count followed by junk", head + "Number of points = 2x\r\n" + tail + point + point},
      {"negative count", head + "Number of points = -3\r\n" + tail},
      {"count beyond 65535", head + "Number of points = 99999\r\n" + tail},
      {"fewer points than counted", head + "Number of points = 2\r\n" + tail + point},
      {"points missing entirely", head + "Number of points = 1\r\n"},
      {"point without its dot", head + "Number of points = 1\r\n" + tail + "1   0.5   0.5\r\n"},
      {"point without a number", head + "Number of points = 1\r\n" + tail + "1.   0.5\r\n"},
      {"point not a number", head + "Number of points = 1\r\n" + tail + "1.   abc   def\r\n"},
      {"value beyond the stored range",
       head + "Number of points = 1\r\n" + tail + "1.   1.0E+0050   0\r\n"},
  };
  for (const auto& c : cases) {
    const PointsReadResult result = ParsePointsFile(Bytes(c.text), "X");
    EXPECT_EQ(result.outcome, Outcome::kReadError) << c.what;
    EXPECT_EQ(result.message, "File read error") << c.what;
    EXPECT_FALSE(result.detail.empty()) << c.what;
    // No partial curve escapes: with two points counted and one present, the point that could be
    // read is dropped too.
    EXPECT_EQ(result.curve.Size(), 0U) << c.what;
  }
}

TEST(PointsFileTest, ToleratesWhatTheReaderSkips) {
  // Bare line feeds, foreign first and third lines and three blank lines after the count are
  // accepted. Points go by their order, not by their numbers, so "7." is simply the second point,
  // and words after Y are ignored.
  const std::string text =
      "anything\nCreated by programm ZARVEX\nx\nNumber of points = 2\n\n\n\n"
      "1. -1.5E+0000 2\n"
      "7.  3   -4.25    trailing words\n";
  const PointsReadResult result = ParsePointsFile(Bytes(text), "LF");
  ASSERT_EQ(result.outcome, Outcome::kLoaded);
  EXPECT_EQ(result.curve.x, (std::vector<double>{-1.5, 3}));
  EXPECT_EQ(result.curve.y, (std::vector<double>{2, -4.25}));
}

TEST(PointsFileTest, ArbitraryBytesNeverCrash) {
  std::vector<std::uint8_t> bytes(Bytes(kTwoPoints));
  // Cut the file at every length, and damage every byte in turn.
  for (std::size_t n = 0; n <= bytes.size(); ++n) {
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    const PointsReadResult result = ParsePointsFile(cut, "X");
    if (result.outcome == Outcome::kLoaded) {
      EXPECT_EQ(result.curve.Size(), 2U);
    }
  }
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    std::vector<std::uint8_t> damaged = bytes;
    // The mask is not zero, so the byte always changes, and on ASCII it sets the top bit: the
    // count digit 2 (0x32) becomes 0x97 and cannot turn into another digit. A file that still
    // loads must therefore have two points.
    damaged[k] = static_cast<std::uint8_t>(damaged[k] ^ 0xA5U);
    const PointsReadResult result = ParsePointsFile(damaged, "X");
    if (result.outcome == Outcome::kLoaded) {
      EXPECT_EQ(result.curve.Size(), 2U);
    }
  }
}

class PointsFileOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zarvex-points-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a directory under the same process id; the
    // tests must start empty, since one of them counts the entries.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(PointsFileOnDiskTest, WrittenFileReadsBackNamedAfterTheFile) {
  WritePointsFile(dir_ / "data.pnt", TwoPoints(), " Transient process ", false);
  EXPECT_EQ(ReadFileBytes(dir_ / "data.pnt"), Bytes(kTwoPoints));
  const PointsReadResult result = ReadPointsFile(dir_ / "data.pnt");
  ASSERT_EQ(result.outcome, Outcome::kLoaded);
  // The name comes from the path, without extension and in capitals, not from the curve TWO that
  // was written.
  EXPECT_EQ(result.curve.name, "DATA");
  EXPECT_EQ(result.curve.x, TwoPoints().x);
}

TEST_F(PointsFileOnDiskTest, OnlyPntNamesAreRead) {
  WritePointsFile(dir_ / "Step-1.PnT", TwoPoints(), " Graphics", true);
  EXPECT_EQ(ReadPointsFile(dir_ / "Step-1.PnT").curve.name, "STEP-1");
  // Each file holds valid content, so the refusal can only come from its name: the last extension
  // must be .pnt, in capitals or not, and a bare "pnt" has none.
  for (const char* name : {"curve.txt", "curve.pnt.bak", "pnt", "curve.pn"}) {
    WritePointsFile(dir_ / name, TwoPoints(), " Graphics", true);
    const PointsReadResult result = ReadPointsFile(dir_ / name);
    EXPECT_EQ(result.outcome, Outcome::kNotPointsName) << name;
    EXPECT_EQ(result.curve.Size(), 0U) << name;
  }
}

TEST_F(PointsFileOnDiskTest, UnreadableFileIsAFileErrorNamingIt) {
  try {
    ReadPointsFile(dir_ / "missing.pnt");
    ADD_FAILURE() << "no error";
  } catch (const SchemeFileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.pnt"), std::string::npos);
  }
}

TEST_F(PointsFileOnDiskTest, FailedWriteLeavesTheOldFile) {
  WritePointsFile(dir_ / "keep.pnt", TwoPoints(), " Graphics", false);
  Curve tooLong;
  tooLong.x.assign(kMaxPointsInFile + 1, 0.0);
  tooLong.y.assign(kMaxPointsInFile + 1, 0.0);
  EXPECT_THROW(WritePointsFile(dir_ / "keep.pnt", tooLong, " Graphics", false),
               std::invalid_argument);
  EXPECT_EQ(ReadPointsFile(dir_ / "keep.pnt").curve.Size(), 2U);
  EXPECT_THROW(WritePointsFile(dir_ / "no" / "such" / "dir.pnt", TwoPoints(), " Graphics", false),
               SchemeFileError);
  // keep.pnt is the single entry: neither failed write left a partial file or a new directory
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zarvex
