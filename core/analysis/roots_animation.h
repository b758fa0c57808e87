#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/numeric/polynom.h"
#include "core/numeric/real6.h"
#include "core/numeric/roots.h"
#include "core/ui/ui.h"

namespace zarvex {

inline constexpr const char* kNoVariedMessage = " Variable paramter not choised ";
inline constexpr const char* kTooManyVariedMessage = " Too many variable parameters ";
inline constexpr const char* kTooManyStepsMessage = " Maximum points may be 5 ";
inline constexpr const char* kTooFewStepsMessage = " Minimum points may be 2 ";

// The dialog's values, kept between calls.
struct RootsAnimationSettings {
  Real6 begin = 50.0L;
  Real6 end = 70.0L;
  Real6 steps = 5.0L;
};

struct RootsAnimationStep {
  long double value = 0.0L;
  std::string label;  // NAME=value as the viewer names the step's curve
  PolyRoots roots;
};

struct RootsAnimation {
  std::vector<RootsAnimationStep> steps;
};

// The characteristic polynomial with the varied parameter at `value`; nullopt when it cannot be
// derived (the previous step's polynomial is used again).
using CharacteristicOf = std::function<std::optional<Polynom>(long double value)>;

// The computing half of "Roots animation": checks that exactly one parameter is varied, asks its
// band and the number of steps (2..5), and for every step finds the roots of the characteristic
// polynomial (ShowRoots, writing its root files in `dir`), writes "tmpfile.txt" in `dir` with the
// polynomial of every step, and keeps the roots. nullopt when there is nothing to show.
std::optional<RootsAnimation> RunRootsAnimation(Ui& ui, RootsAnimationSettings& settings,
                                                const std::vector<std::string>& variedNames,
                                                const CharacteristicOf& characteristic,
                                                const std::filesystem::path& dir);

// The display the user chose: 103 all steps on one page, 104 one step at a time, 105 each step
// over the ones before; in 104 and 105 the viewer's exit key pages: Home the first step, PgUp the
// previous one, End the last, Esc ends, any other key the next (after the last, the first).
void ShowRootsAnimation(Ui& ui, const RootsAnimation& animation, int displayCode);

}  // namespace zarvex
