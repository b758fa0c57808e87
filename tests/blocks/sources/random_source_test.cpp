#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/blocks/sources/program_random.h"
#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

// The first draws of 0..65534 from seed 0, worked out by hand from
// seed := seed * 134775813 + 1 (mod 2^32), draw := seed * 65535 div 2^32.
const std::vector<long double> kFirstDraws = {0, 2056, 56428, 13276, 17885, 44016, 20885, 10603};

TEST(RandomSourceTest, DrawsTheProgramSequenceScaledByR) {
  BlockHarness h;
  Block& block = h.Make(35, 0);
  block.Parameter(0).value = 0.5L;
  SeedRandom(h.session, 0);
  h.Prepare(0.1L, 8);
  const std::vector<long double> y = h.Run(0, 8);
  for (std::size_t i = 0; i < kFirstDraws.size(); ++i)
    EXPECT_EQ(y[i], 0.5L * kFirstDraws[i]) << "step " << i;
}

TEST(RandomSourceTest, AnotherRunContinuesTheSequence) {
  BlockHarness h;
  Block& block = h.Make(35, 0);
  block.Parameter(0).value = 1.0L;
  SeedRandom(h.session, 0);
  h.Prepare(0.1L, 4);
  std::vector<long double> y = h.Run(0, 4);
  h.Prepare(0.1L, 4);
  const std::vector<long double> second = h.Run(0, 4);
  y.insert(y.end(), second.begin(), second.end());
  EXPECT_EQ(y, kFirstDraws);
}

TEST(RandomSourceTest, DefaultScaleStaysInTheUnitInterval) {
  BlockHarness h;
  h.Make(35, 0);
  h.Prepare(0.01L, 5000);
  long double sum = 0.0L;
  for (const long double v : h.Run(0, 5000)) {
    ASSERT_GE(v, 0.0L);
    ASSERT_LT(v, 1.0L);
    sum += v;
  }
  EXPECT_NEAR(sum / 5000.0L, 0.5L, 0.03L);
}

TEST(RandomBinaryGeneratorTest, HoldsEachBitForTThenDrawsAgain) {
  BlockHarness h;
  Block& block = h.Make(97, 0);
  block.Parameter(0).value = 1.0L;
  h.Prepare(0.25L, 400);
  const long double first = block.output;
  EXPECT_TRUE(first == 0.0L || first == 1.0L);
  const std::vector<long double> y = h.Run(0, 400);
  std::set<long double> seen;
  long double previous = first;
  for (std::size_t i = 0; i < y.size(); ++i) {
    ASSERT_TRUE(y[i] == 0.0L || y[i] == 1.0L) << "step " << i;
    // The timer reaches T = 1 after four steps of 0.25, at steps 3, 7, 11, ...
    if (i % 4 != 3) {
      ASSERT_EQ(y[i], previous) << "step " << i;
    }
    seen.insert(y[i]);
    previous = y[i];
  }
  EXPECT_EQ(seen.size(), 2U);
}

TEST(RandomBinaryGeneratorTest, PrepareReseedsFromTheClock) {
  BlockHarness h;
  h.Make(97, 0);
  SeedRandom(h.session, 12345);
  h.Prepare(0.25L, 4);
  // Unseeded, the next draw would leave 12345 * 134775813 + 1; a reseed leaves something else
  // (the clock would have to hit one value in 2^32).
  const std::uint32_t unseeded = 12345U * 134775813U + 1U;
  EXPECT_NE(RandomSeed(h.session), unseeded);
}

}  // namespace
}  // namespace zarvex
