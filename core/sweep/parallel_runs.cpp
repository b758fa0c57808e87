/*
 * Spreads indexed tasks over threads that draw from one shared counter, so a thread that finishes
 * early takes more of them. A failure is kept under a mutex and thrown again on the calling
 * thread.
 */
#include "core/sweep/parallel_runs.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zarvex {

unsigned DefaultJobCount() {
  // hardware_concurrency gives 0 when the number is not known.
  return std::max(1U, std::thread::hardware_concurrency());
}

void RunInParallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& task,
                   const std::atomic<bool>* cancel) {
  std::atomic<std::size_t> next{0};
  std::mutex failureMutex;
  std::size_t failedIndex = count;
  std::exception_ptr failure;
  const auto work = [&] {
    for (;;) {
      if (cancel != nullptr && cancel->load()) return;
      const std::size_t index = next.fetch_add(1);
      if (index >= count) return;
      try {
        task(index);
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        if (index < failedIndex) {
          failedIndex = index;
          failure = std::current_exception();
        }
      }
    }
  };
  // With a count of 0 or 1 no thread is started, and the caller's thread does the work.
  const std::size_t threads = std::min<std::size_t>(std::max(1U, jobs), count);
  if (threads <= 1) {
    work();
  } else {
    // The threads join when the pool is destroyed at the end of this branch, so failure is read
    // after the last of them has ended.
    std::vector<std::jthread> pool;
    pool.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
      pool.emplace_back(work);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zarvex
