/*
 * Detects when a period has run out and evaluates one unit tooth, treating a rise of 0 apart so
 * that nothing divides by it.
 */
#include "core/blocks/sources/wave_shapes.h"

namespace zarvex {

bool PeriodClock::StartsNewPeriod(long double t, long double period) {
  if (t - start_ < period) return false;
  start_ = t;
  return true;
}

long double SawtoothTooth(long double tau, long double rise, long double period) {
  if (rise == 0.0L) return 1.0L - tau / period;
  if (rise == period) return tau / period;
  if (tau <= rise) return tau / rise;
  return 1.0L - (tau - rise) / (period - rise);
}

}  // namespace zarvex
