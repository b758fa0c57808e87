#pragma once

#include "bench/kept_points.h"

namespace zarvex {
class Scheme;
}

namespace zarvex::bench {

// A step into `links` aperiodic links in a row and a time characteristic on the last one.
void DrawObservedChain(Scheme& s, int links);
// step -> subtractor -> PI -> saturation -> oscillatory link, fed back to the minus side, the
// link's output observed.
void DrawClosedLoop(Scheme& s);
// The same loop without the saturation.
void DrawLinearLoop(Scheme& s);

// The linear loop integrated as the variable-step driver does, with the network written out by
// hand: output points every `interval` for `intervals` of them, the link's output kept at each.
// Returns the number of right-hand-side evaluations.
long long IntegrateLinearLoopByHand(long double eps, long double interval, long long intervals,
                                    KeptPoints& kept);

}  // namespace zarvex::bench
