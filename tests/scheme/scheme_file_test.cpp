/*
 * Checks that schemes survive the trip through their binary format and that bad input is refused
 * without damage. Tests build a Scheme with PutCell, turn it into bytes with EncodeScheme or
 * WriteScheme, and read it back into another Scheme with DecodeScheme or ReadScheme. Comparing the
 * bytes of both saves catches losses that checks of single fields would miss. Block files for a
 * marked area and the descriptions file beside a scheme are covered too. Files go into a folder
 * that the fixture makes before each test and deletes after it.
 */
#include "core/scheme/scheme_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/blocks/arbitrary_signal_block.h"
#include "core/blocks/payload.h"
#include "core/scheme/file_io.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kAperiodic = 22;  // saves K, T, Nu
constexpr std::uint8_t kAmplifier = 30;  // saves k

// The folder name joins the process id and the test name, so tests run in parallel processes do
// not share files. Leftovers under the same name are deleted first.
class SchemeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zarvex-scheme-file-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Path(const std::string& name) const { return dir_ / name; }

  fs::path dir_;
};

// A scheme with every kind, each with its parameters moved off their defaults.
void FillWithEveryKind(Scheme& s) {
  int k = 0;
  for (int code = kFirstKindCode; code <= kLastKindCode; ++code, ++k) {
    // Codes up to 21 take every second column of row 2. The others get room for 3 by 3 cells and
    // step by 4, since PutCell would remove a block that the new one touches. With 22 to a row the
    // last anchor is at 2 + 4 * 21 = 86, and its square ends at 88, inside the grid.
    const int x = code <= 21 ? 2 + 2 * (k % 40) : 2 + 4 * ((k - 5) % 22);
    const int y = code <= 21 ? 2 : 6 + 4 * ((k - 5) / 22);
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on with a partly
    // filled scheme.
    ASSERT_TRUE(s.PutCell(x, y, static_cast<std::uint8_t>(code))) << code;
    Block& b = *s.BlockWithAnchor(x, y);
    if (b.Kind().payload != PayloadKind::kValues) continue;  // their own tests cover them
    for (std::size_t i = 0; i < b.ParameterCount(); ++i) {
      // Differs between the parameters of a block, so swapped values show: code 30 gets 7.5, 8.5
      // and so on, all exact in binary.
      b.Parameter(i).value = 0.25L * static_cast<long double>(code) + static_cast<long double>(i);
    }
  }
}

TEST_F(SchemeFileTest, SmallSchemesHaveTheirExactBytes) {
  Scheme empty;
  EXPECT_EQ(EncodeScheme(empty), (Bytes{0, 0, 42}));

  Scheme arrow;
  arrow.PutCell(5, 7, 1);
  EXPECT_EQ(EncodeScheme(arrow), (Bytes{5, 7, 1, 0, 0, 42}));

  Scheme amplifier;
  amplifier.PutCell(10, 10, kAmplifier);
  amplifier.trailerText = "ok";
  // One record for the anchor only, the terminator, k = 1, the trailer "ok", its length, the mark.
  EXPECT_EQ(EncodeScheme(amplifier),
            (Bytes{10, 10, kAmplifier, 0, 0x81, 0, 0, 0, 0, 0, 'o', 'k', 2, 42}));
}

