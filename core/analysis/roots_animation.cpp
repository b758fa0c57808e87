/*
 * Follows the roots of a characteristic polynomial while one parameter moves through a band, then
 * pages through the results. The computing half validates the choice of parameter, asks for the
 * band, and for each step derives a polynomial, shows its roots and stores them under a label. The
 * display half needs only the stored steps and turns them into graph requests, one slot per step.
 */
#include "core/analysis/roots_animation.h"

#include <cmath>

#include "core/analysis/roots_display.h"
#include "core/scheme/file_io.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr int kFullPage = 103;
constexpr int kOneByOne = 104;
constexpr int kOverlaying = 105;

// The step count as accepted, or nullopt when the user cancelled.
std::optional<int> AskBand(Ui& ui, RootsAnimationSettings& settings, const std::string& name) {
  ParameterRequest request;
  request.count = 3;
  request.marksEnabled = false;
  request.Row(1) = {name + " begin", settings.begin, 0};
  request.Row(2) = {name + " end", settings.end, 0};
  request.Row(3) = {"Steps count", settings.steps, 0};
  for (;;) {
    if (!ui.AskParameters(request)) return std::nullopt;
    // The fraction is dropped before the range check, so 5.9 passes as 5 and 1.9 is refused as 1.
    // The request lives outside the loop, so a refused entry is still there when the dialog
    // returns. The settings change only on acceptance; cancelling leaves them as they were.
    const long double count = std::trunc(static_cast<long double>(request.Row(3).value));
    if (count > 5.0L) {
      ui.InfoBox(kTooManyStepsMessage);
    } else if (count < 2.0L) {
      ui.InfoBox(kTooFewStepsMessage);
    } else {
      settings.begin = request.Row(1).value;
      settings.end = request.Row(2).value;
      settings.steps = request.Row(3).value;
      return static_cast<int>(count);
    }
  }
}

// A header line with the step number and the degree, then one coefficient per line from the
// constant term up: 2 + 3s + s^2 at step 1 gives "step:1 Num:2" followed by the lines for 2, 3 and
// 1.
std::string StepText(int k, const Polynom& q) {
  std::string text = "step:" + std::to_string(k) + " Num:" + std::to_string(q.degree) + "\r\n";
  for (const Real6 c : q.coef)
    text += FormatPointsNumber(c) + "\r\n";
  return text;
}

GraphRequest StepsGraph(const RootsAnimation& animation, std::size_t first, std::size_t last) {
  GraphRequest request;
  request.graphKind = 12;
  request.crosses = true;
  // Step k always goes to slot k. When first is above 0, the slots before it stay as empty curves.
  request.slots.resize(last + 1);
  for (std::size_t k = first; k <= last; ++k) {
    const RootsAnimationStep& step = animation.steps[k];
    Curve& curve = request.slots[k];
    curve.name = step.label;
    for (std::size_t i = 0; i < step.roots.Count(); ++i) {
      curve.x.push_back(step.roots.re[i].Value());
      curve.y.push_back(step.roots.im[i].Value());
    }
  }
  return request;
}

}  // namespace

std::optional<RootsAnimation> RunRootsAnimation(Ui& ui, RootsAnimationSettings& settings,
                                                const std::vector<std::string>& variedNames,
                                                const CharacteristicOf& characteristic,
                                                const std::filesystem::path& dir) {
  if (variedNames.empty()) {
    ui.InfoBox(kNoVariedMessage);
    return std::nullopt;
  }
  if (variedNames.size() > 1) {
    ui.InfoBox(kTooManyVariedMessage);
    return std::nullopt;
  }
  const std::string& name = variedNames.front();
  const std::optional<int> count = AskBand(ui, settings, name);
  if (!count) return std::nullopt;
  const long double begin = settings.begin;
  // Both ends of the band are included: 50 to 70 in 5 steps gives 50, 55, 60, 65, 70. AskBand
  // returns at least 2, so the divisor is never zero.
  const long double step = (settings.end - begin) / (*count - 1);
  RootsAnimation animation;
  std::string stepsText;
  std::optional<Polynom> q;
  for (int k = 1; k <= *count; ++k) {
    const long double value = begin + (k - 1) * step;
    if (std::optional<Polynom> derived = characteristic(value)) q = std::move(derived);
    // Steps before the first polynomial that can be derived are dropped, so the animation may hold
    // fewer steps than were asked for.
    if (!q) continue;
    stepsText += StepText(k, *q);
    RootsAnimationStep shown;
    shown.value = value;
    shown.label = name + "=" + FormatFixed(value, 8, 3);
    // A step without roots is still stored, with an empty curve. Each call that finds roots
    // rewrites the root files, so they end up holding the last such step.
    if (std::optional<PolyRoots> roots = ShowRoots(ui, *q, dir)) shown.roots = std::move(*roots);
    // Must follow ShowRoots, which clears this area before listing the roots.
    ui.DrawSchemeText(250, 240, "Step N " + std::to_string(k), 0);
    animation.steps.push_back(std::move(shown));
  }
  try {
    // A failed write is reported but does not discard the computed steps.
    WriteFileAtomically(dir / "tmpfile.txt", stepsText);
  } catch (const std::exception& e) {
    ui.ErrorBox(e.what());
  }
  if (animation.steps.empty()) return std::nullopt;
  return animation;
}

void ShowRootsAnimation(Ui& ui, const RootsAnimation& animation, int displayCode) {
  const std::size_t count = animation.steps.size();
  // Also keeps count - 1 below from wrapping around in unsigned arithmetic.
  if (count == 0) return;
  if (displayCode == kFullPage) {
    ui.ShowGraphs(StepsGraph(animation, 0, count - 1));
    return;
  }
  if (displayCode != kOneByOne && displayCode != kOverlaying) return;
  std::size_t k = 0;
  for (;;) {
    const int exitKey = ui.ShowGraphs(StepsGraph(animation, displayCode == kOverlaying ? 0 : k, k));
    switch (exitKey) {
      case key::kEscape:
        return;
      case key::kHome:
        k = 0;
        break;
      case key::kPageUp:
        k = k == 0 ? 0 : k - 1;
        break;
      case key::kEnd:
        k = count - 1;
        break;
      default:
        k = k + 1 == count ? 0 : k + 1;
        break;
    }
  }
}

}  // namespace zarvex
