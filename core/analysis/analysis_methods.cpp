/*
 * Fills a MethodRegistry with handlers, so that a method with its code, or an immediate criterion,
 * leads to the function that does the work. The handlers take the session, the block and the
 * transfer function from the AnalysisContext they are called with. Some also share one
 * MethodMemory, which carries options, settings and the last roots animation over to later calls.
 * D-decomposition and the roots animation do not use the ready transfer function: they hand a
 * callback to their run function that evaluates the characteristic anew for given parameter
 * values.
 */
#include "core/analysis/analysis_methods.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/analysis/analysis_block.h"
#include "core/analysis/coefficients_by_roots.h"
#include "core/analysis/d_decomposition_run.h"
#include "core/analysis/frequency_characteristic.h"
#include "core/analysis/hurwitz.h"
#include "core/analysis/mikhailov.h"
#include "core/analysis/popov_godograph.h"
#include "core/analysis/roots_animation.h"
#include "core/analysis/roots_display.h"
#include "core/analysis/routh.h"
#include "core/analysis/stability_margins.h"
#include "core/analysis/varied_characteristic.h"
#include "core/analysis/varied_characteristic_copies.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/session/session.h"
#include "core/sim/solve_dispatcher.h"
#include "core/sweep/parallel_runs.h"

namespace zarvex {
namespace {

// These three codes show an animation computed earlier. They share one handler, which passes the
// code on so that ShowRootsAnimation can tell the displays apart.
constexpr int kRootsFullPage = 103;
constexpr int kRootsOneByOne = 104;
constexpr int kRootsOverlaying = 105;
// Both ends belong to the range, so the five codes 41 to 45 lead to RunRootsMethod.
constexpr int kFirstRootCode = 41;
constexpr int kLastRootCode = 45;
// D-decomposition takes the first two marked parameters; the animation must see whether there
// is more than one.
constexpr int kDDecompositionParameters = 2;

// What the methods keep from one call to the next.
struct MethodMemory {
  AnalysisMethodOptions options;
  // One band object serves the frequency characteristics, the Nyquist method and the Popov plot.
  FrequencyBand band;
  DDecompositionArea area;
  RootsAnimationSettings animationSettings;
  // Empty until an animation has been computed; the display codes do nothing while it is.
  std::optional<RootsAnimation> animation;
};

// The Nyquist plot and the Bode magnitude are read for their margins: the result area gets them
// beside the graph.
SweepReport MarginsReport(AnalysisContext& c, FrequencyKind kind) {
  // Other kinds get an empty report, so no margins are computed for them.
  if (kind != FrequencyKind::kW && kind != FrequencyKind::kL) return {};
  // The context is captured by reference, so the report may be called only while the method call
  // that supplied the context is still running.
  return [&c](const FrequencySweep& sweep) {
    const StabilityMargins margins =
        ComputeStabilityMargins(c.tf.numerator, c.tf.denominator, sweep);
    c.session.ui().SetMethodText(MethodArea::kResult, StabilityMarginLines(margins, sweep));
  };
}

void RunDDecompositionMethod(MethodMemory& memory, AnalysisContext& c) {
  Session& session = c.session;
  const VariedParameterList list =
      CollectVariedParameters(session.scheme, kDDecompositionParameters);
  const std::vector<std::string> names = VariedNames(list);
  // One matrix serves both the characteristic on this thread and the copies for the workers, so
  // they start from the same connections.
  const ConnectionMatrix matrix = SchemeConnections(session);
  VariedCharacteristic characteristic(session.scheme, matrix, c.block, VariedRecords(list),
                                      &session.ui());
  // One copy of the scheme per core computes cells; the user's scheme serves the first cell and
  // any message, on this thread.
  const unsigned threads = memory.options.ddecompositionThreads != 0
                               ? memory.options.ddecompositionThreads
                               : DefaultJobCount();
  // A thread setting of 0 stands for the default job count. With one thread no copies are asked
  // for, and the characteristic above is left to do the work. The copies are a local of this
  // function because the workers built from them are needed until the run returns.
  const VariedCharacteristicCopies copies(session.scheme, matrix, c.block, VariedRecords(list),
                                          threads > 1 ? threads : 0);
  const std::optional<DDecompositionMap> map = RunDDecomposition(
      session.ui(), memory.area, names,
      [&characteristic](long double x, long double y) {
        // Both parameter values go in as one array of two, x first; the animation below passes an
        // array of one.
        return characteristic.At(std::array{x, y});
      },
      DDecompositionWorkers(copies));
  // An empty map, or options without a display function, ends the method without a picture.
  if (map && memory.options.showDDecomposition)
    memory.options.showDDecomposition(session.ui(), *map, names);
}

void RunRootsAnimationMethod(MethodMemory& memory, AnalysisContext& c) {
  Session& session = c.session;
  // The old animation is dropped first, so a run that ends in an exception leaves nothing stale
  // for the display codes to show.
  memory.animation.reset();
  // Collects up to the full capacity although the animation moves a single value, so that further
  // marked parameters show up in the names passed to it.
  const VariedParameterList list =
      CollectVariedParameters(session.scheme, VariedParameterList::kCapacity);
  VariedCharacteristic characteristic(session.scheme, SchemeConnections(session), c.block,
                                      VariedRecords(list), &session.ui());
  memory.animation = RunRootsAnimation(
      session.ui(), memory.animationSettings, VariedNames(list),
      [&characteristic](long double value) { return characteristic.At(std::array{value}); },
      memory.options.workFolder);
}

}  // namespace

void RegisterAnalysisMethods(MethodRegistry& registry, AnalysisMethodOptions options) {
  // Handlers hold this shared pointer by value, so the memory outlives this function and lasts as
  // long as the handlers do. A second call of this function makes a separate memory for its own
  // handlers.
  auto memory = std::make_shared<MethodMemory>();
  memory->options = std::move(options);

  for (int code = static_cast<int>(FrequencyKind::kW); code <= static_cast<int>(FrequencyKind::kIm);
       ++code) {
    // The optional is dereferenced without a check, so the numbers from kW to kIm must have no gap
    // that FrequencyKindOfCode rejects. The handler captures kind by value, which keeps it tied to
    // its own code after the loop moves on.
    const FrequencyKind kind = *FrequencyKindOfCode(code);
    registry.Register(analysis_method::kCharacter, code, [memory, kind](AnalysisContext& c) {
      FrequencyCharacteristic(c.session.ui(), memory->band, c.tf.numerator, c.tf.denominator, kind,
                              MarginsReport(c, kind));
    });
  }
  // The code of kW is also registered above; the method, kStability here and kCharacter there,
  // keeps the two handlers apart.
  registry.Register(analysis_method::kStability, static_cast<int>(FrequencyKind::kW),
                    [memory](AnalysisContext& c) {
                      NyquistMethod(c.session.ui(), memory->band, c.tf.numerator, c.tf.denominator);
                    });
  // Hurwitz, and likewise Routh and Mikhailov below, works on the denominator alone and keeps
  // nothing between calls, so the handler captures no memory.
  registry.Register(analysis_method::kStability, method_code::kHurwitz, [](AnalysisContext& c) {
    RunHurwitzCriterion(c.session.ui(), c.tf.denominator);
  });
  registry.Register(analysis_method::kStability, method_code::kPopovGodograph,
                    [memory](AnalysisContext& c) {
                      PopovGodograph(c.session.ui(), memory->band, c.tf.numerator, c.tf.denominator,
                                     kPopovGraphKind);
                    });

  // An immediate criterion is registered by its enumerator alone, without a method and code pair.
  registry.Register(ImmediateCriterion::kRouth, [](AnalysisContext& c) {
    RunRouthCriterion(c.session.ui(), c.tf.denominator);
  });
  registry.Register(ImmediateCriterion::kMikhailov, [](AnalysisContext& c) {
    RunMikhailovMethod(c.session.ui(), c.tf.denominator);
  });
  registry.Register(ImmediateCriterion::kDDecomposition,
                    [memory](AnalysisContext& c) { RunDDecompositionMethod(*memory, c); });

  // The same handler body serves the whole range; c.code tells RunRootsMethod which entry was
  // chosen.
  for (int code = kFirstRootCode; code <= kLastRootCode; ++code) {
    registry.Register(analysis_method::kRoot, code, [memory](AnalysisContext& c) {
      RunRootsMethod(c.session.ui(), c.code, c.tf.numerator, c.tf.denominator,
                     memory->options.workFolder);
    });
  }

  registry.Register(analysis_method::kOther, method_code::kCoefficientsByRoots,
                    [](AnalysisContext& c) { RunCoefficientsByRoots(c.session.ui(), c.tf); });

  // This handler is the one that fills memory->animation, so it has to run before the display
  // codes registered next have anything to show.
  registry.Register(analysis_method::kSynthesis, method_code::kRootsAnimation,
                    [memory](AnalysisContext& c) { RunRootsAnimationMethod(*memory, c); });
  for (const int display : {kRootsFullPage, kRootsOneByOne, kRootsOverlaying}) {
    registry.Register(analysis_method::kSynthesis, display, [memory](AnalysisContext& c) {
      if (memory->animation) ShowRootsAnimation(c.session.ui(), *memory->animation, c.code);
    });
  }
}

}  // namespace zarvex
