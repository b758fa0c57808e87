#pragma once

#include <functional>
#include <optional>

#include "core/analysis/frequency_band.h"
#include "core/numeric/polynom.h"
#include "core/ui/curve.h"
#include "core/ui/ui.h"

namespace zarvex {

// The six characteristics by their method codes.
enum class FrequencyKind { kW = 51, kA = 52, kL = 53, kPhi = 54, kRe = 55, kIm = 56 };

// The method for a code 51..56, nullopt for any other.
std::optional<FrequencyKind> FrequencyKindOfCode(int code);
// The graph kind the viewer titles the curve with.
int GraphKindOf(FrequencyKind kind);

// The curve "Indicator" of W = P/Q over the sweep. A frequency where D(w) = 0 (a pole on the
// imaginary axis hit by the grid) gives no point; neither does one where the value has no
// meaning: the logarithm of a zero amplitude, the phase of a zero W. Where E(w) = 0 the phase
// takes its limit +-pi/2. Throws FloatOverflowError for a value beyond the stored range.
Curve FrequencyCurve(const Polynom& p, const Polynom& q, FrequencyKind kind,
                     const FrequencySweep& sweep);

// What a method adds once the curve is made and before it is shown (the read-outs of the
// method window), given the sweep the curve was made on.
using SweepReport = std::function<void(const FrequencySweep&)>;

// The method: asks the band, shows the curve in the viewer, then redraws the scheme.
void FrequencyCharacteristic(Ui& ui, FrequencyBand& band, const Polynom& p, const Polynom& q,
                             FrequencyKind kind, const SweepReport& report = {});

inline constexpr const char* kNyquistQuestion = "Главная ОС должна быть разомкнута. Продолжить?";

// "Nykvist method": the W(jw) characteristic after the user confirms that the main loop is open;
// false when the user said no.
bool NyquistMethod(Ui& ui, FrequencyBand& band, const Polynom& p, const Polynom& q);

}  // namespace zarvex
