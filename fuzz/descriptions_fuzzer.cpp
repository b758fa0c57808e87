// Descriptions files beside a scheme, in any encoding and with any line ends.
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarvex::Scheme scheme;
  zarvex::DecodeDescriptions(zarvex::fuzz::Text(data, size), scheme);
  (void)zarvex::EncodeDescriptions(scheme);
  return 0;
}
