/*
 * Runs a scheme over a grid of one or two varied parameters and sums up the results. ReadGrid
 * checks the axes against the scheme, and PointOptions then turns each grid point into the options
 * of one simulate run with a folder of its own. From there the command prints the runs as shell
 * lines, reads reports that earlier runs left, or makes the runs itself in parallel. The last two
 * ways both end in one list of reports in grid order, from which the summary files are written.
 */
#include "cli/sweep_command.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/cli_error.h"
#include "cli/scheme_loading.h"
#include "cli/simulate_command.h"
#include "cli/sweep_summary.h"
#include "core/blocks/payload.h"
#include "core/scheme/file_io.h"
#include "core/sweep/parallel_runs.h"
#include "core/sweep/parameter_assignment.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;

// Shared by PlanLine, RunPoint and ReadReport: a merge finds its reports because both ways of
// running a point store them under this name.
constexpr const char* kReportName = "point.json";

// The axes read from the options, each naming a parameter the scheme has, and their grid.
SweepGridPlan ReadGrid(const SweepOptions& options) {
  if (options.vary.empty() || options.vary.size() > 2) {
    throw CliError(kExitUsage, "give one or two --vary N:NAME=FROM:TO:COUNT");
  }
  SweepGridPlan grid;
  grid.logarithmic = options.logarithmic;
  for (const std::string& text : options.vary)
    grid.axes.push_back(ParseSweepAxis(text, options.logarithmic));
  // The parsed number and name are compared, not the option texts, so the same parameter with two
  // different ranges is refused too.
  if (grid.axes.size() == 2 && grid.axes[0].block == grid.axes[1].block &&
      grid.axes[0].name == grid.axes[1].name) {
    throw CliError(kExitUsage, "--vary names " + std::to_string(grid.axes[0].block) + ":" +
                                   grid.axes[0].name + " twice");
  }
  // This session serves to check the axes; each run loads the scheme again in a session of its
  // own.
  ScriptedUi ui;
  Session session(ui);
  LoadScheme(session, options.scheme);
  std::vector<std::vector<double>> values;
  for (const SweepAxis& axis : grid.axes) {
    const Block* block = session.scheme.BlockByNumber(axis.block);
    const auto bad = [&axis](const std::string& why) {
      return CliError(kExitUsage, "bad --vary " + axis.text + ": " + why);
    };
    if (block == nullptr) throw bad("the scheme has no block " + std::to_string(axis.block));
    if (ParameterRowNumber(*block, axis.name) == 0) {
      throw bad("block " + std::to_string(axis.block) + " has no parameter named " + axis.name);
    }
    values.push_back(SweepValues(axis.range, options.logarithmic));
  }
  // The size is worked out from the axis lengths, so a grid that is too large is refused before
  // its points are built: 20 values by 30 values make 600 points.
  const std::size_t total =
      values.size() == 1 ? values[0].size() : values[0].size() * values[1].size();
  if (total > kMaxSweepGridPoints) {
    throw CliError(kExitUsage, "the grid has " + std::to_string(total) + " points, more than " +
                                   std::to_string(kMaxSweepGridPoints));
  }
  grid.points = SweepGrid(values);
  return grid;
}

