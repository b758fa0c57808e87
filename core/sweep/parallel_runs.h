#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace zarvex {

// The number of runs to make at once when the user names none: one per core the machine has.
unsigned DefaultJobCount();

// Calls task(i) once for every i below `count` on up to `jobs` threads of its own, handing out
// the indexes in increasing order. Each task must keep to its own data, so that what it computes
// does not depend on how many run beside it. Once `cancel` is set no further index is handed
// out. When tasks throw, the others still end and the exception of the lowest index is thrown
// again, so the failure reported does not depend on `jobs` either.
void RunInParallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& task,
                   const std::atomic<bool>* cancel = nullptr);

}  // namespace zarvex
