#include "core/blocks/sources/controlled_harmonic.h"

#include <array>
#include <cmath>

#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_dialog.h"

namespace zarvex {

// Where the kind keeps its three quantities, and the dialog that edits the two fixed ones. The
// controlled one is a bare value: saved with the block but set by the run.
struct ControlledHarmonicLayout {
  BlockKind kind;
  std::size_t amplitude;
  std::size_t frequency;
  std::size_t phase;
  std::size_t controlled;
  std::array<LabelledField, 2> dialog;
};

namespace {

using Layout = ControlledHarmonicLayout;

// Code 103: Phase, w, amplitude. Code 104: A, Phase, frequency.
const Layout kLayouts[] = {
    {BlockKind::kAmplitudeControlledHarmonic, 2, 1, 0, 2, {{{1, "w"}, {0, "Phase"}}}},
    {BlockKind::kFrequencyControlledHarmonic, 0, 2, 1, 2, {{{0, "A"}, {1, "Phase"}}}},
};

const Layout& LayoutOf(BlockKind kind) {
  for (const Layout& layout : kLayouts) {
    if (layout.kind == kind) return layout;
  }
  return kLayouts[0];
}

bool IsSelector(const Block& block) {
  return block.Kind().selector != 0;
}

}  // namespace

ControlledHarmonicGenerator::ControlledHarmonicGenerator(const KindInfo& kind)
    : Block(kind), layout_(LayoutOf(kind.Id())) {}

void ControlledHarmonicGenerator::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, layout_.dialog);
}

void ControlledHarmonicGenerator::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  clock_ = 0.0L;
  Parameter(layout_.controlled).value = 0.0L;
}

void ControlledHarmonicGenerator::Step(RunContext& context) {
  if (!HasInput()) return;
  clock_ = clock_ + context.run.step;
  if (IsSelector(*inputs[0])) Parameter(layout_.controlled).value = Input();
  const long double amplitude = Parameter(layout_.amplitude).value;
  const long double frequency = Parameter(layout_.frequency).value;
  const long double phase = Parameter(layout_.phase).value;
  output = amplitude * std::sin(frequency * clock_ + phase);
}

}  // namespace zarvex
