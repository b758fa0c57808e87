/*
 * Generates periodic teeth for several block kinds from one class, with the differences held in a
 * table row instead of in branches. The row says which parameter slot holds the height, the rise
 * time and the period, and what changes when a period ends. The constructor picks the row, Prepare
 * resets the working state, and Step then either opens a new period or computes a point of the
 * current tooth.
 */
#include "core/blocks/sources/sawtooth_generator.h"

#include <array>
#include <cstdint>

#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_dialog.h"
#include "core/blocks/sources/source_time.h"

namespace zarvex {

enum class SignRule : std::uint8_t { kKeep, kAlternate, kBlankEveryOther };

struct SawtoothVariant {
  BlockKind kind;
  // Indices of the parameters; bytes, so the row packs without padding.
  std::uint8_t amplitude;
  std::uint8_t rise;
  std::uint8_t period;
  SignRule sign;
  bool swapEdges;
  std::array<LabelledField, 3> dialog;
};

namespace {

// Code 108 keeps A, ti, T; the later three keep A, T, ti. All ask A, ti, T.
const SawtoothVariant kVariants[] = {
    {BlockKind::kSawtooth1, 0, 1, 2, SignRule::kKeep, false, {{{0, "A"}, {1, "ti"}, {2, "T"}}}},
    {BlockKind::kSawtooth2,
     0,
     2,
     1,
     SignRule::kAlternate,
     false,
     {{{0, "A"}, {2, "ti"}, {1, "T"}}}},
    {BlockKind::kSawtooth3,
     0,
     2,
     1,
     SignRule::kBlankEveryOther,
     false,
     {{{0, "A"}, {2, "ti"}, {1, "T"}}}},
    {BlockKind::kSawtooth4, 0, 2, 1, SignRule::kAlternate, true, {{{0, "A"}, {2, "ti"}, {1, "T"}}}},
};

// A kind without a row gets the first one; the reference leads into a static table, so a block may
// keep it.
const SawtoothVariant& VariantOf(BlockKind kind) {
  for (const SawtoothVariant& variant : kVariants) {
    if (variant.kind == kind) return variant;
  }
  return kVariants[0];
}

// Starting from 1, kAlternate gives -1, 1, -1 and kBlankEveryOther gives 0, 1, 0 over successive
// periods.
long double NextSign(SignRule rule, long double sign) {
  switch (rule) {
    case SignRule::kAlternate:
      return -sign;
    case SignRule::kBlankEveryOther:
      return 1.0L - sign;
    case SignRule::kKeep:
      break;
  }
  return sign;
}

}  // namespace

SawtoothGenerator::SawtoothGenerator(const KindInfo& kind)
    : Block(kind), variant_(VariantOf(kind.Id())) {}

void SawtoothGenerator::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, variant_.dialog);
}

void SawtoothGenerator::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  period_.Reset();
  sign_ = 1.0L;
  // Step may change the rise time, so it works on this copy and the entered parameter stays as it
  // was.
  rise_ = Parameter(variant_.rise).value;
}

void SawtoothGenerator::Step(RunContext& context) {
  const long double t = CounterTime(context.run);
  const long double period = Parameter(variant_.period).value;
  if (period_.StartsNewPeriod(t, period)) {
    sign_ = NextSign(variant_.sign, sign_);
    // With T = 10 and a rise of 3 the next tooth rises for 7, and the one after for 3 again.
    if (variant_.swapEdges) rise_ = period - rise_;
    return;
  }
  const long double tooth = SawtoothTooth(period_.Since(t), rise_, period);
  output = Parameter(variant_.amplitude).value * sign_ * tooth;
}

}  // namespace zarvex
