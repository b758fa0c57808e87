/*
 * Places the blocks and lines of the benchmark schemes on a cell grid, and integrates the linear
 * loop without any scheme. Both loops share one drawing routine. Each integration pass evaluates
 * the slopes, sizes a step, checks it against two half steps and advances; one LinearLoop carries
 * the output and evaluation count throughout.
 */
#include "bench/simulation_schemes.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/scheme/scheme.h"
#include "core/sim/runge_kutta_stepper.h"
#include "core/sim/step_controller.h"

namespace zarvex::bench {
namespace {

constexpr std::uint8_t kArrowRight = 1;
constexpr std::uint8_t kArrowUp = 3;
constexpr std::uint8_t kHorizontal = 5;
constexpr std::uint8_t kVertical = 6;
constexpr std::uint8_t kTopLeft = 7;
constexpr std::uint8_t kTopRight = 8;
constexpr std::uint8_t kSubtractBelow = 18;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kPi = 25;
constexpr std::uint8_t kOscillatory = 26;
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kTimeCharacteristic = 62;
constexpr std::uint8_t kSaturation = 67;

// step -> subtractor -> PI -> (saturation) -> oscillatory link, fed back to the minus side,
// the link's output observed.
void DrawLoop(Scheme& s, bool saturated) {
  s.PutCell(1, 4, kStep);
  s.PutCell(4, 5, kArrowRight);
  s.PutCell(5, 5, kSubtractBelow);
  s.PutCell(6, 5, kArrowRight);
  s.PutCell(7, 4, kPi);
  s.PutCell(10, 5, kArrowRight);
  int x = 11;  // the oscillatory link's left column
  if (saturated) {
    s.PutCell(11, 4, kSaturation);
    s.PutCell(14, 5, kArrowRight);
    x = 15;
  }
  s.PutCell(x, 4, kOscillatory);
  s.PutCell(x + 3, 5, kArrowRight);
  s.PutCell(x + 4, 4, kTimeCharacteristic);
  // The feedback leaves below the link's middle column, runs left along row 8 and climbs column 5.
  // With saturation x is 15, so it drops at column 16.
  s.PutCell(x + 1, 7, kVertical);
  s.PutCell(x + 1, 8, kTopLeft);
  for (int h = 6; h <= x; ++h)
    s.PutCell(h, 8, kHorizontal);
  s.PutCell(5, 8, kTopRight);
  s.PutCell(5, 7, kVertical);
  s.PutCell(5, 6, kArrowUp);
}

// The linear loop's network at (t, x): x[0] the PI regulator's integral, x[1] and x[2] the
// oscillatory link's output and its rate; each output stored as a 6-byte real.
struct LinearLoop {
  double y = 0;

  void Evaluate(long double /*t*/, const std::vector<long double>& x,
                std::vector<long double>& dx) {
    // The error comes from the rounded output, while dx[2] takes x[1] and x[2] unrounded. The loop
    // rests at x[0] = 1, x[1] = 1, x[2] = 0.
    y = Real6::Round(x[1]);
    const double e = Real6::Round(1 - static_cast<long double>(y));
    const double pi = Real6::Round(x[0] + e);
    dx[0] = e;
    dx[1] = x[2];
    dx[2] = pi - x[2] - x[1];
    ++evaluations;
  }

  long long evaluations = 0;
};

}  // namespace

void DrawObservedChain(Scheme& s, int links) {
  s.PutCell(1, 1, kStep);
  for (int k = 1; k <= links + 1; ++k) {
    s.PutCell(4 * k, 2, kArrowRight);
    s.PutCell(1 + 4 * k, 1, k <= links ? kAperiodic : kTimeCharacteristic);
  }
}

void DrawClosedLoop(Scheme& s) {
  DrawLoop(s, true);
}

void DrawLinearLoop(Scheme& s) {
  DrawLoop(s, false);
}

long long IntegrateLinearLoopByHand(long double eps, long double interval, long long intervals,
                                    KeptPoints& kept) {
  const long double time = interval * static_cast<long double>(intervals);
  StepController controller(eps, interval);
  LinearLoop loop;
  RungeKuttaStepper stepper(3);
  std::vector<long double> x(3), slope(3), whole(3), firstHalf(3), halves(3), midSlope(3);
  long double t = 0;
  long double h = interval;
  long double tOut = 0;
  long long out = 0;
  bool record = true;
  bool finished = false;
  while (true) {
    // Trial steps overwrite loop.y, so the accepted state is evaluated again before its output is
    // kept.
    loop.Evaluate(t, x, slope);
    if (record) {
      kept.Step(out, static_cast<long double>(out) * interval, loop.y);
      ++out;
      tOut = t + interval;
    }
    if (finished) return loop.evaluations;
    const long double r = tOut - t;
    bool lands = false;
    bool last = false;
    // With h = 0.1, a remainder of 0.2 is split into two steps of 0.1, while 0.13 is covered in
    // one stretched step, which avoids a tiny leftover step.
    if (std::fabs(r) > 1.4L * std::fabs(h)) {
      if (std::fabs(r) <= 2.4L * std::fabs(h)) h = r / 2;
    } else {
      h = r;
      lands = true;
      // Summed times can miss the end by rounding, so a tOut within half the remainder of it
      // counts as final.
      last = std::fabs(tOut - time) < std::fabs(r) / 2;
    }
    stepper.Step(loop, t, x, slope, h, whole);
    long double err = 0;
    while (true) {
      const long double g = h / 2;
      stepper.Step(loop, t, x, slope, g, firstHalf);
      loop.Evaluate(t + g, firstHalf, midSlope);
      stepper.Step(loop, t + g, firstHalf, midSlope, g, halves);
      err = controller.Error(x, whole, halves);
      if (!controller.Rejects(err, g)) break;
      // The first half is already a full step of the new size from the same x, so it becomes the
      // whole; the shortened step no longer reaches tOut.
      h = g;
      whole = firstHalf;
      lands = false;
      last = false;
    }
    t += h;
    x = halves;
    h = controller.Accept(h, err);
    record = lands;
    if (std::fabs(t) >= std::fabs(time) || last) {
      // The return waits for the next pass, whose evaluation supplies the output at the final
      // point.
      finished = true;
      record = true;
    }
  }
}

}  // namespace zarvex::bench
