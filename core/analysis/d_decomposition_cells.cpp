#include "core/analysis/d_decomposition_cells.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "core/analysis/routh.h"

namespace zarvex {
namespace {

// Cells handed out at a time: enough to keep the counter quiet, few enough that the threads end
// together.
constexpr std::size_t kCellsPerTurn = 16;
// How often the caller's thread reports progress (and hears Esc) while the workers compute.
constexpr std::chrono::milliseconds kReportEvery{30};

}  // namespace

int DDecompositionCells::OwnCount(const CharacteristicAt& characteristic, std::size_t cell) const {
  const std::optional<Polynom> q = characteristic(xs_[cell % xs_.size()], ys_[cell / xs_.size()]);
  return q ? RouthRightRootCount(RouthFirstColumn(*q)) : kNoPolynomial;
}

void CarryCountsForward(std::vector<int>& counts) {
  int previous = -1;
  for (int& count : counts) {
    if (count == kNoPolynomial) {
      count = previous;
    } else {
      previous = count;
    }
  }
}

bool ShareOutCells(const DDecompositionCells& cells, std::span<const CharacteristicAt> workers,
                   std::size_t first, const std::function<bool(int done, int total)>& cellDone,
                   std::vector<int>& counts) {
  const std::size_t total = cells.Count();
  std::atomic<std::size_t> next{first};
  std::atomic<int> done{static_cast<int>(first)};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t running = workers.size();
  std::size_t failedCell = total;
  std::exception_ptr failure;

  // A turn once begun is finished, so that every cell below a failed one is computed and the
  // failure reported is the one computing in order would meet first.
  const auto work = [&](const CharacteristicAt& characteristic) {
    while (!stop.load()) {
      const std::size_t begin = next.fetch_add(kCellsPerTurn);
      if (begin >= total) break;
      const std::size_t end = std::min(begin + kCellsPerTurn, total);
      for (std::size_t cell = begin; cell < end; ++cell) {
        try {
          counts[cell] = cells.OwnCount(characteristic, cell);
        } catch (...) {
          const std::lock_guard lock(mutex);
          if (cell < failedCell) {
            failedCell = cell;
            failure = std::current_exception();
          }
          stop = true;
          break;
        }
        done.fetch_add(1, std::memory_order_relaxed);
      }
    }
    const std::lock_guard lock(mutex);
    --running;
    finished.notify_all();
  };

  bool stopped = false;
  {
    std::vector<std::jthread> threads;
    threads.reserve(workers.size());
    for (const CharacteristicAt& worker : workers)
      threads.emplace_back(work, std::cref(worker));
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, kReportEvery, [&] { return running == 0; })) {
      lock.unlock();
      const bool goOn = !cellDone || cellDone(done.load(), static_cast<int>(total));
      lock.lock();
      if (!goOn) {
        stopped = true;
        stop = true;
      }
    }
  }
  if (failure) std::rethrow_exception(failure);
  if (stopped) return false;
  return !cellDone || cellDone(static_cast<int>(total), static_cast<int>(total));
}

}  // namespace zarvex
