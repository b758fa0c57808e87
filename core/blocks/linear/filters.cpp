/*
 * Runs low-pass, high-pass and band filters at a constant step and gives the same filters as
 * polynomials in p, lowest power first. Prepare clears the output and the section memories, then
 * Step passes the input through Filtered, which chains or adds the sections. The sections hold the
 * history between steps, so each must be advanced exactly once per step. Parameters are read anew
 * at each step by position, and the positions differ between the kinds.
 */
#include "core/blocks/linear/filters.h"

#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

// Parameter positions: codes 138 and 140 list k first, codes 139 and 141 the corner first.
constexpr std::size_t kGainFirstGain = 0;
constexpr std::size_t kGainFirstCorner = 1;
constexpr std::size_t kCornerFirstCorner = 0;
constexpr std::size_t kCornerFirstGain = 1;

// The time constant 1 / W in steps.
long double StepsPerCorner(long double w, long double step) {
  // With w = 10 and a step of 0.01 this is 1 / 0.1 = 10 steps.
  return 1.0L / (w * step);
}

}  // namespace

// With k = 1, u = 1 and a time constant of one step, the output goes 0, 0.5, 0.75 towards k * u.
long double LowPassSection::Next(long double u, long double k, long double w, long double step) {
  y_ = LagStep(k * u, y_, StepsPerCorner(w, step));
  return y_;
}

void HighPassSection::Reset() {
  input_.Reset();
  y_ = 0.0L;
}

long double HighPassSection::Next(long double u, long double k, long double w, long double step) {
  // The difference quotient stands for the derivative of u. After Reset the previous input is 0,
  // so a nonzero first input acts as a jump from 0.
  const long double forcing = input_.Next(u) / step * (k / w);
  y_ = LagStep(forcing, y_, StepsPerCorner(w, step));
  return y_;
}

void Filter::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, CatalogueRows(*this));
}

void Filter::Prepare(RunContext& context) {
  // The second-order low-pass law uses output as its previous value, so it has to be cleared
  // together with the sections.
  output = 0.0L;
  ResetSections(context.run.step);
}

void Filter::Step(RunContext& context) {
  // Without input the output holds and the section memories do not advance.
  if (!HasInput()) return;
  output = Filtered(Input(), context.run.step);
}

// ---- 138 ----

void LowPassFilter::ResetSections(long double /*step*/) {
  section_.Reset();
}

long double LowPassFilter::Filtered(long double u, long double step) {
  return section_.Next(u, Value(kGainFirstGain), Value(kGainFirstCorner), step);
}

void LowPassFilter::Numerator(Polynom& p) const {
  p = MakePolynom({Value(kGainFirstGain)});
}

void LowPassFilter::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L, 1.0L / Value(kGainFirstCorner)});
}

// ---- 139 ----

void SecondOrderLowPassFilter::ResetSections(long double step) {
  // The lag works out 1 / D and 1 / D^2 here, so a changed step takes effect only after another
  // reset.
  lag_.Reset(step);
}

long double SecondOrderLowPassFilter::Filtered(long double u, long double step) {
  const long double w = Value(kCornerFirstCorner);
  // The lag remembers just the value before last; the last one is the block's own output, which
  // must therefore stay untouched between steps.
  return lag_.Next(Value(kCornerFirstGain) * u, output, 1.0L / (w * w), 2.0L / w, step);
}

void SecondOrderLowPassFilter::Numerator(Polynom& p) const {
  p = MakePolynom({Value(kCornerFirstGain)});
}

void SecondOrderLowPassFilter::Denominator(Polynom& p) const {
  const long double w = Value(kCornerFirstCorner);
  p = MakePolynom({1.0L, 2.0L / w, 1.0L / (w * w)});
}

// ---- 140 ----

void HighPassFilter::ResetSections(long double /*step*/) {
  section_.Reset();
}

long double HighPassFilter::Filtered(long double u, long double step) {
  return section_.Next(u, Value(kGainFirstGain), Value(kGainFirstCorner), step);
}

void HighPassFilter::Numerator(Polynom& p) const {
  p = MakePolynom({0.0L, Value(kGainFirstGain) / Value(kGainFirstCorner)});
}

void HighPassFilter::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L, 1.0L / Value(kGainFirstCorner)});
}

// ---- 141 ----

void SecondOrderHighPassFilter::ResetSections(long double /*step*/) {
  first_.Reset();
  second_.Reset();
}

long double SecondOrderHighPassFilter::Filtered(long double u, long double step) {
  const long double k = Value(kCornerFirstGain);
  const long double w = Value(kCornerFirstCorner);
  // Both sections apply k, so the total gain is squared, as in the numerator: k = 3 contributes a
  // factor of 9.
  return second_.Next(first_.Next(u, k, w, step), k, w, step);
}

void SecondOrderHighPassFilter::Numerator(Polynom& p) const {
  const long double gain = Value(kCornerFirstGain) / Value(kCornerFirstCorner);
  p = MakePolynom({0.0L, 0.0L, gain * gain});
}

void SecondOrderHighPassFilter::Denominator(Polynom& p) const {
  const long double w = Value(kCornerFirstCorner);
  p = MakePolynom({1.0L, 2.0L / w, 1.0L / (w * w)});
}

// ---- 142, 143 ----

void BandFilter::EditParameters(RunContext& context) {
  // An unconfirmed dialog ends here without the order check. Equal corners are reported as well.
  if (!AskLinkParameters(context, *this, CatalogueRows(*this))) return;
  if (Value(kLowCorner) >= Value(kHighCorner)) context.ui().ErrorBox(kInputDataError);
}

Polynom BandFilter::CornerProduct() const {
  const long double w1 = Value(kLowCorner);
  const long double w2 = Value(kHighCorner);
  // For W1 = 2 and W2 = 5 the coefficients are 1, 0.7 and 0.1.
  return MakePolynom({1.0L, 1.0L / w1 + 1.0L / w2, 1.0L / (w1 * w2)});
}

void BandPassFilter::ResetSections(long double /*step*/) {
  highPass_.Reset();
  lowPass_.Reset();
}

long double BandPassFilter::Filtered(long double u, long double step) {
  const long double passed = highPass_.Next(u, Value(kGain), Value(kLowCorner), step);
  // The gain was already applied by the high-pass section; passing k here again would square it.
  return lowPass_.Next(passed, 1.0L, Value(kHighCorner), step);
}

void BandPassFilter::Numerator(Polynom& p) const {
  p = MakePolynom({0.0L, Value(kGain) / Value(kLowCorner)});
}

void BandPassFilter::Denominator(Polynom& p) const {
  p = CornerProduct();
}

void BandStopFilter::ResetSections(long double /*step*/) {
  lowPass_.Reset();
  highPass_.Reset();
}

long double BandStopFilter::Filtered(long double u, long double step) {
  const long double k = Value(kGain);
  return lowPass_.Next(u, k, Value(kLowCorner), step) +
         highPass_.Next(u, k, Value(kHighCorner), step);
}

void BandStopFilter::Numerator(Polynom& p) const {
  const long double k = Value(kGain);
  const long double w1 = Value(kLowCorner);
  const long double w2 = Value(kHighCorner);
  // The sum over the common denominator: k (1 + p / W2) from the low-pass section plus k (p /
  // W2)(1 + p / W1) from the high-pass one. The two p / W2 terms give the factor 2.
  p = MakePolynom({k, k * 2.0L / w2, k / (w1 * w2)});
}

void BandStopFilter::Denominator(Polynom& p) const {
  p = CornerProduct();
}

}  // namespace zarvex
