// Whole processes as a user starts them, timed by the clock from the moment they are started:
// `zarvex simulate` of M1 (a step into K/(Ts+1), 1e6 steps) with its points file, and zarvexfw
// from its start to the first paint of its window (on the offscreen platform, so that the
// figure does not depend on a display).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/simulation_schemes.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX names it only

namespace zarvex::bench {
namespace {

namespace fs = std::filesystem;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// A folder of its own under the system's temporary folder, removed with it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "zarvex-process-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

struct Finished {
  bool exitedCleanly = false;
  std::string output;  // standard output; standard error goes to /dev/null
};

// Starts the program with the arguments, the environment with `extra` added, and waits for it.
std::optional<Finished> RunProgram(const std::string& program, const std::vector<std::string>& args,
                                   const std::vector<std::string>& extra) {
  std::vector<std::string> environment(extra);
  for (char** e = environ; *e != nullptr; ++e)
    environment.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStore{program};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStore)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  Finished finished;
  if (spawned == 0) {
    std::array<char, 4096> buffer{};
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0)
      finished.output.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return std::nullopt;
  finished.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return finished;
}

void BM_SimulateM1Process(benchmark::State& state) {
  const TempFolder folder;
  const fs::path scheme = folder.Path() / "m1.sht";
  {
    Scheme m1;
    DrawObservedChain(m1, 1);
    const std::vector<std::uint8_t> bytes = EncodeScheme(m1);
    std::ofstream out(scheme, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  const std::vector<std::string> args{
      "simulate", scheme.string(), "--step", "0.001",
      "--time",   "1000",          "--out",  folder.Path().string()};
  for (auto _ : state) {
    const long long start = MonotonicNanoseconds();
    const std::optional<Finished> run = RunProgram(ZARVEX_CLI_PATH, args, {});
    const long long end = MonotonicNanoseconds();
    if (!run || !run->exitedCleanly) {
      state.SkipWithError("zarvex simulate failed");
      return;
    }
    state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
  }
}
BENCHMARK(BM_SimulateM1Process)->Unit(benchmark::kMillisecond)->UseManualTime();

#ifdef ZARVEXFW_PATH
void BM_ZarvexfwFirstPaint(benchmark::State& state) {
  const TempFolder home;
  const std::vector<std::string> environment{
      "QT_QPA_PLATFORM=offscreen", std::string("ZARVEX_FIRST_PAINT_PROBE=1"),
      "HOME=" + home.Path().string(), "XDG_CONFIG_HOME=" + (home.Path() / ".config").string()};
  for (auto _ : state) {
    const long long start = MonotonicNanoseconds();
    const std::optional<Finished> run = RunProgram(ZARVEXFW_PATH, {}, environment);
    long long painted = 0;
    if (!run || !run->exitedCleanly ||
        std::sscanf(run->output.c_str(), "first paint %lld", &painted) != 1) {
      state.SkipWithError("zarvexfw did not report its first paint");
      return;
    }
    state.SetIterationTime(static_cast<double>(painted - start) * 1e-9);
  }
}
BENCHMARK(BM_ZarvexfwFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
#endif

}  // namespace
}  // namespace zarvex::bench
