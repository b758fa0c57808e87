/*
 * Checks the loop that spreads numbered runs over several threads: each index runs once, a failure
 * does not keep the others from running, and a cancel flag stops the handing out of further
 * indexes.
 */
#include "core/sweep/parallel_runs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zarvex {
namespace {

TEST(ParallelRunsTest, EveryIndexRunsOnceWhateverTheJobs) {
  for (const unsigned jobs : {1U, 2U, 3U, 64U}) {
    // Atomic because the runs may count from several threads at once.
    std::vector<std::atomic<int>> runs(100);
    RunInParallel(runs.size(), jobs, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i)
      EXPECT_EQ(runs[i].load(), 1) << "jobs " << jobs << " index " << i;
  }
  RunInParallel(0, 4, [](std::size_t) { FAIL() << "no index to run"; });
}

TEST(ParallelRunsTest, TheLowestFailingIndexIsReported) {
  for (const unsigned jobs : {1U, 4U}) {
    std::atomic<int> ran{0};
    try {
      RunInParallel(40, jobs, [&](std::size_t i) {
        ++ran;
        // Indexes 7, 17, 27 and 37 throw; 7 must be reported even if another thread throws first.
        if (i % 10 == 7) throw std::runtime_error("index " + std::to_string(i));
      });
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "index 7") << "jobs " << jobs;
    }
    EXPECT_EQ(ran.load(), 40) << "the other runs still end";
  }
}

TEST(ParallelRunsTest, CancelStopsHandingOutIndexes) {
  std::atomic<bool> cancel{false};
  std::atomic<int> ran{0};
  RunInParallel(
      1000, 1,
      [&](std::size_t i) {
        ++ran;
        if (i == 4) cancel = true;
      },
      &cancel);
  // With one job the indexes go in order, so 0 to 4 have run when the flag is looked at again.
  EXPECT_EQ(ran.load(), 5);
}

}  // namespace
}  // namespace zarvex