TEST_F(SchemeFileTest, EveryKindSurvivesSaveReloadAndSaveByteForByte) {
  Scheme s;
  FillWithEveryKind(s);
  s.trailerText = "Схема проверки";
  s.descriptions[3] = "регулятор";
  s.descriptions[255] = "last";
  const fs::path path = Path("all.shm");
  WriteScheme(s, path);

  Scheme loaded;
  ReadScheme(loaded, path);
  EXPECT_EQ(loaded.BlockCount(), s.BlockCount());
  EXPECT_EQ(loaded.trailerText, s.trailerText);
  EXPECT_EQ(loaded.descriptions[3], "регулятор");
  EXPECT_EQ(loaded.descriptions[255], "last");
  EXPECT_EQ(EncodeScheme(loaded), EncodeScheme(s));
  const fs::path again = Path("again.shm");
  WriteScheme(loaded, again);
  EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(path));
  EXPECT_EQ(ReadFileBytes(DescriptionsPath(again)), ReadFileBytes(DescriptionsPath(path)));

  // Values a kind does not save come back with their defaults.
  for (const auto& block : loaded.Blocks()) {
    const KindInfo& kind = block->Kind();
    for (std::size_t i = 0; i < block->ParameterCount(); ++i) {
      const bool isSaved = std::find(kind.saved.begin(), kind.saved.end(), i) != kind.saved.end();
      const Block& original = *s.BlockWithAnchor(block->column, block->row);
      if (kind.payload != PayloadKind::kValues) continue;
      if (isSaved) {
        EXPECT_EQ(block->Parameter(i).value.Value(), original.Parameter(i).value.Value())
            << int(kind.code) << " #" << i;
      } else {
        // The default is passed through Real6 as well, so both sides carry the same rounding and
        // can be compared for equality.
        EXPECT_EQ(static_cast<long double>(block->Parameter(i).value),
                  static_cast<long double>(Real6(kind.parameters[i].defaultValue)))
            << int(kind.code) << " #" << i;
      }
    }
  }
}

// A signal block's payload puts its count after its coefficients, so a reader can mistake a
// coefficient for the count. Only the blocks after tell which reading was meant: a save must
// read back whatever the signals hold. The first case came from the fuzzer: signal 1 with
// a0 = 1 reads as a0 = 1, a1 = 0, n = 1 until signal 2 (1, -1) has no count left after it.
TEST_F(SchemeFileTest, SignalBlocksReadBackWhereTheirCoefficientsLookLikeCounts) {
  constexpr std::uint8_t kSignal = 118;
  struct Case {
    std::vector<std::vector<long double>> signals;  // each block's a0 .. an
    bool amplifierAfter;
  };
  const Case cases[] = {
      {{{1}, {1, -1}}, false},
      {{{2}, {1, 1}, {0, 2, 2}}, false},
      {{{1}, {1, -1}}, true},
      {{{0, 1}, {3}, {1, 0, 7}}, true},
  };
  for (const Case& c : cases) {
    Scheme s;
    // Anchors go to columns 4, 8, 12 and so on, one empty column apart, so no placement removes
    // the block before it.
    int x = 4;
    for (const std::vector<long double>& a : c.signals) {
      ASSERT_TRUE(s.PutCell(x, 4, kSignal));
      Block& block = *s.BlockWithAnchor(x, 4);
      auto& signal = dynamic_cast<ArbitrarySignalBlock&>(block);
      signal.SetOrder(static_cast<int>(a.size()) - 1);
      for (std::size_t i = 0; i < a.size(); ++i)
        signal.SetCoefficient(static_cast<int>(i), a[i]);
      x += 4;
    }
    if (c.amplifierAfter) {
      ASSERT_TRUE(s.PutCell(x, 4, kAmplifier));
      // k = 1 is a small whole number too, so the value following the last signal could also pass
      // for a count.
      s.BlockWithAnchor(x, 4)->Parameter(0).value = 1.0L;
    }
    const Bytes saved = EncodeScheme(s);
    Scheme loaded;
    ASSERT_NO_THROW(DecodeScheme(saved, loaded)) << c.signals.size() << " signals";
    for (std::size_t k = 0; k < c.signals.size(); ++k) {
      const auto& signal =
          dynamic_cast<const ArbitrarySignalBlock&>(*loaded.BlockWithAnchor(4 + 4 * int(k), 4));
      std::vector<long double> read;
      for (const Real6 a : signal.Coefficients())
        read.push_back(static_cast<long double>(a));
      EXPECT_EQ(read, c.signals[k]) << "signal " << k + 1;
    }
    EXPECT_EQ(EncodeScheme(loaded), saved);
  }
}

