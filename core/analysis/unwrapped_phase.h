#pragma once

#include <span>
#include <vector>

#include "core/ui/curve.h"

namespace zarvex {

// The graph kind of the phase characteristic, whose curve the viewer can unwrap.
inline constexpr int kPhaseGraphKind = 7;
inline constexpr const char* kUnwrappedPhaseName = "Unwrapped";

// The phase made continuous: wherever two neighbouring values differ by more than pi the rest
// is shifted by the whole turns that bring the step back into [-pi, pi]. The first value stays.
std::vector<double> UnwrapPhase(std::span<const double> wrapped);

// The continuous phase beside a wrapped phase curve: the same frequencies, named "Unwrapped".
Curve UnwrappedPhaseCurve(const Curve& wrapped);

}  // namespace zarvex
