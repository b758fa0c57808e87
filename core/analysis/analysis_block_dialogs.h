#pragma once

namespace zarvex {

class Session;
class FrequencyBlock;

// The one-value dialog "Entry": the number of the input block, 0 for a transfer function typed
// into the block. The value is truncated to an integer; one outside 0..255 is refused with
// "Error in input data" and asked again. False when cancelled; the block keeps its Entry.
bool AskEntry(Session& session, FrequencyBlock& block);

// The block's own transfer function: "m" and "n" (rounded; asked again unless 0..255), then "a" i
// with "H.y." i for every numerator coefficient and "b" i with "H.y." i for every denominator
// coefficient. Cancel ends the entry and keeps what was accepted before it; false then.
bool AskOwnTransferFunction(Session& session, FrequencyBlock& block);

}  // namespace zarvex
