// Points files: damaged content comes back as a read error, never as an exception.
#include "core/graphs/points_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zarvex::PointsReadResult read =
      zarvex::ParsePointsFile(zarvex::fuzz::Bytes(data, size), "FUZZ");
  if (read.outcome == zarvex::PointsReadResult::Outcome::kLoaded) {
    // A curve that was read can be written again.
    (void)zarvex::FormatPointsFile(read.curve, " Fuzz", false);
  }
  return 0;
}
