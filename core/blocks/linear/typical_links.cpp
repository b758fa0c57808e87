/*
 * Computes the typical dynamic links in up to two ways. With a constant step, Prepare sets the
 * starting output and clears the history, then each Step advances the output by an implicit
 * difference law. With a variable step, StateDerivative supplies the rates of the states and
 * StateOutput rebuilds the output from them. Numerator and Denominator give the same link as
 * polynomials in p, lowest power first, so a change to one form has to be carried into the others.
 * A Step without input leaves both output and history as they were.
 */
#include "core/blocks/linear/typical_links.h"

#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/linear/state_slots.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

// Parameter positions in the catalogue rows of these kinds.
constexpr std::size_t kGain = 0;  // K (22, 23), k (27)
constexpr std::size_t kTime = 1;  // T (22, 23)
constexpr std::size_t kInitial = 2;
// These positions overlap on purpose: position 0 is a gain, a time or an inertia depending on the
// kind, so a constant is valid only for the kinds named beside it.
constexpr std::size_t kLeadTime = 0;  // Ta (24); T (25)
constexpr std::size_t kLagTime = 1;   // Tb (24)
constexpr std::size_t kPiInitial = 1;
constexpr std::size_t kIntegratorInitial = 1;
constexpr std::size_t kInertia = 0;  // a (26)
constexpr std::size_t kDamping = 1;  // b (26)
constexpr std::size_t kOscGain = 2;  // k (26)

// The third value of a three-value dialog is an initial condition whose mark is wired to no
// record, so it cannot be varied from the dialog.
DialogField InitialRow(std::size_t parameter) {
  return {parameter, "H y", false};
}

}  // namespace

// ---- 22 ----

void AperiodicLink::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, {{kGain, "K"}, {kTime, "T"}, InitialRow(kInitial)});
}

void AperiodicLink::Prepare(RunContext& context) {
  output = Parameter(kInitial).value;
  // T is turned into steps once per run: T = 0.5 and D = 0.01 give 50. The gain, by contrast, is
  // read at each step.
  lag_.Reset(Parameter(kTime).value / context.run.step);
}

void AperiodicLink::Step(RunContext& /*context*/) {
  if (!HasInput()) return;
  // The lag keeps constants only; the previous value is the output itself, so Prepare has to set
  // it first.
  output = lag_.Step(Parameter(kGain).value * Input(), output);
}

void AperiodicLink::StateOutput(int firstState, std::span<const long double> state) {
  output = StateAt(state, firstState);
}

void AperiodicLink::StateDerivative(int firstState, std::span<const long double> state,
                                    std::span<long double> derivative) {
  const long double x = StateAt(state, firstState);
  // The state equation is T x' + x = K u. A zero derivative without input freezes the state,
  // matching Step, which then holds the output.
  DerivativeAt(derivative, firstState) =
      HasInput() ? (Parameter(kGain).value * Input() - x) / Parameter(kTime).value : 0.0L;
}

void AperiodicLink::Numerator(Polynom& p) const {
  p = MakePolynom({Parameter(kGain).value});
}

void AperiodicLink::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L, Parameter(kTime).value});
}

// ---- 23 ----

void RealDifferentiatingLink::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, {{kGain, "K"}, {kTime, "T"}, InitialRow(kInitial)});
}

void RealDifferentiatingLink::Prepare(RunContext& /*context*/) {
  output = Parameter(kInitial).value;
  // The remembered input starts at 0, so a nonzero first input counts as a jump even when an
  // initial output is set.
  input_.Reset();
}

void RealDifferentiatingLink::Step(RunContext& context) {
  if (!HasInput()) return;
  const long double d = context.run.step;
  // Next also stores the input, so it may be called just once per step. After LagStep the law is
  // (K (u - u_prev) + T y) / (T + D).
  const long double forcing = input_.Next(Input()) * Parameter(kGain).value / d;
  output = LagStep(forcing, output, Parameter(kTime).value / d);
}

void RealDifferentiatingLink::StateOutput(int firstState, std::span<const long double> state) {
  // K p / (1 + T p) splits into the direct part K / T and a lag, because a state cannot follow a
  // jump of u. With K = 2 and T = 4, a jump of 1 shows at once as 0.5 and then decays.
  output = StateAt(state, firstState) + Parameter(kGain).value / Parameter(kTime).value * Input();
}