TEST_F(SchemeFileTest, DescriptionsFileFollowsTheDescriptions) {
  Scheme s;
  s.PutCell(10, 10, kAmplifier);
  s.descriptions[1] = "усилитель";
  const fs::path path = Path("d.shm");
  WriteScheme(s, path);
  const Bytes sdf = ReadFileBytes(DescriptionsPath(path));
  // 255 lines ending in CR LF: the first holds the Windows-1251 text, the rest are empty.
  EXPECT_EQ(sdf.size(), 9 + 255 * 2);
  // Each of the nine letters takes one byte here where UTF-8 would need two, so the line end at
  // index 9 also confirms the conversion.
  EXPECT_EQ(sdf[0], 0xF3);  // "у"
  EXPECT_EQ(sdf[9], '\r');

  s.descriptions[1].clear();
  WriteScheme(s, path);
  // With every description empty, saving removes the old file; otherwise the next load would bring
  // back the deleted text.
  EXPECT_FALSE(fs::exists(DescriptionsPath(path)));
}

TEST_F(SchemeFileTest, AFileCutAfterTheRecordsLoadsDefaults) {
  Scheme s;
  s.PutCell(10, 10, kAperiodic);
  s.BlockWithAnchor(10, 10)->Parameter(0).value = 5.0L;
  Bytes bytes = EncodeScheme(s);
  bytes.resize(4);  // the record and the terminator
  Scheme loaded;
  DecodeScheme(bytes, loaded);
  ASSERT_EQ(loaded.BlockCount(), 1);
  // The saved 5 was cut off with the payload, so K falls back to its default of 1. A payload
  // missing as a whole is accepted; one that ends inside a value is an error, as "payload cut
  // short" below shows.
  EXPECT_EQ(loaded.BlockWithAnchor(10, 10)->Parameter(0).value.Value(), 1.0);
  EXPECT_TRUE(loaded.trailerText.empty());
}

TEST_F(SchemeFileTest, DamagedFilesAreReportedAndLeaveTheSchemeAsItWas) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // A large block anchored at column 89 would reach 91, past the last column, 90. The amplifier at
  // (4, 4) covers 4 to 6 both ways, so (5, 5) and (6, 6) fall on it, while (7, 4) only touches its
  // edge. PutCell would clear the older block; a file with such records is refused instead. The
  // short payload has 3 of the 6 bytes of k.
  const Case cases[] = {
      {"record outside the grid", {95, 3, 1, 0, 0, 42}},
      {"large block past the edge", {89, 3, kAmplifier, 0, 0, 42}},
      {"payload cut short", {10, 10, kAmplifier, 0, 0x81, 0, 0}},
      {"line over a block", {4, 4, kAmplifier, 5, 5, 1, 0, 0, 42}},
      {"block over a block", {4, 4, kAmplifier, 6, 6, kAperiodic, 0, 0, 42}},
      {"blocks side by side", {4, 4, kAmplifier, 7, 4, kAmplifier, 0, 0, 42}},
  };
  const fs::path path = Path("bad.shm");
  for (const auto& c : cases) {
    Scheme s;
    s.PutCell(5, 7, 1);
    s.trailerText = "kept";
    WriteFileAtomically(path, c.bytes);
    try {
      ReadScheme(s, path);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const SchemeFileError& e) {
      EXPECT_EQ(e.File(), path.string()) << c.what;
    }
    // The arrow and the trailer set before the failed read must still be there, so a partly
    // decoded file may not reach the caller's scheme.
    EXPECT_EQ(s.CellCode(5, 7), 1) << c.what;
    EXPECT_EQ(s.trailerText, "kept") << c.what;
  }
  Scheme s;
  EXPECT_THROW(ReadScheme(s, Path("missing.shm")), SchemeFileError);
}