// A word for a POSIX shell: left as it is when it holds only harmless characters.
std::string ShellWord(const std::string& text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./:=+-,@%") == std::string::npos;
  if (plain) return text;
  // Nothing is special to the shell inside single quotes except the quote itself, so each one
  // closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
  // text becomes '', which keeps its place as an argument.
  std::string quoted = "'";
  for (const char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The folder name depends on the point's index and the size of the grid, so a merge must be given
// the same axes, in the same order, as the plan or the runs it collects.
SimulateOptions PointOptions(const SweepOptions& options, const SweepGridPlan& grid,
                             std::size_t index) {
  SimulateOptions o;
  o.scheme = options.scheme;
  o.step = options.step;
  o.time = options.time;
  o.eps = options.eps;
  o.variable = options.variable;
  for (std::size_t a = 0; a < grid.axes.size(); ++a)
    o.assignments.push_back(SetArgument(grid.axes[a], grid.points[index][a]));
  o.outDir = (fs::path(options.outDir) / PointFolderName(index, grid.points.size())).string();
  o.json = true;
  return o;
}

// The shell line that makes one point's run on any machine that sees the same folders.
std::string PlanLine(const SimulateOptions& o) {
  // The folder is made first because the shell opens the redirected report file before the
  // simulate command starts and could create its folder.
  const std::string out = ShellWord(o.outDir);
  std::string line = "mkdir -p " + out + " && zarvex simulate " + ShellWord(o.scheme);
  for (const std::string& set : o.assignments)
    line += " --set " + ShellWord(set);
  if (o.step) line += " --step " + ShortestNumber(*o.step);
  if (o.time) line += " --time " + ShortestNumber(*o.time);
  if (o.variable) line += " --variable";
  if (o.eps) line += " --eps " + ShortestNumber(*o.eps);
  return line + " --out " + out + " --json > " +
         ShellWord((fs::path(o.outDir) / kReportName).string());
}

// Gets the report a finished run left in its folder. One that cannot be read ends the whole merge,
// and the message repeats the run's --set arguments so that the user knows which point to run
// again.
std::string ReadReport(const SimulateOptions& o) {
  const fs::path path = fs::path(o.outDir) / kReportName;
  std::string text;
  try {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    text.assign(bytes.begin(), bytes.end());
  } catch (const SchemeFileError& e) {
    std::string point;
    for (const std::string& set : o.assignments)
      point += " --set " + set;
    throw CliError(kExitUsage,
                   "cannot merge: the run with" + point + " left no report (" + e.Reason() + ")");
  }
  return text;
}

// A run that fails midway does not throw here: Simulate returns a report of status "failed", which
// is stored like the others. Errors that Simulate throws, such as an unreadable scheme, do pass
// through.
std::string RunPoint(const SimulateOptions& o) {
  const SimulationResult result = Simulate(o);
  // The newline matches what simulate --json prints, so a report has the same form as one made by
  // a planned shell line.
  const std::string report = result.json + "\n";
  std::error_code ec;
  // Simulate creates the folder when it writes curves, which a failed run never reaches, so it is
  // made here for the report.
  fs::create_directories(o.outDir, ec);
  if (ec) throw CliError(kExitUsage, "cannot create " + o.outDir + ": " + ec.message());
  try {
    WriteFileAtomically(fs::path(o.outDir) / kReportName, report);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, "cannot write a report into " + o.outDir + ": " + e.Reason());
  }
  return report;
}

// Both summary files take their places together, so a failed write leaves the old pair.
void WriteSummary(const fs::path& dir, const SweepSummaryTexts& texts) {
  try {
    // The span does not own its bytes; they stay valid because texts outlives both staged files.
    const auto bytes = [](const std::string& t) {
      return std::span(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
    };
    StagedFile csv(dir / "summary.csv", bytes(texts.csv));
    StagedFile json(dir / "summary.json", bytes(texts.json));
    StagedFile* files[] = {&csv, &json};
    CommitTogether(files);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, "cannot write the summary into " + dir.string() + ": " + e.Reason());
  }
}

}  // namespace

// The runs are laid out before the modes part, so planning, merging and running agree on points
// and folders. Failed points are counted in the output but leave the exit code at kExitOk.
int RunSweep(const SweepOptions& options) {
  if (options.plan && options.merge)
    throw CliError(kExitUsage, "--plan and --merge exclude each other");
  if (options.jobs && *options.jobs < 1) throw CliError(kExitUsage, "--jobs must be at least 1");
  const SweepGridPlan grid = ReadGrid(options);
  const std::size_t total = grid.points.size();
  std::vector<SimulateOptions> runs;
  runs.reserve(total);
  for (std::size_t i = 0; i < total; ++i)
    runs.push_back(PointOptions(options, grid, i));

  if (options.plan) {
    for (const SimulateOptions& o : runs)
      std::cout << PlanLine(o) << '\n';
    return kExitOk;
  }
  // The list has its full size from the start, so each parallel run writes just its own element
  // and nothing is moved meanwhile. Index i stays grid point i whatever order the runs finish in.
  std::vector<std::string> reports(total);
  const unsigned jobs = options.jobs ? static_cast<unsigned>(*options.jobs) : DefaultJobCount();
  if (options.merge) {
    for (std::size_t i = 0; i < total; ++i)
      reports[i] = ReadReport(runs[i]);
  } else {
    RunInParallel(total, jobs, [&](std::size_t i) { reports[i] = RunPoint(runs[i]); });
  }
  const SweepSummaryTexts summary = SummariseSweep(grid, reports);
  std::error_code ec;
  fs::create_directories(options.outDir, ec);
  if (ec) throw CliError(kExitUsage, "cannot create " + options.outDir + ": " + ec.message());
  WriteSummary(options.outDir, summary);

  if (options.json) {
    std::cout << summary.json;
    return kExitOk;
  }
  const std::size_t failed = summary.failedPoints;
  if (options.merge) {
    std::cout << "Merged the reports of " << total << " points";
  } else {
    // No more runs than points can be under way: 8 jobs for 3 points are reported as 3 at once.
    std::cout << "Ran " << total << " points, " << std::min<std::size_t>(jobs, total) << " at once";
  }
  std::cout << ": " << total - failed << " completed, " << failed << " failed.\n";
  std::cout << "Wrote " << (fs::path(options.outDir) / "summary.csv").string() << '\n';
  std::cout << "Wrote " << (fs::path(options.outDir) / "summary.json").string() << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
