#pragma once

#include <filesystem>
#include <optional>

#include "core/numeric/polynom.h"
#include "core/numeric/roots.h"
#include "core/ui/ui.h"

namespace zarvex {

inline constexpr const char* kNoRootsMessage = "Not found roots";
inline constexpr const char* kBothRootFieldsMessage = "Who knows, what should I do? ..:(_Quelm)";

// Roots by descending real part; roots with equal real parts keep the order they were found in,
// so a conjugate pair stays (re, |im|) then (re, -|im|).
void SortRootsDescending(PolyRoots& roots);

// The lines of the root files: one number a line in the points files' 23-character layout.
std::string RootFileText(const std::vector<Real6>& values);

// Finds and sorts the roots of p, lists them on the scheme image and writes the real parts to
// `dir`/mcad/root_u.prn and the imaginary parts to `dir`/mcad/root_v.prn for external plotting.
// nullopt, after the message "Not found roots", when none is found; a root file that cannot be
// written gets a message naming it and the roots are still returned.
std::optional<PolyRoots> ShowRoots(Ui& ui, const Polynom& p, const std::filesystem::path& dir);

// The roots as the viewer's roots field shows them: one curve "Indicator" of crosses.
GraphRequest RootsFieldGraph(const PolyRoots& roots);

// The root methods by code: 41 and 42 list the roots of P and of Q, 43 and 44 also show them as
// a roots field, 45 lists both and answers with the message above. Other codes do nothing.
void RunRootsMethod(Ui& ui, int code, const Polynom& p, const Polynom& q,
                    const std::filesystem::path& dir);

}  // namespace zarvex