TEST_F(SchemeFileTest, RandomAndTruncatedInputNeverCrashTheReader) {
  Scheme s;
  FillWithEveryKind(s);
  s.trailerText = "tail";
  const Bytes good = EncodeScheme(s);
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> byte(0, 255);
  int decoded = 0;
  // Damaged bytes may either decode or raise SchemeFileError; an exception of another type escapes
  // and fails the test. The block positions are checked in both cases.
  const auto attempt = [&decoded](const Bytes& bytes) {
    Scheme into;
    try {
      DecodeScheme(bytes, into);
      ++decoded;
    } catch (const SchemeFileError&) {
    }
    for (const auto& b : into.Blocks()) {
      EXPECT_TRUE(Scheme::InGrid(b->column, b->row));
    }
  };
  for (std::size_t cut = 0; cut <= good.size(); cut += 7)
    attempt(Bytes(good.begin(), good.begin() + cut));
  for (int round = 0; round < 300; ++round) {
    Bytes noise(static_cast<std::size_t>(byte(rng)) * 8);
    for (auto& b : noise)
      b = static_cast<std::uint8_t>(byte(rng));
    attempt(noise);
    Bytes flipped = good;
    for (int k = 0; k < 4; ++k) {
      flipped[static_cast<std::size_t>(rng() % flipped.size())] =
          static_cast<std::uint8_t>(byte(rng));
    }
    attempt(flipped);
  }
  Bytes oversized = good;
  oversized.insert(oversized.end() - 2, 100000, 7);
  attempt(oversized);
  EXPECT_GT(decoded, 0);
}

TEST_F(SchemeFileTest, BlockFilesCopyTheMarkedAreaRelativeToItsCorner) {
  Scheme source;
  source.PutCell(3, 4, 5);
  source.PutCell(4, 4, kAmplifier);
  source.BlockWithAnchor(4, 4)->Parameter(0).value = 7.0L;
  const CellArea area{3, 4, 6, 6};  // 4 by 3 cells
  const Bytes file = EncodeBlockFile(source, area);
  // 12 cells of 3 bytes, the terminator and the 6 bytes of k make 43. Empty cells get records too,
  // unlike in a scheme file. Rows run inside columns and positions count from 1 at the corner, so
  // (4, 4), the fourth record, becomes (2, 1).
  ASSERT_EQ(file.size(), 4u * 3u * 3u + 1u + 6u);
  EXPECT_EQ((Bytes(file.begin(), file.begin() + 6)), (Bytes{1, 1, 5, 1, 2, 0}));
  EXPECT_EQ((Bytes(file.begin() + 9, file.begin() + 12)), (Bytes{2, 1, kAmplifier}));
  EXPECT_EQ((Bytes(file.begin() + 12, file.begin() + 15)), (Bytes{2, 2, 0}));  // not an anchor

  Scheme target;
  target.PutCell(40, 40, 6);
  target.PutCell(21, 31, 6);  // inside the pasted area: replaced
  target.marked = {1, 1, 4, 3};
  // Position (2, 1) in the file lands on (21, 30), and the amplifier's square then covers (21, 30)
  // to (23, 32). The k = 7 of the source is not taken over.
  PasteBlockFile(target, file, 20, 30);
  EXPECT_EQ(target.CellCode(20, 30), 5);
  EXPECT_EQ(target.CellCode(21, 31), kAmplifier);
  EXPECT_EQ(target.CellCode(23, 32), kAmplifier);
  EXPECT_EQ(target.CellCode(40, 40), 6);
  ASSERT_EQ(target.BlockCount(), 1);
  EXPECT_EQ(target.BlockWithAnchor(21, 30)->Parameter(0).value.Value(), 1.0);  // defaults
  EXPECT_EQ(target.marked, (CellArea{20, 30, 23, 32}));
}

TEST_F(SchemeFileTest, AFailedSaveLeavesNothingHalfWritten) {
  Scheme s;
  s.PutCell(5, 7, 1);
  // A folder stands where the file should go: the final rename fails.
  const fs::path blocked = Path("blocked.shm");
  fs::create_directory(blocked);
  EXPECT_THROW(WriteScheme(s, blocked), SchemeFileError);
  EXPECT_TRUE(fs::is_directory(blocked));

  const fs::path good = Path("good.shm");
  WriteScheme(s, good);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir_))
    files += entry.is_regular_file() ? 1 : 0;
  // The descriptions are empty, so good.shm is the only regular file expected. A temporary from
  // the failed save would be counted too, while the folder blocked.shm is not.
  EXPECT_EQ(files, 1);  // no temporary left beside it
  EXPECT_EQ(ReadFileBytes(good), (Bytes{5, 7, 1, 0, 0, 42}));
}

}  // namespace
}  // namespace zarvex