void RealDifferentiatingLink::StateDerivative(int firstState, std::span<const long double> state,
                                              std::span<long double> derivative) {
  const long double x = StateAt(state, firstState);
  const long double t = Parameter(kTime).value;
  // The state carries the lag part alone, driven by -K u / T; the direct part is added in
  // StateOutput, and the two formulas must change together.
  DerivativeAt(derivative, firstState) =
      HasInput() ? -x / t - Parameter(kGain).value * Input() / (t * t) : 0.0L;
}

void RealDifferentiatingLink::Numerator(Polynom& p) const {
  p = MakePolynom({0.0L, Parameter(kGain).value});
}

void RealDifferentiatingLink::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L, Parameter(kTime).value});
}

// ---- 24 ----

void IntegroDifferentiatingLink::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, {{kLeadTime, "Ta"}, {kLagTime, "Tb"}, InitialRow(kInitial)});
}

void IntegroDifferentiatingLink::Prepare(RunContext& /*context*/) {
  output = Parameter(kInitial).value;
  input_.Reset();
}

void IntegroDifferentiatingLink::Step(RunContext& context) {
  if (!HasInput()) return;
  // ((u - u_prev) Ta + u D + y Tb) / (D + Tb), divided through by D.
  const long double d = context.run.step;
  const long double u = Input();
  const long double forcing = input_.Next(u) * Parameter(kLeadTime).value / d + u;
  // With Tb = 0 the lag vanishes and the output equals the forcing.
  output = LagStep(forcing, output, Parameter(kLagTime).value / d);
}

void IntegroDifferentiatingLink::StateOutput(int firstState, std::span<const long double> state) {
  const long double ratio = Parameter(kLeadTime).value / Parameter(kLagTime).value;
  // The direct part Ta / Tb passes jumps of the input at once; the state holds the rest.
  output = StateAt(state, firstState) + ratio * Input();
}

void IntegroDifferentiatingLink::StateDerivative(int firstState, std::span<const long double> state,
                                                 std::span<long double> derivative) {
  const long double x = StateAt(state, firstState);
  const long double tb = Parameter(kLagTime).value;
  const long double ratio = Parameter(kLeadTime).value / tb;
  // The state settles at (1 - Ta / Tb) u, so the output ends at u. For Ta = 2, Tb = 4 and u = 1
  // the state tends to 0.5 and the direct part adds the other 0.5.
  DerivativeAt(derivative, firstState) =
      HasInput() ? -x / tb + Input() * (1.0L - ratio) / tb : 0.0L;
}

void IntegroDifferentiatingLink::Numerator(Polynom& p) const {
  p = MakePolynom({1.0L, Parameter(kLeadTime).value});
}

void IntegroDifferentiatingLink::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L, Parameter(kLagTime).value});
}

// ---- 25 ----

void PiRegulator::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, {{kLeadTime, "T"}, {kPiInitial, "H y"}});
}

void PiRegulator::Prepare(RunContext& /*context*/) {
  output = Parameter(kPiInitial).value;
  input_.Reset();
}

void PiRegulator::Step(RunContext& context) {
  if (!HasInput()) return;
  const long double u = Input();
  // Adds the proportional change T (u - u_prev) and the integral share u D to the old output. With
  // T = 2 and D = 0.1, an input going from 0 to 1 adds 2.1 in the first step and 0.1 in each later
  // one while it stays at 1.
  output = input_.Next(u) * Parameter(kLeadTime).value + u * context.run.step + output;
}

void PiRegulator::StateOutput(int firstState, std::span<const long double> state) {
  // The state is the bare integral of u; the proportional part T u is added on top.
  output = StateAt(state, firstState) + Parameter(kLeadTime).value * Input();
}

void PiRegulator::StateDerivative(int firstState, std::span<const long double> /*state*/,
                                  std::span<long double> derivative) {
  // No input check is needed, since an absent input reads as 0 and so stops the integral.
  DerivativeAt(derivative, firstState) = Input();
}

void PiRegulator::Numerator(Polynom& p) const {
  p = MakePolynom({1.0L, Parameter(kLeadTime).value});
}

void PiRegulator::Denominator(Polynom& p) const {
  // The polynomial p without a constant term: a pure integrator with no steady value of its own.
  p = MakePolynom({0.0L, 1.0L});
}

// ---- 26 ----

void OscillatoryLink::EditParameters(RunContext& context) {
  // The row order differs from the parameter positions; AskLinkParameters sorts the rows back for
  // a programmatic entry.
  AskLinkParameters(context, *this, {{kOscGain, "k"}, {kInertia, "a"}, {kDamping, "b"}});
}

