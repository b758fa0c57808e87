/*
 * Turns an accepted parameter dialog into a set of runs and a family of curves. Ask matches the
 * dialog to the block under the cursor and, if a row was marked for a sweep, queues
 * AskRangeAndRun, which passes the chosen range to Run. Run copies the scheme and settings,
 * computes the points on worker threads while a local event loop keeps the window alive, and reads
 * the results only after joining. The atomics cancel, done and finished carry the signals between
 * the two sides.
 */
#include "app/main/sweep_wiring.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <optional>
#include <thread>

#include "app/dialogs/parameter_dialog_window.h"
#include "app/lang/ui_text.h"
#include "app/main/main_window.h"
#include "app/main/window_set.h"
#include "app/port/qt_ui.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/graphs/curve_family.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "core/sweep/parallel_runs.h"
#include "core/sweep/parameter_assignment.h"
#include "core/sweep/sweep_point.h"
#include "core/text/number_format.h"

namespace zarvex::app {
namespace {

// The block whose own dialog the request is: the one under the cursor in "Run", with the
// names of its rows (analyses ask other values).
struct DialogBlock {
  int number = 0;
  std::vector<std::string> names;
};
// Gives nullopt, and so no sweep offer, in another mode, on a cell without a large code, when no
// block has the number found, or when the request yields no parameter names.
std::optional<DialogBlock> BlockOfRequest(const Session& session, const ParameterRequest& request) {
  const Scheme& scheme = session.scheme;
  if (scheme.mode != SchemeMode::kRun) return std::nullopt;
  const CellPos c = scheme.cursor;
  if (!Scheme::IsLargeCode(scheme.CellCode(c.x, c.y))) return std::nullopt;
  const Block* block = scheme.BlockByNumber(scheme.FindBlockNumber(c.x, c.y));
  if (block == nullptr) return std::nullopt;
  std::optional<std::vector<std::string>> names = DialogParameterNames(*block, request);
  if (!names) return std::nullopt;
  return DialogBlock{block->number, std::move(*names)};
}

QString ParameterText(int block, const std::string& name) {
  return UiText::tr("%1 (block %2)").arg(QString::fromStdString(name)).arg(block);
}

}  // namespace

// WindowSet::Create must have run before this, since ParameterDialog() dereferences a pointer that
// is null until then.
SweepWiring::SweepWiring(MainWindow& main, WindowSet& windows)
    : QObject(&main),
      main_(main),
      windows_(windows),
      dialog_(windows.ParameterDialog()),
      range_(new SweepRangeDialog(&main)) {}

bool SweepWiring::Ask(ParameterRequest& request) {
  const std::optional<DialogBlock> block = BlockOfRequest(main_.GetSession(), request);
  dialog_.OfferSweep(block.has_value());
  const bool accepted = dialog_.Ask(request);
  // The offer is withdrawn after each question, so a later user of the shared dialog does not
  // inherit it.
  dialog_.OfferSweep(false);
  const int row = dialog_.SweepRow();
  if (accepted && block && row != 0) {
    const int number = block->number;
    // Rows count from 1 and 0 means that no sweep was asked, so row 1 takes names[0]. The lambda
    // gets copies, because block and perhaps request are gone when it runs.
    const std::string name = block->names.at(static_cast<std::size_t>(row) - 1);
    const double value = request.Row(row).value.Value();
    // After the block has taken the dialog's values and its operation has ended.
    QTimer::singleShot(0, this,
                       [this, number, name, value] { AskRangeAndRun(number, name, value); });
  }
  return accepted;
}

void SweepWiring::AskRangeAndRun(int block, const std::string& name, double value) {
  if (const std::optional<SweepChoice> choice = range_->Ask(ParameterText(block, name), value))
    Run(block, name, *choice);
}

bool SweepWiring::Run(int block, const std::string& name, const SweepChoice& choice) {
  Session& session = main_.GetSession();
  // Bytes and settings are taken once, so every point starts from the same scheme.
  const std::vector<std::uint8_t> scheme = EncodeScheme(session.scheme);
  const RunSettings settings = session.settings;
  const std::vector<double> values = SweepValues(choice.range, choice.logarithmic);
  const std::size_t count = values.size();
  // Sized in advance: each job writes its own element, so the vector needs no lock and results
  // keep the order of values.
  std::vector<SweepPointResult> results(count);
  std::atomic<bool> cancel{false};
  std::atomic<std::size_t> done{0};
  std::atomic<bool> finished{false};

  QProgressDialog progress(
      UiText::tr("Sweeping %1 over %2 values…").arg(ParameterText(block, name)).arg(count),
      UiText::tr("Cancel"), 0, static_cast<int>(count), &main_);
  progress.setObjectName(QStringLiteral("SweepProgress"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // By default, reaching the maximum would reset and hide the dialog; it must stay until the
  // threads are joined.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  connect(&progress, &QProgressDialog::canceled, this, [&cancel] { cancel = true; });
  // Each run has a session of its own; the window only watches the count of finished runs.
  std::thread runs([&] {
    RunInParallel(
        count, DefaultJobCount(),
        [&](std::size_t i) {
          results[i] = RunSweepPoint(scheme, settings, {{block, name, values[i]}}, &cancel);
          ++done;
        },
        &cancel);
    // Kept apart from done, which need not reach count when a cancel ends the runs early.
    finished = true;
  });
  QEventLoop wait;
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    if (progress.wasCanceled()) cancel = true;
    progress.setValue(static_cast<int>(done.load()));
    if (finished) wait.quit();
  });
  poll.start(30);
  progress.show();
  wait.exec();
  // The thread refers to locals of this function and writes results, so it has to end before they
  // are read or destroyed.
  runs.join();
  progress.hide();
  Q_EMIT runsEnded();
  if (cancel) return false;

  CurveFamily family;
  family.parameter = name + " (block " + std::to_string(block) + ")";
  int graphKind = 0;
  std::string firstFailure;
  const std::size_t shown = VaryingCurveIndex(results);
  for (std::size_t i = 0; i < count; ++i) {
    if (!results[i].completed) {
      if (firstFailure.empty())
        firstFailure = FormatGeneral(values[i], 9) + ": " + results[i].message;
      continue;
    }
    if (shown >= results[i].curves.size()) continue;  // a run whose observers recorded nothing
    // Values and curves are pushed together, so they stay paired when points are skipped: if the
    // second of three runs fails, the family holds the first and third of both.
    family.values.push_back(values[i]);
    family.curves.push_back(std::move(results[i].curves[shown]));
    graphKind = results[i].graphKinds[shown];
  }
  if (family.Empty()) {
    main_.Ui().ErrorBox(firstFailure.empty()
                            ? "The scheme's observers recorded no curve"
                            : "No run of the sweep completed (" + firstFailure + ")");
    return false;
  }
  if (!firstFailure.empty()) {
    main_.Ui().ShowStatus(std::to_string(count - family.curves.size()) + " of " +
                          std::to_string(count) + " runs failed, the first at " + firstFailure);
  }
  windows_.Viewer().SetFamily(std::move(family));
  GraphRequest request;
  request.graphKind = graphKind;
  main_.Ui().ShowGraphs(request);
  return true;
}

}  // namespace zarvex::app
