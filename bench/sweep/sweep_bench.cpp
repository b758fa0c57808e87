#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "cli/simulate_command.h"
#include "cli/sweep_command.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "core/sweep/parallel_runs.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kArrowRight = 1;
constexpr std::uint8_t kArrowUp = 3;
constexpr std::uint8_t kHorizontal = 5;
constexpr std::uint8_t kVertical = 6;
constexpr std::uint8_t kTopLeft = 7;
constexpr std::uint8_t kTopRight = 8;
constexpr std::uint8_t kJunctionLeftRightBottom = 13;
constexpr std::uint8_t kSubtractBelow = 18;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kPi = 25;
constexpr std::uint8_t kOscillatory = 26;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kTimeCharacteristic = 62;
constexpr std::uint8_t kSaturation = 67;

constexpr int kSide = 20;  // values a parameter: 400 runs
constexpr double kStepSize = 0.002;
constexpr double kTime = 10;

// Ten blocks: step -> subtractor -> PI -> saturation -> three aperiodic links -> amplifier ->
// oscillatory link -> time-characteristic block, the link's output fed back to the subtractor.
struct Loop {
  fs::path folder;
  std::string scheme;
  std::string amplifier;  // N:k
  std::string regulator;  // N:T
};

// The runs write their curves into the temporary folder on the disk (argument 0), where every
// file is flushed to the disk as it is written, or into memory (/dev/shm, argument 1), where
// only the computing and writing are left to spread over the cores.
Loop WriteLoop(const benchmark::State& state) {
  Loop loop;
  const fs::path base = state.range(0) == 1 && fs::is_directory("/dev/shm")
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
  loop.folder = base / ("zarvex-sweep-bench-" + std::to_string(::getpid()));
  fs::create_directories(loop.folder);
  Scheme s;
  s.PutCell(1, 4, kStep);
  s.PutCell(4, 5, kArrowRight);
  s.PutCell(5, 5, kSubtractBelow);
  s.PutCell(6, 5, kArrowRight);
  const std::uint8_t chain[] = {kPi,        kSaturation, kAperiodic,  kAperiodic,
                                kAperiodic, kAmplifier,  kOscillatory};
  int x = 7;
  for (const std::uint8_t code : chain) {
    s.PutCell(x, 4, code);
    x += 3;
    if (code != kOscillatory) s.PutCell(x++, 5, kArrowRight);
  }
  s.PutCell(x, 5, kHorizontal);
  s.PutCell(x + 1, 5, kJunctionLeftRightBottom);
  s.PutCell(x + 2, 5, kArrowRight);
  s.PutCell(x + 3, 4, kTimeCharacteristic);
  s.PutCell(x + 1, 6, kVertical);
  s.PutCell(x + 1, 7, kVertical);
  s.PutCell(x + 1, 8, kTopLeft);
  for (int h = 6; h <= x; ++h)
    s.PutCell(h, 8, kHorizontal);
  s.PutCell(5, 8, kTopRight);
  s.PutCell(5, 7, kVertical);
  s.PutCell(5, 6, kArrowUp);
  loop.amplifier = std::to_string(s.BlockWithAnchor(27, 4)->number) + ":k";
  loop.regulator = std::to_string(s.BlockWithAnchor(7, 4)->number) + ":T";
  loop.scheme = (loop.folder / "loop.shm").string();
  WriteScheme(s, loop.scheme);
  return loop;
}

SimulateOptions SingleRun(const Loop& loop, const fs::path& out) {
  SimulateOptions o;
  o.scheme = loop.scheme;
  o.step = kStepSize;
  o.time = kTime;
  o.assignments = {loop.amplifier + "=1", loop.regulator + "=2"};
  o.outDir = out.string();
  o.json = true;
  return o;
}

// The processor time of the whole process, every thread, in seconds.
double ProcessorSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct SingleRunTimes {
  double wall = 0;
  double processor = 0;
};

// One point of the grid as `zarvex simulate` makes it, curves and report written: the median
// wall time of seven runs and their mean processor time.
SingleRunTimes TimeSingleRun(const Loop& loop) {
  const SimulateOptions o = SingleRun(loop, loop.folder / "single");
  std::vector<double> times;
  const double processorStart = ProcessorSeconds();
  for (int i = 0; i < 7; ++i) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Simulate(o).json.size());
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  const double processor = (ProcessorSeconds() - processorStart) / 7;
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], processor};
}

void BM_SingleRun(benchmark::State& state) {
  const Loop loop = WriteLoop(state);
  const SimulateOptions o = SingleRun(loop, loop.folder / "single");
  for (auto _ : state)
    benchmark::DoNotOptimize(Simulate(o).json.size());
  fs::remove_all(loop.folder);
}
BENCHMARK(BM_SingleRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sweep of 400 runs on every core against the time 400 single runs would take spread
// evenly over the cores: "ratio" is the first over the second (1 is a perfect spread). A busy
// machine gives the process less than its cores (other sessions' work shares them), so
// "cpu_ratio" also compares the processor time of the sweep with 400 single runs': the work the
// spreading adds, whatever the load.
void BM_Sweep400(benchmark::State& state) {
  const Loop loop = WriteLoop(state);
  const unsigned cores = DefaultJobCount();
  const SingleRunTimes single = TimeSingleRun(loop);
  SweepOptions o;
  o.scheme = loop.scheme;
  o.vary = {loop.amplifier + "=0.2:2:" + std::to_string(kSide),
            loop.regulator + "=0.5:5:" + std::to_string(kSide)};
  o.step = kStepSize;
  o.time = kTime;
  o.outDir = (loop.folder / "sweep").string();
  double total = 0;
  double processor = 0;
  for (auto _ : state) {
    std::cout.setstate(std::ios::failbit);  // the sweep's own lines
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorSeconds();
    RunSweep(o);
    processor += ProcessorSeconds() - processorStart;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout.clear();
    state.PauseTiming();
    fs::remove_all(o.outDir);
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  const double sweep = total / iterations;
  const double ideal = single.wall * kSide * kSide / cores;
  state.counters["cores"] = cores;
  state.counters["single_ms"] = single.wall * 1e3;
  state.counters["ideal_ms"] = ideal * 1e3;
  state.counters["ratio"] = sweep / ideal;
  state.counters["cpu_ratio"] = processor / iterations / (single.processor * kSide * kSide);
  fs::remove_all(loop.folder);
}
BENCHMARK(BM_Sweep400)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace zarvex::cli
