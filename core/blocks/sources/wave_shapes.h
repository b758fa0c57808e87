#pragma once

namespace zarvex {

// The start of the current period of a periodic generator. A period ends at the first step that
// lies at least one period after its start; that step starts the next one.
class PeriodClock {
 public:
  void Reset() { start_ = 0.0L; }
  // True when t starts a new period; the start then moves to t.
  bool StartsNewPeriod(long double t, long double period);
  // Time since the start of the current period.
  [[nodiscard]] long double Since(long double t) const { return t - start_; }

 private:
  // Kept as computed, not rounded to the stored format, so that the time since the start is
  // exactly 0 on the step that starts a period.
  long double start_ = 0.0L;
};

// One tooth of unit height at time tau of its period: a rise over `rise`, then a fall to 0 over
// the rest of the period. A rise of 0 gives a falling ramp, a rise of the whole period a rising
// one.
long double SawtoothTooth(long double tau, long double rise, long double period);

}  // namespace zarvex