void OscillatoryLink::Prepare(RunContext& context) {
  output = 0.0L;
  // The lag's earlier output is cleared along with the current one, so the run starts at rest with
  // zero slope.
  lag_.Reset(context.run.step);
  // Counted once: the count builds the denominator, an allocation the evaluations must not pay.
  states_ = StateCount(*this);
}

void OscillatoryLink::Step(RunContext& /*context*/) {
  if (!HasInput()) return;
  // The output is passed in as the current value and replaced by the result, while the lag itself
  // remembers the value before it.
  output = lag_.StoredNext(Parameter(kOscGain).value * Input(), output, Parameter(kInertia).value,
                           Parameter(kDamping).value);
}

void OscillatoryLink::StateOutput(int firstState, std::span<const long double> state) {
  output = StateAt(state, firstState);
}

// With a = 0 the link is the aperiodic k / (1 + b p) and has one state, as StateCount gives it
// (with b = 0 too it has none and the driver steps it instead).
void OscillatoryLink::StateDerivative(int firstState, std::span<const long double> state,
                                      std::span<long double> derivative) {
  // A negative count means none has been stored yet, so it is worked out on the spot.
  const int states = states_ >= 0 ? states_ : StateCount(*this);
  const long double x1 = StateAt(state, firstState);
  const long double a = Parameter(kInertia).value;
  const long double b = Parameter(kDamping).value;
  const long double forcing = Parameter(kOscGain).value * Input();
  // This branch keeps a = 0 away from the division by a below and from a second state slot that
  // does not exist in that case.
  if (states == 1) {
    DerivativeAt(derivative, firstState) = HasInput() ? (forcing - x1) / b : 0.0L;
    return;
  }
  // The states are the output and its slope, which turns a y'' + b y' + y = k u into two
  // first-order equations. The second slot directly follows the first.
  const long double x2 = StateAt(state, firstState + 1);
  // Both derivatives must be zero without input; otherwise a remaining slope would keep moving the
  // output.
  DerivativeAt(derivative, firstState) = HasInput() ? x2 : 0.0L;
  DerivativeAt(derivative, firstState + 1) = HasInput() ? (forcing - b * x2 - x1) / a : 0.0L;
}

void OscillatoryLink::Numerator(Polynom& p) const {
  p = MakePolynom({Parameter(kOscGain).value});
}

void OscillatoryLink::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L, Parameter(kDamping).value, Parameter(kInertia).value});
}

// ---- 27 ----

void IntegratingLink::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, {{kGain, "K"}, {kIntegratorInitial, "H y"}});
}

void IntegratingLink::Prepare(RunContext& /*context*/) {
  // The output is the integral itself, so setting it is the whole preparation.
  output = Parameter(kIntegratorInitial).value;
}

void IntegratingLink::Step(RunContext& context) {
  if (!HasInput()) return;
  // Uses the input of the present step over its full length: K = 2, u = 3 and D = 0.1 add 0.6.
  output = output + Parameter(kGain).value * Input() * context.run.step;
}

void IntegratingLink::StateOutput(int firstState, std::span<const long double> state) {
  output = StateAt(state, firstState);
}

void IntegratingLink::StateDerivative(int firstState, std::span<const long double> /*state*/,
                                      std::span<long double> derivative) {
  // An absent input reads as 0 and leaves the integral standing.
  DerivativeAt(derivative, firstState) = Parameter(kGain).value * Input();
}

void IntegratingLink::Numerator(Polynom& p) const {
  p = MakePolynom({Parameter(kGain).value});
}

void IntegratingLink::Denominator(Polynom& p) const {
  p = MakePolynom({0.0L, 1.0L});
}

// ---- 29 ----

void IdealDifferentiatingLink::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  input_.Reset();
}

void IdealDifferentiatingLink::Step(RunContext& context) {
  if (!HasInput()) return;
  // The first step after Prepare differences against 0, so u = 1 with D = 0.01 gives 100 and then
  // 0 while u stays constant.
  output = input_.Next(Input()) / context.run.step;
}

void IdealDifferentiatingLink::Numerator(Polynom& p) const {
  // The numerator has a higher degree than the denominator, so this link has no proper state form
  // and relies on the difference quotient in Step.
  p = MakePolynom({0.0L, 1.0L});
}

void IdealDifferentiatingLink::Denominator(Polynom& p) const {
  p = MakePolynom({1.0L});
}

}  // namespace zarvex
