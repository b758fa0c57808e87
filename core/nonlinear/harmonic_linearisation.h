#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvex {

class Block;
class Session;
class Ui;

inline constexpr std::string_view kHarmonicImpossibleText = "Гармоническая линеаризация невозможна";
inline constexpr std::string_view kNotStableText = " System not stabil ";
inline constexpr std::string_view kCannotSolveText = "I am can't solve this problem";
inline constexpr std::string_view kCheckBySimulationText = "Check by simulation";

// Method codes of the sweep list of the method window.
namespace method_code {
inline constexpr int kSweepFrequency = 41;
inline constexpr int kSweepAmplitude = 42;
}  // namespace method_code

// One self-oscillation candidate: a balance frequency and an amplitude there (0: none balances).
struct HarmonicPair {
  long double omega = 0.0L;
  long double amplitude = 0.0L;
};

struct HarmonicSolution {
  enum class Status { kSolved, kUnstable, kNoRoot, kInvalidPath };
  Status status = Status::kSolved;
  // Every candidate in the order found: the balance frequencies ascending, each with every
  // amplitude that balances there, or with 0 when none does.
  std::vector<HarmonicPair> pairs;
  std::string message;  // of a failure, as shown
  // The last candidate (the largest amplitude at the highest frequency), as the sweep keeps it.
  [[nodiscard]] HarmonicPair Last() const { return pairs.empty() ? HarmonicPair{} : pairs.back(); }
};

// One solution for the current parameter values. The loop closes as q(A) W(jw) = 1 with W = N/D
// the linear part round the block, so q(A) = D(jw) / N(jw), which must be real: the balance
// frequencies are the positive roots of Im(N(jw) conj(D(jw))) = w I(w^2), and at each the gain
// Re(D conj N) / |N|^2 is handed to BalanceAmplitudes. Errors are shown on `session`'s screen.
HarmonicSolution HarmonicSolve(Session& session, Block& nonlinear);

// "W = " omega ",A = " amplitude, both in the 11-wide exponential form; one line per candidate
// that balances (the last candidate's line when none does, empty texts without a candidate).
std::string HarmonicResultText(const HarmonicSolution& solution);

// The result of a sweep over the marked parameter.
struct HarmonicSweep {
  std::string parameter;  // as listed, e.g. K5
  std::vector<long double> values;
  std::vector<long double> omega;  // 0 where no amplitude balances
  std::vector<long double> amplitude;
};

// The two items of the method window's sweep list: "W( P )" (code 41) and " A( P )" (code 42).
std::vector<std::string> HarmonicSweepListItems(const HarmonicSweep& sweep);

// Shows the graph of a sweep list item (41: "Frecuency", 42: "Amlitude") and returns the key
// that ended the viewer; any other code shows nothing and returns 0.
int ShowHarmonicSweepGraph(Ui& ui, const HarmonicSweep& sweep, int code);

// What harmonic linearisation keeps between runs and asks its surroundings.
struct HarmonicOptions {
  // The sweep range of the marked parameter (begin, end, step), kept between runs.
  long double begin = 1.0L;
  long double end = 10.0L;
  long double step = 1.0L;
  // Where the sweep gets the choices of the method window's list (41, 42, 27 ends). Unset, both
  // graphs are shown one after the other.
  std::function<int(const std::vector<std::string>& items)> nextChoice;
  // Offer the simulation check after a single solution.
  bool offerCheck = true;
  // The last sweep, for a window that shows its graphs later.
  std::optional<HarmonicSweep> lastSweep;
};

// The command "Garmonic Linearization": the last nonlinear block of codes 66..70, then one
// solution, or a sweep when a parameter is marked.
void HarmonicLinearisation(Session& session, HarmonicOptions& options);

// The simulation check: runs the scheme and shows the simulated frequency and amplitude of the
// self-oscillation beside the predicted ones.
void CheckHarmonicBySimulation(Session& session, Block& nonlinear, const HarmonicPair& predicted);

}  // namespace zarvex
